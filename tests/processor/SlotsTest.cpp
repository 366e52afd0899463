/*
 * Exercises the A/B slots of the processor: switching, seeding on the first prepare, copying,
 * pasting, resetting, metadata, change tracking and notification counts. Each test gets a Slots
 * fixture whose ObservedProcessor starts counting notifications from a quiet message queue. Tests
 * that need the second slot filled call prepare() first, because before the first prepareToPlay
 * the other slot is empty and switching to it is refused. A hand-moved millisecond clock lets the
 * last test place change tracking anywhere on the 32-bit counter.
 */
#include "SlotTestSupport.h"

#include "processor/BoundedXml.h"

#include <thread>

using namespace SlotTestSupport;
using namespace ParameterIds;

namespace
{
// The processor member is a reference into observed, so observed must stay declared first and be
// constructed before it.
struct Slots : ::testing::Test
{
    ObservedProcessor observed;
    ZelAudioProcessor& processor = observed.processor;

    // The first call seeds any empty slot from the live values.
    void prepare() { processor.prepareToPlay (48000.0, 256); }
};

// A clock the tests move by hand.
std::atomic<juce::uint32> fakeNow { 0 };
// Passed to setMillisecondClock. It reads the atomic, so the test can move time from any thread.
juce::uint32 fakeClock() noexcept { return fakeNow.load(); }
} // namespace

TEST_F (Slots, SwitchingSwapsTheValuesButKeepsTheLiveBypass)
{
    prepare();
    // Slot B is seeded with the drive value at prepare time, so it should come back after the
    // change to 24.
    const auto seeded = valueOf (processor, zelDriveDb);
    setValue (processor, zelDriveDb, 24.0f);
    processor.selectSlotB();
    EXPECT_FALSE (processor.isStateA.load());
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), seeded) << "B was seeded before the change";

    setValue (processor, zelDriveDb, 6.0f);
    // Bypass is switched on while B is live. The switch back to A below must keep it at 1 even
    // though A never stored it.
    setValue (processor, bypassOn, 1.0f);
    processor.selectSlotA();
    EXPECT_TRUE (processor.isStateA.load());
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 24.0f);
    EXPECT_FLOAT_EQ (valueOf (processor, bypassOn), 1.0f);

    processor.selectSlotB();
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 6.0f);
    EXPECT_TRUE (processor.slotHasBaseline[1].load()) << "a slot without baseline takes one when it goes live";
}

TEST_F (Slots, SelectingTheLiveSlotDoesNothing)
{
    prepare();
    observed.takeNotifications();
    processor.selectSlotA();
    EXPECT_TRUE (processor.isStateA.load());
    EXPECT_EQ (observed.takeNotifications(), 0);
}

// No prepare here: B has never been seeded, so the switch is refused, A stays live with its
// values, and reading slot 1 fails.
TEST_F (Slots, BeforeTheFirstPrepareTheOtherSlotIsEmptyAndRefused)
{
    setValue (processor, zelDriveDb, 30.0f);
    processor.selectSlotB();
    EXPECT_TRUE (processor.isStateA.load());
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 30.0f);

    juce::MemoryBlock block;
    EXPECT_FALSE (processor.readSlotState (1, block));
}

TEST_F (Slots, SeedingFillsOnlyEmptySlotsAndOnlyOnce)
{
    juce::MemoryBlock stored;
    setValue (processor, zelDriveDb, 3.0f);
    // B is written before the first prepare, so seeding finds it filled and leaves it alone.
    processor.captureCurrentState (stored);
    ASSERT_TRUE (processor.writeSlotState (1, stored));

    setValue (processor, zelDriveDb, 12.0f);
    prepare();
    setValue (processor, zelDriveDb, 33.0f);
    prepare(); // a later activation seeds nothing

    processor.selectSlotB();
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 3.0f) << "B kept what was written";
    processor.selectSlotA();
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 33.0f);
}

