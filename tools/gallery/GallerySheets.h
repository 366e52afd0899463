#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** One rendered sheet of the gallery. */
struct GallerySheet
{
    juce::String fileName;
    juce::Image image;
};

/** Renders every sheet of the kit's controls: knobs, faders, meters, bar
    buttons, delay box, panels, overlays and small widgets. Must run on the
    message thread. */
std::vector<GallerySheet> renderGallerySheets();
