#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_core/juce_core.h>

/** Runs the headless host on the built bundle and collects what it printed. */
struct HostRun
{
    int exitCode = -1;
    juce::String output;

    bool printed (const juce::String& line) const { return juce::StringArray::fromLines (output).contains (line); }
};

HostRun runProgram (const juce::String& program, const juce::StringArray& arguments);
HostRun runHost (const juce::StringArray& arguments);

/** Runs the host on the built bundle: command, bundle, then the given options. */
HostRun runHostOnBundle (const juce::String& command, const juce::StringArray& options = {});

/** The values command's options for the tests of values a host sends that are not in range:
    four parameters first set away from their defaults, then one value sent to each of them. */
namespace OutOfRangeValues
{
const juce::StringArray& targets();
juce::StringArray settings();
juce::StringArray options (const juce::String& via, const juce::String& sent);
} // namespace OutOfRangeValues

/** Reads a WAV file written by the host's render command. */
juce::AudioBuffer<float> readWav (const juce::File& file);
