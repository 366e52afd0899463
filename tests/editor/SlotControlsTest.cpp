/*
 * Drives the editor's A/B slot controls through its probe and checks what each state-menu row does
 * to the processor, the slot caches, the state clipboard and the flash overlay. Helpers read
 * parameters in their own units, open a slot's menu and click a row chosen by member pointer, and
 * take a snapshot of the flash. Each test or table case builds a fresh EditorScene, but the
 * clipboard is shared between scenes, so every case that depends on it stores its own entry first.
 * The tests cover the menu texts and paste enabling, a menu replaced when it is opened again, a
 * copy, select, reset and paste round trip across two processors, and failed actions that leave
 * everything unchanged.
 */
#include "EditorScene.h"
#include "EditorTestSupport.h"
#include "StateClipboard.h"
#include "SyntheticMouseEvent.h"
#include "processor/ParameterIds.h"

#include <gtest/gtest.h>

using namespace ParameterIds;

namespace
{
using Row = BarButton MrvStateMenu::*;

// Value of a parameter in its own units: getValue() is normalised to 0..1, so it is mapped back
// through the parameter's range, and drive set to 24 dB reads back as 24.0. The id must exist,
// because the pointer is used directly.
float live (ZelAudioProcessor& processor, const char* parameterId)
{
    auto* parameter = processor.valueTreeState.getParameter (parameterId);
    return parameter->convertFrom0to1 (parameter->getValue());
}

// The same mapping applied to the default, so a reset can be compared in real units.
float defaultOf (ZelAudioProcessor& processor, const char* parameterId)
{
    auto* parameter = processor.valueTreeState.getParameter (parameterId);
    return parameter->convertFrom0to1 (parameter->getDefaultValue());
}

/** Opens the slot's menu and clicks one of its rows, as a user does. */
void useMenu (EditorScene& scene, int slot, Row row)
{
    // The menu is opened through the probe rather than by a click, and the pointer is read back
    // afterwards because the row is reached through the menu.
    scene.probe().openStateMenu (slot);
    auto* menu = scene.probe().stateMenu();
    // An ASSERT in a void helper returns only from the helper, so a missing menu fails the test
    // while the caller carries on.
    ASSERT_NE (menu, nullptr);
    (menu->*row).triggerClick();
    // Runs the pending messages, so whatever the click posted has happened before the caller
    // checks the result.
    scene.deliverMessages();
}

/** Where the last flash went, and how. */
struct Flash
{
    // Copied out of the probe's flash component: whether it is visible, its bounds, its peak alpha
    // and the repeats it has left.
    bool shown;
    juce::Rectangle<int> bounds;
    // The peak depends on the action in the tests below: 0.4 for a copy or a selection, 0.3 for a
    // reset and 0.35 for a paste.
    float peak;
    // The repeats left: 2 after a copy, and 1 after a selection, a reset or a paste.
    int repeats;
};

Flash flashOf (EditorScene& scene)
{
    const auto& flash = scene.probe().buttonFlash();
    // Plain values, so later actions cannot change a snapshot that has already been taken.
    return { flash.isVisible(), flash.getBounds(), flash.peakAlpha, flash.repeatsLeft };
}

void expectFlash (EditorScene& scene, const BarButton& over, float peak, int repeats)
{
    const auto flash = flashOf (scene);
    EXPECT_TRUE (flash.shown);
    // The bounds must equal the button's own, so the overlay sits exactly over the slot that
    // acted.
    EXPECT_EQ (flash.bounds, over.getBounds());
    EXPECT_FLOAT_EQ (flash.peak, peak);
    EXPECT_EQ (flash.repeats, repeats);

    // Shaped like the button: "A" rounded on the left, "B" on the right.
    const auto& overlay = scene.probe().buttonFlash();
    EXPECT_EQ (overlay.cornerSize, over.getCornerSize());

    // Each of the four corner flags must match the button's, and the corner index goes into the
    // failure message.
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_EQ (overlay.cornerFlags[corner], over.isCornerRounded (corner)) << corner;
}
} // namespace

