// libFuzzer target for the host state reader and the slot state checks:
// whatever bytes a host or a crafted project hands over, the processor must
// neither crash nor break its invariants. Built with ZEL_FUZZ=ON (clang).
#include "processor/ZelAudioProcessor.h"

#include <cstdint>
#include <cstdlib>

namespace
{
ZelAudioProcessor* processor = nullptr;

void writeSeeds (const juce::File& corpus)
{
    ZelAudioProcessor source;
    source.prepareToPlay (48000.0, 256);

    juce::MemoryBlock state;
    source.getStateInformation (state);
    corpus.getChildFile ("state-a").replaceWithData (state.getData(), state.getSize());

    source.selectSlotB();
    source.getStateInformation (state);
    corpus.getChildFile ("state-b").replaceWithData (state.getData(), state.getSize());

    juce::MemoryBlock slot;
    source.captureCurrentState (slot);
    corpus.getChildFile ("slot").replaceWithData (slot.getData(), slot.getSize());
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    // The processor writes its preset folders below HOME: keep them out of the real one.
    const auto home = juce::File::createTempFile ("zel-fuzz-home");
    home.createDirectory();
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    // Both live until the process ends: torn down at exit, the framework's
    // shutdown would run after its own statics are gone.
    static auto* juce = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (juce);
    processor = new ZelAudioProcessor();
    processor->prepareToPlay (48000.0, 256);

    // An empty corpus folder given on the command line gets the seeds.
    for (int i = 1; i < *argc; ++i)
    {
        const juce::String arg ((*argv)[i]);

        if (! arg.startsWithChar ('-') && juce::File::isAbsolutePath (arg))
        {
            const juce::File corpus (arg);

            if (corpus.isDirectory() && corpus.getNumberOfChildFiles (juce::File::findFiles) == 0)
                writeSeeds (corpus);
        }
    }

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size > (std::size_t) std::numeric_limits<int>::max())
        return 0;

    processor->setStateInformation (data, (int) size);

    const juce::MemoryBlock block (data, size);
    processor->isValidSlotState (block);
    processor->writeSlotState (1, block);

    juce::String ids[2];
    processor->getSlotPresetNames (ids[0], ids[1]);

    if (ids[0].isEmpty() || ids[1].isEmpty())
        std::abort();

    for (const auto& slot : processor->slotBaseline)
        for (const auto& value : slot)
            if (! (value.load() >= 0.0f && value.load() <= 1.0f))
                std::abort();

    return 0;
}
