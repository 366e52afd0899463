#pragma once

#include "processor/ZelAudioProcessor.h"

#include <cstdlib>

/** What the fuzz targets share: a started framework, one processor for every
    input, the folder where libFuzzer keeps what it finds, and the processor's
    invariants. */
namespace FuzzSupport
{
/** Points HOME at a fresh folder, since the processor writes its preset
    folders below it, starts the framework and makes a prepared processor.
    Both live until the process ends: torn down at exit, the framework's
    shutdown would run after its own statics are gone. */
inline ZelAudioProcessor& startProcessor()
{
    const auto home = juce::File::createTempFile ("zel-fuzz-home");
    home.createDirectory();
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    static auto* juce = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (juce);
    auto* processor = new ZelAudioProcessor();
    processor->prepareToPlay (48000.0, 256);
    return *processor;
}

/** The first folder named on the command line, where libFuzzer keeps the
    inputs it finds; made when missing, since libFuzzer needs it to exist.
    None when the first name is a file, as when one input is run again. */
inline juce::File workingCorpus (int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const juce::String arg (argv[i]);

        if (arg.startsWithChar ('-'))
            continue;

        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (arg);
        return (! folder.existsAsFile() && folder.createDirectory().wasOk()) ? folder : juce::File();
    }

    return {};
}

/** Aborts, for libFuzzer to report, when a slot lost its preset id or a
    baseline or parameter value left 0..1. */
inline void checkInvariants (ZelAudioProcessor& processor)
{
    juce::String ids[2];
    processor.getSlotPresetNames (ids[0], ids[1]);

    if (ids[0].isEmpty() || ids[1].isEmpty())
        std::abort();

    for (const auto& slot : processor.slotBaseline)
        for (const auto& value : slot)
            if (! (value.load() >= 0.0f && value.load() <= 1.0f))
                std::abort();

    for (auto* parameter : processor.getParameters())
        if (! (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f))
            std::abort();
}
} // namespace FuzzSupport