TEST_F (Slots, CopyingOntoTheLiveSlotTakesValuesAndBookkeepingButNotBypass)
{
    prepare();
    setValue (processor, zelDriveDb, 24.0f);
    processor.setSlotPresetName (0, "  User/Crunch ");
    // The baseline holds drive 24. The frequency change after it marks slot 0 dirty, and the copy
    // must carry that dirty flag to B.
    processor.captureSlotBaseline (0);
    setValue (processor, zelFreq, 2000.0f);
    ASSERT_TRUE (processor.slotDirty[0].load());

    processor.selectSlotB();
    setValue (processor, bypassOn, 1.0f);
    // B is live, so the copy is applied to the parameters at once: drive and frequency come from
    // A, the trimmed preset id and the dirty flag and baseline are copied, and the bypass set on B
    // stays.
    ASSERT_TRUE (processor.copySlot (0, 1));

    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 24.0f);
    EXPECT_FLOAT_EQ (valueOf (processor, zelFreq), 2000.0f);
    EXPECT_FLOAT_EQ (valueOf (processor, bypassOn), 1.0f);
    EXPECT_EQ (presetIdOf (processor, 1), "User/Crunch");
    EXPECT_TRUE (processor.slotDirty[1].load());
    EXPECT_TRUE (processor.slotHasBaseline[1].load());

    for (size_t i = 0; i < ZelAudioProcessor::numTracked; ++i)
        EXPECT_EQ (processor.slotBaseline[1][i].load(), processor.slotBaseline[0][i].load());

    // Copying a slot onto itself succeeds, and so does a copy from 5 onto 5.
    EXPECT_TRUE (processor.copySlot (1, 1));
    EXPECT_TRUE (processor.copySlot (5, 5)) << "indices are limited";
}

// A pasted document that holds a bypass, into the stored and the live slot:
// the live bypass stays and no slot stores one.
TEST_F (Slots, PastingKeepsTheLiveBypassAndStoresNone)
{
    prepare();
    setValue (processor, bypassOn, 1.0f);
    const auto pasted = juce::parseXML (R"(<ZELParamsV1 filterOffSentinelsVersion="1"><PARAM id="bypassOn" value="0"/>)"
                                        R"(<PARAM id="zelDriveDb" value="9"/></ZELParamsV1>)");
    juce::MemoryBlock block;
    BoundedXml::writeBlock (*pasted, block);

    // Slot 1 is the stored slot and slot 0 the live one. The pasted bypass of 0 must not reach the
    // live bypass of 1 in either case.
    for (const auto slot : { 1, 0 })
    {
        ASSERT_TRUE (processor.writeSlotState (slot, block)) << slot;
        EXPECT_FLOAT_EQ (valueOf (processor, bypassOn), 1.0f) << slot;
    }

    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 9.0f);

    // The stored slot keeps the pasted drive but holds no bypass entry at all.
    juce::MemoryBlock stored;
    ASSERT_TRUE (processor.readSlotState (1, stored));
    const auto xml = BoundedXml::readBlock (stored.getData(), stored.getSize());
    ASSERT_NE (xml, nullptr);
    const auto tree = juce::ValueTree::fromXml (*xml);
    EXPECT_FLOAT_EQ ((float) tree.getChildWithProperty ("id", zelDriveDb).getProperty ("value"), 9.0f);
    EXPECT_FALSE (tree.getChildWithProperty ("id", bypassOn).isValid());
}

TEST_F (Slots, ResettingTheLiveSlotRestoresDefaultsExceptBypass)
{
    prepare();
    setValue (processor, zelDriveDb, 30.0f);
    setValue (processor, hpfHz, 400.0f);
    setValue (processor, bypassOn, 1.0f);
    processor.setSlotPresetName (0, "User/X");

    // With A live, -3 acts on the live slot: drive goes to its default of 18 and hpfHz to 0,
    // bypass stays 1, the id becomes "Factory/Default", and a clean baseline is taken.
    ASSERT_TRUE (processor.resetSlotToDefault (-3));
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 18.0f);
    EXPECT_FLOAT_EQ (valueOf (processor, hpfHz), 0.0f);
    EXPECT_FLOAT_EQ (valueOf (processor, bypassOn), 1.0f);
    EXPECT_EQ (presetIdOf (processor, 0), "Factory/Default");
    EXPECT_TRUE (processor.slotHasBaseline[0].load());
    EXPECT_FALSE (processor.slotDirty[0].load());

    const auto& drive = parameter (processor, zelDriveDb);
    // Index 2 of the baseline belongs to the drive, and baselines hold normalised values, hence
    // the comparison with getDefaultValue.
    EXPECT_FLOAT_EQ (processor.slotBaseline[0][2].load(), drive.getDefaultValue());
}

TEST_F (Slots, ResettingAStoredSlotLeavesTheLiveValues)
{
    prepare();
    setValue (processor, zelDriveDb, 30.0f);
    // With A live, 7 resets the stored slot B, which then shows the default drive and no changes
    // once it goes live.
    ASSERT_TRUE (processor.resetSlotToDefault (7));
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 30.0f);

    processor.selectSlotB();
    EXPECT_FLOAT_EQ (valueOf (processor, zelDriveDb), 18.0f);
    EXPECT_FALSE (processor.slotDirty[1].load());
}

