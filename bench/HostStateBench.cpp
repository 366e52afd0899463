// Time to read a host state through setStateInformation: the state the
// plug-in writes, the largest valid one it can write (both slots at the slot
// block limit), and 1 MiB hostile ones, each of which must finish in bounded
// time. Reports ms per read and the bytes read per second.
#include "processor/BoundedXml.h"
#include "processor/HostStateDocument.h"
#include "processor/SlotStateText.h"
#include "processor/ZelAudioProcessor.h"
#include "support/ScopedTempHome.h"
#include "support/XmlBlockText.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// 1 << 20 bytes, the size the hostile inputs are built to.
constexpr size_t mebibyte = 1 << 20;

juce::MemoryBlock writtenState()
{
    ZelAudioProcessor processor;
    // Prepared before naming, then given long nested names in both slots, so the written state
    // carries them.
    processor.prepareToPlay (48000.0, 256);
    const auto longName = juce::String::repeatedString ("Long Name ", 6).trim();
    processor.setSlotPresetName (0, "User/Sub Folder/" + longName);
    processor.selectSlotB();
    processor.setSlotPresetName (1, "User/Sub Folder/" + longName + " B");

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

/** Both slots hold a parameter document padded with one long attribute to
    exactly the slot block limit: a host state may bring such slots, and the
    plug-in writes them back out. */
juce::MemoryBlock largestValidState()
{
    ZelAudioProcessor processor;
    juce::MemoryBlock slot;
    processor.captureCurrentState (slot);

    // Two writes size the padding. The first, with an empty padding attribute, measures the block
    // with the attribute present; the second fills the gap. For example, if that block is N bytes,
    // maxBlockBytes minus N 'x' characters bring it exactly to the limit, which the jassert
    // checks.
    auto xml = BoundedXml::readBlock (slot.getData(), slot.getSize());
    xml->setAttribute ("padding", juce::String());
    BoundedXml::writeBlock (*xml, slot);
    xml->setAttribute ("padding", juce::String::repeatedString ("x", (int) (SlotStateText::maxBlockBytes - slot.getSize())));
    BoundedXml::writeBlock (*xml, slot);
    jassert (slot.getSize() == SlotStateText::maxBlockBytes);

    HostStateDocument::Contents contents;
    contents.slotStates = { slot, slot };
    juce::MemoryBlock state;
    HostStateDocument::write (contents, state);
    return state;
}

// Appends whole copies only, so the result never exceeds totalBytes and can fall short: a 3-byte
// piece with totalBytes 10 gives 9 bytes.
std::string repeatedTo (const std::string& piece, size_t totalBytes)
{
    std::string text;
    text.reserve (totalBytes);

    while (text.size() + piece.size() <= totalBytes)
        text += piece;

    return text;
}

juce::MemoryBlock blockOf (const std::string& text) { return blockOfBytes (text.data(), text.size()); }

juce::MemoryBlock hostileSlotState()
{
    // The literal is split so the two question marks do not form a trigraph. The text is encoded
    // as slot data and wrapped in a state document, so it sits where slot state is read.
    const auto slot = blockOf (repeatedTo ("<1><?"
                                           "?>></>",
                                           mebibyte - 16));
    return blockOfText ("<ZELStateV1><STATE_A>" + SlotStateText::encode (slot) + "</STATE_A></ZELStateV1>");
}

void readHostState (benchmark::State& state, const juce::MemoryBlock& bytes)
{
    const ScopedTempHome home;
    ZelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);

    // The same processor reads the same bytes on every iteration, so the timing covers repeated
    // reads into one instance.
    for (auto _ : state)
        processor.setStateInformation (bytes.getData(), (int) bytes.getSize());

    // Bytes per iteration times iterations gives the bytes-per-second figure the benchmark
    // reports.
    state.SetBytesProcessed (state.iterations() * (int64_t) bytes.getSize());
    state.counters["state_bytes"] = (double) bytes.getSize();
}
} // namespace

int main (int argc, char** argv)
{
    const ScopedTempHome home;
    juce::ScopedJuceInitialiser_GUI juce;

    const std::pair<const char*, std::function<juce::MemoryBlock()>> cases[] = {
        { "valid/written", writtenState },
        { "valid/largest", largestValidState },
        { "hostile/hang_repeated",
          []
          {
              return blockOf (repeatedTo ("<1><?"
                                          "?>></>",
                                          mebibyte));
          } },
        { "hostile/deep_nesting", [] { return blockOf ("<ZELStateV1>" + repeatedTo ("<a>", mebibyte)); } },
        { "hostile/attributes", [] { return blockOf ("<ZELStateV1" + repeatedTo (" a=''", mebibyte) + "/>"); } },
        { "hostile/distinct_attributes",
          []
          {
              std::string text = "<ZELStateV1";

              // Appends numbered attributes until the text reaches at least a mebibyte. Unlike
              // repeatedTo, it may run slightly past the size, and no two attribute names repeat.
              for (int i = 0; text.size() < mebibyte; ++i)
                  text += " a" + std::to_string (i) + "=''";

              return blockOf (text + "/>");
          } },
        { "hostile/references",
          [] { return blockOf ("<ZELStateV1><STATE_A>" + repeatedTo ("&#1;", mebibyte) + "</STATE_A></ZELStateV1>"); } },
        { "hostile/slot_block", hostileSlotState },
    };

    // Reserving every element up front keeps push_back from reallocating. Each registered lambda
    // holds a reference to its element, which a reallocation would leave dangling.
    std::vector<juce::MemoryBlock> inputs;
    inputs.reserve (std::size (cases));

    for (const auto& [name, make] : cases)
    {
        // Inputs are built here, before any benchmark runs, so building them is not timed.
        inputs.push_back (make());
        benchmark::RegisterBenchmark (name, [&bytes = inputs.back()] (benchmark::State& state) { readHostState (state, bytes); })
            ->Unit (benchmark::kMillisecond);
    }

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
