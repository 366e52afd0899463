#pragma once

#include "support/ProgramRun.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_core/juce_core.h>

/** What a run of the headless host, or of another program, printed and how it ended. */
using HostRun = ProgramRun;

HostRun runProgram (const juce::String& program, const juce::StringArray& arguments);

/** Runs the headless host with the given arguments. */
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
