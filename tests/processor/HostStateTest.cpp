/*
 * Tests the processor's full host state round trip through getStateInformation and
 * setStateInformation. Configured builds a processor whose two slots, preset ids, dirty and
 * baseline flags, shortcut switch and footswitch all differ from a fresh instance, with slot B
 * left live. The tests restore its state into other instances, feed hand-built documents through
 * blockOfText, and damage the bytes at random. Comparing whole state blocks from stateOf is the
 * main check that nothing changed, since writing captures the live slot first. Throughout, the
 * footswitch is stored beside the slots and restored only when a state holds it.
 */
#include "SlotTestSupport.h"

#include "processor/BoundedXml.h"
#include "processor/HostStateDocument.h"
#include "processor/SlotStateText.h"
#include "support/FootswitchProjects.h"
#include "support/XmlBlockText.h"

using namespace SlotTestSupport;
using namespace ParameterIds;

namespace
{
juce::MemoryBlock stateOf (ZelAudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

juce::String slotText (ZelAudioProcessor& processor, float driveDb)
{
    // Captures the live slot after setting the drive, then encodes the block as the text a STATE_A
    // or STATE_B element holds.
    setValue (processor, zelDriveDb, driveDb);
    juce::MemoryBlock block;
    processor.captureCurrentState (block);
    return SlotStateText::encode (block);
}

/** Whether a slot state block holds a bypass element. */
bool holdsBypass (const juce::MemoryBlock& block)
{
    // Reads the slot block back into a value tree and looks for a child whose id property is
    // bypassOn; an unreadable block counts as holding none.
    const auto xml = BoundedXml::readBlock (block.getData(), block.getSize());
    return xml != nullptr && juce::ValueTree::fromXml (*xml).getChildWithProperty ("id", bypassOn).isValid();
}

// Characters the framework writes as references, some of which XML forbids.
const juce::String oddPresetId = juce::CharPointer_UTF8 ("User/Alpha \x01\x1f\t\"&<> \xc3\xa9\xef\xbf\xbf");

/** A processor with two prepared slots and bookkeeping that differs from a fresh one's. */
struct Configured
{
    Configured()
    {
        // Slot A gets its baseline after drive and hpf are set, and zelFreq changes afterwards, so
        // A is dirty when saved. Slot B's baseline is captured after its own edits, and the
        // footswitch is switched on last while B is live.
        processor.prepareToPlay (48000.0, 256);
        setValue (processor, zelDriveDb, 24.0f);
        setValue (processor, hpfHz, 200.0f);
        processor.setSlotPresetName (0, oddPresetId);
        processor.captureSlotBaseline (0);
        setValue (processor, zelFreq, 2500.0f);

        processor.selectSlotB();
        setValue (processor, zelDriveDb, 6.0f);
        setValue (processor, lpfHz, 5000.0f);
        processor.setSlotPresetName (1, "Factory/Beta");
        processor.captureSlotBaseline (1);
        processor.uiShortcutsEnabled = false;
        setValue (processor, bypassOn, 1.0f);
    }

    ZelAudioProcessor processor;
};
} // namespace

TEST (HostState, SurvivesARoundTripIntoAFreshInstance)
{
    Configured saved;
    const auto state = stateOf (saved.processor);

    ZelAudioProcessor restored;
    restored.setStateInformation (state.getData(), (int) state.getSize());

    // The saved instance had slot B live, so the restored one comes up on B with B's values
    // applied.
    EXPECT_FALSE (restored.isStateA.load());
    EXPECT_FALSE (restored.uiShortcutsEnabled.load());
    EXPECT_EQ (presetIdOf (restored, 0), oddPresetId);
    EXPECT_EQ (presetIdOf (restored, 1), "Factory/Beta");

    for (size_t slot = 0; slot < 2; ++slot)
    {
        EXPECT_EQ (restored.slotDirty[slot].load(), saved.processor.slotDirty[slot].load()) << slot;
        EXPECT_EQ (restored.slotHasBaseline[slot].load(), saved.processor.slotHasBaseline[slot].load()) << slot;

        for (size_t i = 0; i < ZelAudioProcessor::numTracked; ++i)
            EXPECT_NEAR (restored.slotBaseline[slot][i].load(), saved.processor.slotBaseline[slot][i].load(), 0.5e-9) << slot << ", " << i;
    }

    EXPECT_TRUE (restored.slotDirty[0].load());
    EXPECT_FLOAT_EQ (valueOf (restored, zelDriveDb), 6.0f);
    EXPECT_FLOAT_EQ (valueOf (restored, lpfHz), 5000.0f);
    EXPECT_FLOAT_EQ (valueOf (restored, bypassOn), 1.0f) << "the footswitch comes back";

    // Switching to A applies A's stored values, including the zelFreq change made after A's
    // baseline, and A stays dirty.
    restored.selectSlotA();
    EXPECT_FLOAT_EQ (valueOf (restored, zelDriveDb), 24.0f);
    EXPECT_FLOAT_EQ (valueOf (restored, hpfHz), 200.0f);
    EXPECT_FLOAT_EQ (valueOf (restored, zelFreq), 2500.0f);
    EXPECT_FLOAT_EQ (valueOf (restored, bypassOn), 1.0f) << "a switch keeps it";
    EXPECT_TRUE (restored.slotDirty[0].load());

    // The footswitch travels beside the slots, never in them.
    const auto contents = HostStateDocument::read (state.getData(), (int) state.getSize());
    ASSERT_TRUE (contents.has_value());

    for (const auto& block : contents->slotStates)
        EXPECT_FALSE (holdsBypass (block));

    // And what the new instance writes reads back the same again.
    restored.selectSlotB();
    EXPECT_EQ (stateOf (restored), state);
}

TEST (HostState, WritingRefreshesTheLiveSlotsStoredState)
{
    ZelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);
    // Changed after prepareToPlay with no capture; the written state must still hold 27 for slot
    // A, because writing captures the live slot.
    setValue (processor, zelDriveDb, 27.0f);

