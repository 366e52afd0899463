#pragma once

#include <juce_graphics/juce_graphics.h>

/** Replaces the file with the image as PNG; false when it cannot be written. */
inline bool writePngFile (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    return out.openedOk() && png.writeImageToStream (image, out);
}
