// libFuzzer target for the host state reader and the slot state checks:
// whatever bytes a host or a crafted project hands over, the processor must
// neither crash, hang nor break its invariants. Built with ZEL_FUZZ=ON (clang).
#include "FuzzSupport.h"

#include "processor/BoundedXml.h"

#include <cstdint>
#include <limits>

namespace
{
ZelAudioProcessor* processor = nullptr;

// The states this plug-in writes, fresh from the writer, next to the
// committed seeds.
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

    // Slots and a footswitch whose values are not numbers in range, so that
    // mutations start from the values inside the document.
    const auto hostile = juce::String (R"(<ZELParamsV1 filterOffSentinelsVersion="1"><PARAM id="outputGain" value="nan"/>)") +
                         R"(<PARAM id="lpfHz" value="inf"/><PARAM id="zelDriveDb" value="1E9999999999"/>)" +
                         R"(<PARAM id="inputGain" value="-1e300"/><PARAM id="zelAmount" value="abc"/></ZELParamsV1>)";
    HostStateDocument::Contents contents;
    contents.isStateA = false;

    for (auto& block : contents.slotStates)
        if (const auto xml = BoundedXml::parse (hostile))
            BoundedXml::writeBlock (*xml, block);

    auto xml = HostStateDocument::createXml (contents);
    xml->setAttribute ("bypassOn", "1E9999999999");
    BoundedXml::writeBlock (*xml, state);
    corpus.getChildFile ("state-hostile-values").replaceWithData (state.getData(), state.getSize());
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    processor = &FuzzSupport::startProcessor();

    const auto corpus = FuzzSupport::workingCorpus (*argc, *argv);

    if (corpus.isDirectory() && corpus.getNumberOfChildFiles (juce::File::findFiles) == 0)
        writeSeeds (corpus);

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

    FuzzSupport::checkInvariants (*processor);
    return 0;
}
