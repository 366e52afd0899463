#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** One rendered sheet of the gallery. */
struct GallerySheet
{
    juce::String fileName;
    juce::Image image;
};

/** Renders every sheet: knobs, faders, meters, bar buttons, delay box,
    panels, overlays and small widgets, and the whole pedal as laid out by the
    editor. Must run on the message thread. */
std::vector<GallerySheet> renderGallerySheets();

/** The whole pedal as the editor lays it out, at 1:1. */
juce::Image renderPedalMockup();

/** The in-editor dialogs and the preset browser list over the pedal. */
std::vector<GallerySheet> renderDialogSheets();