using StateMenuInWindow = EditorTestSupport::CallOutTest;
using SlotControlsInWindow = EditorTestSupport::CallOutTest;

// Every case fills the clipboard before the menu opens, and the paste row is then checked against
// what the clipboard holds.
TEST_F (StateMenuInWindow, TextsAndThePasteRowFollowTheClipboard)
{
    const struct
    {
        const char* name;
        int slot;
        std::function<void (EditorScene&)> fillClipboard;
        // The copy row names the source and then the target: slot 0 gives "Copy A to B" and slot 1
        // gives "Copy B to A".
        const char* copySlotText;
        // Paste is enabled only for a real copied state: an empty clipboard and an 11-byte block
        // of text are both refused.
        bool pasteEnabled;
    } cases[] = {
        { "empty clipboard, A", 0, [] (EditorScene&) { stateClipboard().store ({}); }, "Copy A to B", false },
        { "empty clipboard, B", 1, [] (EditorScene&) { stateClipboard().store ({}); }, "Copy B to A", false },
        { "clipboard holding no state",
          0,
          [] (EditorScene&)
          {
              // A non-empty block that is not a state, to show that paste is disabled by the
              // content and not only by emptiness.
              StateClipboardEntry junk;
              junk.state = juce::MemoryBlock ("not a state", 11);
              stateClipboard().store (std::move (junk));
          },
          "Copy A to B",
          false },
        { "copied from the same slot", 0, [] (EditorScene& s) { useMenu (s, 0, &MrvStateMenu::copyStateRow); }, "Copy A to B", true },
        { "copied from the other slot", 1, [] (EditorScene& s) { useMenu (s, 0, &MrvStateMenu::copyStateRow); }, "Copy B to A", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EditorScene scene;
        // The fill runs on the fresh scene, so "copy state" copies that scene's own slot A, and a
        // state copied from A also enables paste in B's menu.
        c.fillClipboard (scene);
        scene.probe().openStateMenu (c.slot);
        auto* menu = scene.probe().stateMenu();
        ASSERT_NE (menu, nullptr);

        EXPECT_EQ (menu->copySlotRow.getButtonText(), c.copySlotText);
        EXPECT_EQ (menu->copyStateRow.getButtonText(), "Copy state");
        EXPECT_EQ (menu->pasteStateRow.getButtonText(), "Paste state");
        EXPECT_EQ (menu->resetRow.getButtonText(), "Reset to default");
        EXPECT_TRUE (menu->copySlotRow.isEnabled() && menu->copyStateRow.isEnabled() && menu->resetRow.isEnabled());
        EXPECT_EQ (menu->pasteStateRow.isEnabled(), c.pasteEnabled);
        // The geometry is fixed: the menu is 160 wide with 32-pixel rows, so the paste row, the
        // third row, starts at y 64 (2 × 32).
        EXPECT_EQ (menu->getBounds().getWidth(), 160);
        EXPECT_EQ (menu->pasteStateRow.getBounds(), juce::Rectangle<int> (0, 64, 160, 32));
    }
}

// A right-button mouseDown on B opens B's menu. Opening A's menu afterwards must give a new box
// and leave the first one hidden or deleted.
TEST_F (StateMenuInWindow, ARightClickOpensItAtThatSlotAndOpeningAgainReplacesIt)
{
    EditorScene scene;
    auto probe = scene.probe();
    auto& slotB = probe.slotB();
    slotB.mouseDown (mouseEventFor (slotB, { 5.0f, 5.0f }, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier)));

    // The SafePointer turns null if the framework deletes the first box, so the later check holds
    // whether the box was deleted or only hidden.
    const juce::Component::SafePointer<juce::CallOutBox> first (probe.stateMenuBox());
    ASSERT_NE (probe.stateMenu(), nullptr);
    EXPECT_EQ (probe.stateMenu()->copySlotRow.getButtonText(), "Copy B to A");

    probe.openStateMenu (0);
    EXPECT_NE (probe.stateMenuBox(), first.getComponent());
    EXPECT_TRUE (first == nullptr || ! first->isVisible());
    EXPECT_EQ (probe.stateMenu()->copySlotRow.getButtonText(), "Copy A to B");
}