    const auto state = stateOf (processor);
    const auto contents = HostStateDocument::read (state.getData(), (int) state.getSize());
    ASSERT_TRUE (contents.has_value());

    const auto xml = BoundedXml::readBlock (contents->slotStates[0].getData(), contents->slotStates[0].getSize());
    ASSERT_NE (xml, nullptr);
    const auto tree = juce::ValueTree::fromXml (*xml);
    EXPECT_FLOAT_EQ ((float) tree.getChildWithProperty ("id", zelDriveDb).getProperty ("value"), 27.0f);
    EXPECT_FALSE (tree.getChildWithProperty ("id", bypassOn).isValid());
}

TEST (HostState, AppliesTheOtherSlotWhenTheWantedOneIsUnusable)
{
    ZelAudioProcessor source;
    const auto goodA = slotText (source, 21.0f);

    // Slot B is missing, empty, or has an unreadable encoding. Each time the document asks for B,
    // A is applied instead and becomes the selected slot.
    for (const auto* stateB : { "", "<STATE_B/>", "<STATE_B>5.broken</STATE_B>" })
    {
        ZelAudioProcessor processor;
        const auto xml =
            "<ZELStateV1 isStateA=\"0\" slotPresetB=\"   \" bypassOn=\"1\"><STATE_A>" + goodA + "</STATE_A>" + stateB + "</ZELStateV1>";
        const auto state = blockOfText (xml);
        processor.setStateInformation (state.getData(), (int) state.getSize());

        EXPECT_TRUE (processor.isStateA.load()) << stateB;
        EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 21.0f) << stateB;
        EXPECT_FLOAT_EQ (valueOf (processor, bypassOn), 1.0f) << stateB;
        EXPECT_EQ (presetIdOf (processor, 1), "Factory/Default") << stateB;
        EXPECT_TRUE (processor.slotHasBaseline[0].load()) << "the applied slot takes a baseline";
    }
}

