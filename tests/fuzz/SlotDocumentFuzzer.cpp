// libFuzzer target for parameter state documents applied as a slot, the way
// a pasted slot or a stored one arrives: the bytes are the document's XML
// text, wrapped as a slot state block and applied to the live slot and
// stored in the other. Whatever values the document holds, the processor
// must neither crash, hang nor break its invariants. Built with ZEL_FUZZ=ON
// (clang).
#include "FuzzSupport.h"

#include "processor/SlotStateText.h"
#include "support/XmlBlockText.h"

#include <cstdint>

namespace
{
ZelAudioProcessor* processor = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    processor = &FuzzSupport::startProcessor();
    FuzzSupport::workingCorpus (*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size > SlotStateText::maxBlockBytes - 9)
        return 0;

    const auto block = blockOfBytes (data, size);
    const auto live = processor->liveSlot();

    processor->writeSlotState (1 - live, block);
    processor->applySlotState (block);
    processor->writeSlotState (live, block);

    FuzzSupport::checkInvariants (*processor);

    // The stored slot is applied on a switch, as a project's other slot is.
    processor->liveSlot() == 0 ? processor->selectSlotB() : processor->selectSlotA();
    FuzzSupport::checkInvariants (*processor);
    return 0;
}
