#pragma once

#include "processor/ZelAudioProcessor.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace SlotTestSupport
{
struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

inline juce::RangedAudioParameter& parameter (ZelAudioProcessor& processor, const char* id)
{
    auto* p = processor.valueTreeState.getParameter (id);
    jassert (p != nullptr);
    return *p;
}

/** Sets a parameter in real units the way the host does, listeners included. */
inline void setValue (ZelAudioProcessor& processor, const char* id, float value)
{
    auto& p = parameter (processor, id);
    p.setValueNotifyingHost (p.convertTo0to1 (value));
}

inline float valueOf (ZelAudioProcessor& processor, const char* id)
{
    auto& p = parameter (processor, id);
    return p.convertFrom0to1 (p.getValue());
}

inline juce::String presetIdOf (ZelAudioProcessor& processor, int slot)
{
    juce::String ids[2];
    processor.getSlotPresetNames (ids[0], ids[1]);
    return ids[slot];
}

/** A processor whose notifications are counted from a quiet start. */
struct ObservedProcessor
{
    ObservedProcessor()
    {
        deliverPostedMessages();
        processor.addChangeListener (&changes);
    }

    ~ObservedProcessor() { processor.removeChangeListener (&changes); }

    /** Notifications delivered since the last call. */
    int takeNotifications()
    {
        deliverPostedMessages();
        const auto count = changes.count;
        changes.count = 0;
        return count;
    }

    ZelAudioProcessor processor;
    ChangeCounter changes;
};
} // namespace SlotTestSupport
