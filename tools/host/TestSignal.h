#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Generated input for a render: "sine:<Hz>:<dBFS>", "noise:<dBFS>",
    "impulse" or "silence". */
struct TestSignal
{
    /** Fills the buffer; returns an error text for an unknown description. */
    static juce::String generate (const juce::String& description, double sampleRate, juce::AudioBuffer<float>& buffer);
};
