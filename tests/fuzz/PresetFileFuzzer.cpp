// libFuzzer target for preset files: whatever a preset file holds, loading
// it must neither crash, hang nor break the processor's invariants. Built
// with ZEL_FUZZ=ON (clang).
#include "FuzzSupport.h"

#include <cstdint>

namespace
{
ZelAudioProcessor* processor = nullptr;
juce::File presetFile;
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    processor = &FuzzSupport::startProcessor();
    FuzzSupport::workingCorpus (*argc, *argv);
    presetFile = processor->presetManager->getUserFolder().getChildFile ("Fuzzed.mrv");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    {
        juce::FileOutputStream out (presetFile);

        if (! out.openedOk() || ! out.setPosition (0) || ! out.truncate().wasOk() || ! out.write (data, size))
            std::abort();
    }

    processor->presetManager->loadPresetFile (presetFile);

    FuzzSupport::checkInvariants (*processor);
    return 0;
}
