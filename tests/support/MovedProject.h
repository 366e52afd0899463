#pragma once

#include "processor/ZelAudioProcessor.h"

/** The state a host saves for a project whose user preset has every
    parameter away from its default, loaded so that its slot holds no
    change. Empty when the preset cannot be saved or loaded. The preset is
    saved in the user's folder, so HOME should point at a temporary one. */
inline juce::MemoryBlock movedProjectState()
{
    ZelAudioProcessor original;

    for (auto* parameter : original.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue() < 0.5f ? 0.75f : 0.25f);

    auto& library = *original.presetManager;
    juce::String presetId;

    if (! library.saveUserPreset ("Every Control Moved", presetId).wasOk() ||
        ! library.loadPresetFile (library.presetFileForId (presetId)) || original.slotDirty[(size_t) original.liveSlot()].load())
        return {};

    juce::MemoryBlock state;
    original.getStateInformation (state);
    return state;
}
