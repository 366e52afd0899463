/*
 * Builds command lines for the headless host and the plug-in bundle and hands them to the
 * ProgramRun runner. It also gives the option lists that the out-of-range value tests share, and a
 * WAV reader for what the render command wrote.
 */
#include "HostRunner.h"

HostRun runProgram (const juce::String& program, const juce::StringArray& arguments)
{
    juce::StringArray commandLine { program };
    commandLine.addArray (arguments);
    return runProgram (commandLine);
}

HostRun runHost (const juce::StringArray& arguments) { return runProgram (ZEL_HOST_PATH, arguments); }

HostRun runHostOnBundle (const juce::String& command, const juce::StringArray& options)
{
    juce::StringArray arguments { command, ZEL_VST3_BUNDLE };
    arguments.addArray (options);
    return runHost (arguments);
}

namespace OutOfRangeValues
{
const juce::StringArray& targets()
{
    static const juce::StringArray names { "ZEL Drive", "ZEL Frequency", "LPF", "Global Mix" };
    return names;
}

juce::StringArray settings()
{
    return { "--set", "ZEL Drive=24", "--set", "ZEL Frequency=440 Hz", "--set", "LPF=1000", "--set", "Global Mix=50" };
}

// Settings come first, so each target is moved off its default before the sent values arrive; sent
// "nan" adds "--value ZEL Drive=nan" and the like for each of the four targets.
juce::StringArray options (const juce::String& via, const juce::String& sent)
{
    auto result = settings();
    result.addArray ({ "--via", via });

    for (const auto& target : targets())
        result.addArray ({ "--value", target + "=" + sent });

    return result;
}
} // namespace OutOfRangeValues

juce::AudioBuffer<float> readWav (const juce::File& file)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));
    juce::AudioBuffer<float> buffer;

    // A missing or unreadable file gives a buffer with no channels and no samples, which the
    // callers' size checks then reject.
    if (reader != nullptr)
    {
        buffer.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
        reader->read (&buffer, 0, buffer.getNumSamples(), 0, true, true);
    }

    return buffer;
}
