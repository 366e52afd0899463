#pragma once

#include <juce_core/juce_core.h>

/** One preset of the editor's preset list. */
struct PresetListEntry
{
    juce::String id;
    juce::String displayName;
    bool isFactory = false;
};