// Every kind of bad input leaves ids, flags, baselines, stored slots, the
// shortcuts switch and the live values exactly as they were.
TEST (HostState, IgnoresMalformedInputAndKeepsTheState)
{
    ZelAudioProcessor source;
    const auto goodSlot = slotText (source, 21.0f);
    // Differs from Configured in selection, preset A, dirty flag B and baseline flag B, so the
    // state comparison would show any bad case that was partly applied.
    const auto document = [] (const juce::String& slotA, const juce::String& slotB)
    {
        return "<ZELStateV1 isStateA=\"1\" uiShortcutsEnabled=\"1\" slotPresetA=\"User/Other\" slotDirtyB=\"1\" slotHasBaselineB=\"1\">"
               "<STATE_A>" +
               slotA + "</STATE_A><STATE_B>" + slotB + "</STATE_B></ZELStateV1>";
    };

    // valid is the good document, and the damaged variants derive from it: half its bytes, padded
    // with zeros past maxStateBytes, or with the first byte overwritten so the block header no
    // longer matches.
    const auto valid = blockOfText (document (goodSlot, goodSlot));
    auto truncated = valid;
    truncated.setSize (valid.getSize() / 2);
    juce::MemoryBlock oversized (HostStateDocument::maxStateBytes + 1, true);
    oversized.copyFrom (valid.getData(), 0, valid.getSize());
    auto notABlock = valid;
    notABlock[0] = '<';
    juce::MemoryBlock wrongTypeSlot;
    BoundedXml::writeBlock (juce::XmlElement ("ZELStateV1"), wrongTypeSlot);

    const struct
    {
        const char* name;
        juce::MemoryBlock bytes;
    } cases[] = {
        { "size 0", valid },
        { "over 4 MiB", oversized },
        { "not an XML block", notABlock },
        { "truncated", truncated },
        { "wrong root", blockOfText ("<ZELParamsV1 isStateA=\"0\"/>") },
        { "negative slot size", blockOfText (document ("-1.A", "-1.A")) },
        { "huge slot size", blockOfText (document ("4294967295.A", "99999999999.A")) },
        { "slot text over the limit", blockOfText (document (juce::String::repeatedString ("A", 2097153), "")) },
        { "slot of the wrong type", blockOfText (document (SlotStateText::encode (wrongTypeSlot), "")) },
        { "deep nesting", blockOfText ("<ZELStateV1>" + juce::String::repeatedString ("<a>", 100000) + "</ZELStateV1>") },
        { "deep nesting in a slot",
          blockOfText (document (SlotStateText::encode (blockOfText (juce::String::repeatedString ("<a>", 100000))), "")) },
        // Where no slot applies, the live parameters stay, the footswitch too.
        { "no usable slot, footswitch off", blockOfText ("<ZELStateV1 bypassOn=\"0\"><STATE_A>5.broken</STATE_A></ZELStateV1>") },
    };

    Configured configured;
    auto& processor = configured.processor;
    const auto before = stateOf (processor);

    processor.setStateInformation (nullptr, 100);
    EXPECT_EQ (stateOf (processor), before) << "null";

    for (const auto& c : cases)
    {
        // The size 0 case passes good bytes with a zero length, so only the size can cause the
        // refusal.
        processor.setStateInformation (c.bytes.getData(), std::string (c.name) == "size 0" ? 0 : (int) c.bytes.getSize());
        EXPECT_EQ (stateOf (processor), before) << c.name;
        // Configured left the footswitch on, and no refused case may change it.
        EXPECT_FLOAT_EQ (valueOf (processor, bypassOn), 1.0f) << c.name;
    }

    // The same document with usable slots does apply.
    processor.setStateInformation (valid.getData(), (int) valid.getSize());
    // User/Other and drive 21 come from the document, showing that the earlier refusals came from
    // the damage and not from the document's layout.
    EXPECT_EQ (presetIdOf (processor, 0), "User/Other");
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 21.0f);
}