TEST_F (Slots, RefusedBlocksChangeNothing)
{
    prepare();
    processor.setSlotPresetName (1, "User/Keep");
    const juce::MemoryBlock junk ("not a state", 11);

    // An 11-byte text is refused by every entry point, as is an empty block. The preset id set
    // before stays unchanged.
    EXPECT_FALSE (processor.writeSlotState (1, junk));
    EXPECT_FALSE (processor.applySlotState (junk));
    EXPECT_FALSE (processor.applySlotState ({}));
    EXPECT_EQ (presetIdOf (processor, 1), "User/Keep");
}

TEST_F (Slots, SlotStateBlocksHaveASizeLimit)
{
    juce::MemoryBlock block;
    processor.captureCurrentState (block);
    ASSERT_TRUE (processor.isValidSlotState (block));

    // The framework's block carries its own length, so zero padding still parses.
    block.setSize (1048576, true);
    EXPECT_TRUE (processor.isValidSlotState (block));
    // 1048576 bytes is the largest accepted size. One more zero byte is refused even though the
    // content would still parse.
    block.setSize (1048577, true);
    EXPECT_FALSE (processor.isValidSlotState (block));

    juce::XmlElement other ("ZELStateV1");
    // A well-formed block whose root type is not ZELParamsV1 is refused too.
    BoundedXml::writeBlock (other, block);
    EXPECT_FALSE (processor.isValidSlotState (block)) << "wrong type";
}

TEST_F (Slots, ReadingTheLiveSlotGivesTheLiveParametersWithoutBypass)
{
    setValue (processor, zelDriveDb, 7.0f);
    juce::ValueTree tree;
    // No prepare here: the live slot can still be read from the live parameters, and its tree
    // leaves bypass out.
    ASSERT_TRUE (processor.readSlotStateTree (0, tree));
    EXPECT_TRUE (tree.hasType ("ZELParamsV1"));
    EXPECT_EQ ((int) tree.getProperty ("filterOffSentinelsVersion"), 1);
    EXPECT_FALSE (tree.getChildWithProperty ("id", bypassOn).isValid());
    EXPECT_FLOAT_EQ ((float) tree.getChildWithProperty ("id", zelDriveDb).getProperty ("value"), 7.0f);

    // The unseeded stored slot cannot be read, and the call leaves the tree invalid rather than
    // keeping the live slot's tree.
    EXPECT_FALSE (processor.readSlotStateTree (1, tree));
    EXPECT_FALSE (tree.isValid());
}

TEST_F (Slots, PresetIdsAreNeverEmpty)
{
    const struct
    {
        const char* given;
        const char* stored;
    } cases[] = { { "   ", "Factory/Default" }, { "", "Factory/Default" }, { " User/A b ", "User/A b" } };

    for (const auto& c : cases)
    {
        processor.setSlotPresetName (1, c.given);
        EXPECT_EQ (presetIdOf (processor, 1), c.stored);
        // setSlotPresetNames applies the same trimming and fallback, and its first argument goes
        // to slot 0.
        processor.setSlotPresetNames (c.given, "x");
        EXPECT_EQ (presetIdOf (processor, 0), c.stored);
    }
}

TEST_F (Slots, MetadataFillsMissingBaselineValuesAndNeedsABaselineToBeDirty)
{
    // Only five baseline values are given. 0.1 is kept, -0.5 is limited to 0 and 2.0 to 1, and
    // from index 5 on missing values are filled with 0.
    processor.setSlotMetadata (1, "User/M", true, true, { 0.1f, 0.2f, -0.5f, 2.0f, 0.5f });
    EXPECT_TRUE (processor.slotDirty[1].load());
    EXPECT_FLOAT_EQ (processor.slotBaseline[1][0].load(), 0.1f);
    EXPECT_FLOAT_EQ (processor.slotBaseline[1][2].load(), 0.0f);
    EXPECT_FLOAT_EQ (processor.slotBaseline[1][3].load(), 1.0f);

    for (size_t i = 5; i < ZelAudioProcessor::numTracked; ++i)
        EXPECT_EQ (processor.slotBaseline[1][i].load(), 0.0f);

    // Without a baseline the slot cannot be dirty, so the dirty flag passed as true is stored as
    // false.
    processor.setSlotMetadata (1, "User/M", true, false, {});
    EXPECT_FALSE (processor.slotDirty[1].load());
    EXPECT_FALSE (processor.slotHasBaseline[1].load());
}