// A single change to A travels through copy, select, reset and paste. The footswitch is set to
// show that it stays outside slot state, and a second scene shows the paste landing in another
// processor through the shared clipboard.
TEST_F (SlotControlsInWindow, CopyResetAndPasteIntoAnotherProcessor)
{
    EditorScene first;
    auto probe = first.probe();
    auto& processor = first.getProcessor();
    // Audio runs before the preset loads, because, as the failed-action test notes, slot B holds
    // no state until audio first runs.
    first.playSine (-20.0f, 32);
    ASSERT_TRUE (first.loadPreset ("Factory/Kick Drum Enlarger"));
    first.deliverMessages();
    first.setParameter (zelDriveDb, 24.0f);
    first.setParameter (bypassOn, 1.0f);
    // The dirty check comes only after advancing, so the changed drive has had time to reach the
    // cached flag.
    first.advance (16);
    ASSERT_TRUE (probe.cachedDirty (0));

    // "Copy state" of the changed A: A blinks twice.
    useMenu (first, 0, &MrvStateMenu::copyStateRow);
    expectFlash (first, probe.slotA(), 0.4f, 2);

    // "Copy A to B": the live state stays, B blinks twice and holds A.
    useMenu (first, 0, &MrvStateMenu::copySlotRow);
    EXPECT_FLOAT_EQ (live (processor, zelDriveDb), 24.0f);
    EXPECT_FLOAT_EQ (live (processor, bypassOn), 1.0f);
    expectFlash (first, probe.slotB(), 0.4f, 2);
    EXPECT_EQ (probe.cachedPresetName (1), "Factory/Kick Drum Enlarger");
    // B receives A's preset name and its dirty mark along with the values.
    EXPECT_TRUE (probe.cachedDirty (1));

    // A click on B makes it live: A's drive, the bypass untouched.
    probe.clickSlot (1);
    EXPECT_EQ (processor.liveSlot(), 1);
    EXPECT_TRUE (probe.slotB().isSelected());
    EXPECT_FALSE (probe.slotA().isSelected());
    EXPECT_FLOAT_EQ (live (processor, zelDriveDb), 24.0f);
    EXPECT_FLOAT_EQ (live (processor, bypassOn), 1.0f);
    // A selection flashes once, where a copy flashes twice.
    expectFlash (first, probe.slotB(), 0.4f, 1);

    // "Reset to default" on the live B.
    useMenu (first, 1, &MrvStateMenu::resetRow);
    // A reset brings drive back to its default but keeps the footswitch at 1, and it names the
    // slot "Factory/Default" with no dirty mark.
    EXPECT_FLOAT_EQ (live (processor, zelDriveDb), defaultOf (processor, zelDriveDb));
    EXPECT_FLOAT_EQ (live (processor, bypassOn), 1.0f);
    EXPECT_EQ (probe.cachedPresetName (1), "Factory/Default");
    EXPECT_FALSE (probe.cachedDirty (1));
    // A reset flashes with a lower peak than a copy.
    expectFlash (first, probe.slotB(), 0.3f, 1);

    // "Paste state" of A's copy into A of a second processor, whose bypass stays.
    EditorScene second;
    auto otherProbe = second.probe();
    auto& otherProcessor = second.getProcessor();
    second.playSine (-20.0f, 32);
    // The second processor's own drive of 3 dB must be overwritten by the pasted 24 dB.
    second.setParameter (zelDriveDb, 3.0f);
    // The clipboard still holds the copy of A taken in the first scene, since copying A into B and
    // the reset did not replace it.
    useMenu (second, 0, &MrvStateMenu::pasteStateRow);

    EXPECT_FLOAT_EQ (live (otherProcessor, zelDriveDb), 24.0f);
    EXPECT_FLOAT_EQ (live (otherProcessor, bypassOn), 0.0f);
    EXPECT_EQ (otherProbe.cachedPresetName (0), "Factory/Kick Drum Enlarger");
    // Dirty is checked both in the processor's atomic flag and in the editor's cache.
    EXPECT_TRUE (otherProcessor.slotDirty[0].load());
    EXPECT_TRUE (otherProbe.cachedDirty (0));
    EXPECT_TRUE (otherProbe.cachedHasBaseline (0));

    // A's baselines match across the two processors at every tracked index, so the paste carried
    // the preset's baseline and not only the values.
    for (int i = 0; i < ZelAudioProcessor::numTracked; ++i)
        EXPECT_FLOAT_EQ (otherProbe.cachedBaseline (0, i), probe.cachedBaseline (0, i)) << i;

    expectFlash (second, otherProbe.slotA(), 0.35f, 1);
    // The display shows the preset name without its folder, padded with spaces, with a star for
    // the unsaved change.
    EXPECT_EQ (otherProbe.presetDisplay().getButtonText(), " Kick Drum Enlarger * ");
}

