#pragma once

#include "PngFile.h"
#include "support/ScopedTempHome.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <iostream>
#include <vector>

/** One picture to write, by file name. */
struct Picture
{
    juce::String fileName;
    juce::Image image;
};

/** The whole of a program `<program> <output folder>` that renders pictures
    and writes them there as PNGs. Processors made while rendering install
    their presets in a temporary HOME, so the user's own stay out of the
    pictures. Returns the exit code. */
inline int writePicturesToFolder (int argc, char** argv, const char* program, const std::function<std::vector<Picture>()>& render)
{
    if (argc != 2)
    {
        std::cerr << "usage: " << program << " <output folder>\n";
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const ScopedTempHome home;
    juce::ScopedJuceInitialiser_GUI juce;

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    const auto pictures = render();

    for (const auto& picture : pictures)
    {
        if (const auto file = folder.getChildFile (picture.fileName); ! writePngFile (picture.image, file))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
    }

    std::cout << "wrote " << pictures.size() << " pictures to " << folder.getFullPathName() << "\n";
    return 0;
}