// The footswitch a state holds replaces the live one and marks no slot
// changed; a state without one, as earlier versions wrote, keeps it.
TEST (HostState, RestoresTheFootswitchBesideTheSlots)
{
    // Each row sets the live footswitch and restores a state. It expects the saved value when the
    // state holds one and the live value when it does not.
    const auto savedOn = FootswitchProjects::saved (true);
    const auto savedOff = FootswitchProjects::saved (false);
    const auto earlier = FootswitchProjects::withoutFootswitch (savedOn);

    const struct
    {
        const char* name;
        const juce::MemoryBlock& state;
        float live, restored;
    } cases[] = {
        { "on into off", savedOn, 0.0f, 1.0f },
        { "off into on", savedOff, 1.0f, 0.0f },
        { "earlier version into on", earlier, 1.0f, 1.0f },
        { "earlier version into off", earlier, 0.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        ZelAudioProcessor processor;
        processor.prepareToPlay (48000.0, 256);
        setValue (processor, bypassOn, c.live);
        processor.setStateInformation (c.state.getData(), (int) c.state.getSize());

        EXPECT_FLOAT_EQ (valueOf (processor, bypassOn), c.restored) << c.name;
        // zelAmount 0.2, slot A dirty and slot B clean are what the saved projects hold, whichever
        // footswitch path was taken.
        EXPECT_FLOAT_EQ (valueOf (processor, zelAmount), 0.2f) << c.name;
        EXPECT_TRUE (processor.slotDirty[0].load()) << c.name << ": as saved";
        EXPECT_FALSE (processor.slotDirty[1].load()) << c.name << ": as saved";

        // The slot's own changes undone: it is clean, whatever the footswitch did.
        setValue (processor, zelAmount, 0.5f);
        // A comes out clean once zelAmount is back at 0.5 even when the restored footswitch
        // differs from the live one it replaced, so the footswitch is left out of A's comparison.
        EXPECT_FALSE (processor.slotDirty[0].load()) << c.name;
    }
}

// Random damage to a good state: the host must stay up and the processor
// keep its invariants. Runs under the sanitizer builds like every test.
TEST (HostState, SurvivesRandomDamage)
{
    Configured configured;
    auto& processor = configured.processor;
    const auto good = stateOf (processor);
    juce::Random random (20240611);

    for (int round = 0; round < 1500; ++round)
    {
        auto bytes = good;
        // Four kinds of damage, applied one to eight times per round: flip one bit; overwrite a
        // byte with a markup, digit or letter character; truncate at the position but keep at
        // least one byte; or insert up to 63 bytes copied from the first half of the good state.
        const auto damage = random.nextInt (4);

        for (int i = 0, n = 1 + random.nextInt (8); i < n; ++i)
        {
            // The position is drawn from the current size, which earlier truncations may have
            // shortened; the size never drops below 1, so nextInt always gets a positive bound.
            const auto at = (size_t) random.nextInt ((int) bytes.getSize());

            if (damage == 0)
                bytes[at] = (char) (bytes[at] ^ (1 << random.nextInt (8)));
            else if (damage == 1)
                bytes[at] = "<>&;.\"'/!-0123456789A"[random.nextInt (21)];
            else if (damage == 2)
                bytes.setSize (juce::jmax ((size_t) 1, at));
            else
                bytes.insert (good.begin() + random.nextInt ((int) good.getSize() / 2), (size_t) random.nextInt (64), at);
        }

        processor.setStateInformation (bytes.getData(), (int) bytes.getSize());

        juce::String ids[2];
        processor.getSlotPresetNames (ids[0], ids[1]);
        // Whatever was applied, both preset ids stay non-empty and every baseline value stays in
        // 0..1; ASSERT ends the test at the first round that breaks this.
        ASSERT_TRUE (ids[0].isNotEmpty() && ids[1].isNotEmpty()) << round;

        for (const auto& slot : processor.slotBaseline)
            for (const auto& value : slot)
                ASSERT_TRUE (value.load() >= 0.0f && value.load() <= 1.0f) << round;
    }

    // Applying the good state afterwards must reproduce it byte for byte, so the damaged rounds
    // left nothing behind that the good state does not overwrite.
    processor.setStateInformation (good.getData(), (int) good.getSize());
    EXPECT_EQ (stateOf (processor), good);
}