TEST_F (Slots, PresetLoadGivesTheLiveSlotItsIdAndACleanBaseline)
{
    prepare();
    processor.selectSlotB();
    setValue (processor, zelDriveDb, 9.0f);
    observed.takeNotifications();

    // B is live, so B receives the id and a baseline of its current values. The dirty drive change
    // is cleared, and exactly one notification follows.
    processor.onPresetLoaded ("User/Loaded");
    EXPECT_EQ (presetIdOf (processor, 1), "User/Loaded");
    EXPECT_TRUE (processor.slotHasBaseline[1].load());
    EXPECT_FALSE (processor.slotDirty[1].load());
    EXPECT_EQ (observed.takeNotifications(), 1);
}

//==============================================================================
TEST_F (Slots, ChangeTrackingComparesWhatTheUserSees)
{
    const struct
    {
        const char* id;
        float from, to;
        bool dirty;
    } cases[] = {
        { zelDriveDb, 18.0f, 18.004f, false }, // the range snaps to hundredths anyway
        { zelDriveDb, 18.0f, 18.01f, true },   { inputGain, 0.0f, 0.004f, false },  { inputGain, 0.0f, 0.01f, true },
        { hpfHz, 0.0f, 5.0f, false }, // both "OFF"
        { hpfHz, 0.0f, 50.0f, true },          { lpfHz, 20001.0f, 10000.0f, true }, { globalMix, 100.0f, 99.7f, false },
        { globalMix, 100.0f, 99.0f, true },    { limiterButton, 0.0f, 2.0f, true }, { bypassOn, 0.0f, 1.0f, false }, // never tracked
    };

    for (const auto& c : cases)
    {
        setValue (processor, c.id, c.from);
        processor.captureSlotBaseline (0);
        setValue (processor, c.id, c.to);
        EXPECT_EQ (processor.slotDirty[0].load(), c.dirty) << c.id << " " << c.from << " -> " << c.to;

        // Going back to the baseline value must clear the flag again, so tracking compares against
        // the baseline rather than latching on any change.
        setValue (processor, c.id, c.from);
        EXPECT_FALSE (processor.slotDirty[0].load()) << c.id << " back to the baseline";
    }
}

TEST_F (Slots, AFlagWithoutBaselineIsLeftAsItIs)
{
    processor.setSlotMetadata (0, "User/M", true, false, {});
    processor.slotDirty[0].store (true); // as a host state may restore it
    setValue (processor, zelDriveDb, 30.0f);
    // A slot without a baseline has nothing to compare against, so updateSlotDirty keeps the
    // restored true.
    processor.updateSlotDirty (0);
    EXPECT_TRUE (processor.slotDirty[0].load());
}

TEST_F (Slots, ABurstOfChangesNotifiesOnce)
{
    processor.captureSlotBaseline (0);
    observed.takeNotifications();

    // Ten changes alternate between dirty (20) and clean (18), and the switch follows them. All of
    // it is coalesced into one notification.
    for (int i = 0; i < 10; ++i)
        setValue (processor, zelDriveDb, i % 2 == 0 ? 20.0f : 18.0f);

    processor.selectSlotB();
    EXPECT_EQ (observed.takeNotifications(), 1);
}

TEST_F (Slots, ChangesOffTheMessageThreadAreDeliveredByTheTimer)
{
    processor.captureSlotBaseline (0);
    observed.takeNotifications();

    // The value is set on another thread. The dirty flag is stored at once, but the notification
    // waits for the deferred delivery below.
    std::thread audio ([this] { setValue (processor, zelAmount, 0.9f); });
    audio.join();
    EXPECT_TRUE (processor.slotDirty[0].load());

    processor.deliverDeferredNotification();
    // A second delivery with nothing pending adds no notification.
    processor.deliverDeferredNotification();
    EXPECT_EQ (observed.takeNotifications(), 1);
}

TEST_F (Slots, TrackingWorksWhereverTheMillisecondCounterStands)
{
    processor.setMillisecondClock (&fakeClock);

    // Past 2^31 ms of uptime a deadline of 0 would read as lying ahead.
    for (const auto now : { 1000u, 0x90000000u, 0xffffff9cu, 0xfffffff0u })
    {
        fakeNow = now;
        // Drive goes back to 18 before each baseline, so the change to 20 always differs from it.
        setValue (processor, zelDriveDb, 18.0f);
        processor.captureSlotBaseline (0);
        setValue (processor, zelDriveDb, 20.0f);
        EXPECT_TRUE (processor.slotDirty[0].load()) << now;
    }
}