// Each case starts with a marker entry on the clipboard and drive at 12 dB. It must end with no
// flash, drive and the live slot unchanged, the clipboard as the case expects, and B still empty.
TEST_F (SlotControlsInWindow, AFailedSlotActionChangesNothingAndDoesNotFlash)
{
    const struct
    {
        const char* name;
        std::function<void (EditorScene&)> act;
        // The preset name on the clipboard afterwards: the marker when nothing was copied, or the
        // junk entry that the failed paste left in place.
        const char* clipboardAfter;
    } cases[] = {
        // Until audio runs for the first time slot B holds no state.
        { "Copy B to A", [] (EditorScene& s) { useMenu (s, 1, &MrvStateMenu::copySlotRow); }, "User/Marker" },
        { "Copy state of B", [] (EditorScene& s) { useMenu (s, 1, &MrvStateMenu::copyStateRow); }, "User/Marker" },
        { "paste of a clipboard holding no state",
          [] (EditorScene& s)
          {
              StateClipboardEntry junk;
              junk.state = juce::MemoryBlock ("not a state", 11);
              junk.presetName = "User/Junk";
              stateClipboard().store (std::move (junk));
              // A paste called through the probe must itself report failure.
              EXPECT_FALSE (s.probe().pasteStateFromClipboard (0));
          },
          "User/Junk" },
        { "the copy shortcut on a live state too large to copy",
          [] (EditorScene& s)
          {
              // A padding property of 2^21 (2,097,152) characters makes the live state too large
              // for the copy shortcut, so the clipboard keeps the marker.
              s.getProcessor().valueTreeState.state.setProperty ("padding", juce::String::repeatedString ("x", 1 << 21), nullptr);
              // This case reaches the copy through the editor's command message rather than
              // through the menu.
              s.getEditor().handleCommandMessage (ZelAudioProcessorEditor::copySlotCommandId);
          },
          "User/Marker" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The marker is stored before each scene, so any copy that did happen would show up as a
        // changed preset name.
        StateClipboardEntry marker;
        marker.presetName = "User/Marker";
        stateClipboard().store (std::move (marker));

        EditorScene scene;
        scene.setParameter (zelDriveDb, 12.0f);
        c.act (scene);

        EXPECT_FALSE (flashOf (scene).shown);
        EXPECT_FLOAT_EQ (live (scene.getProcessor(), zelDriveDb), 12.0f);
        EXPECT_EQ (scene.getProcessor().liveSlot(), 0);
        EXPECT_EQ (stateClipboard().load().presetName, c.clipboardAfter);

        juce::MemoryBlock slotB;
        // readSlotState returns false for a slot with no state, which shows that none of the
        // actions wrote into B.
        EXPECT_FALSE (scene.getProcessor().readSlotState (1, slotB)) << "B still holds no state";
    }
}
