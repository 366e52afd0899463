/*
 * Tests the editor's keyboard shortcuts and its top-bar buttons and panels. A static table checks
 * the mapping from key presses to command ids with no window. Fixture tests built on the preset
 * scene then press keys and click buttons in a live editor, running the scene's messages after
 * each one. Many case tables run in order and depend on the state the previous case left behind.
 */
#include "EditorTestSupport.h"
#include "EmbeddedDialog.h"
#include "UserInput.h"

#include <gtest/gtest.h>

using namespace ParameterIds;
using Editor = ZelAudioProcessorEditor;
using UserInput::clickAt;

namespace
{
// Builds a key press from a key code, a bitmask of modifier flags and the character the key types;
// a text of 0 means the key types no character.
juce::KeyPress key (int keyCode, int modifiers = 0, juce::juce_wchar text = 0)
{
    return juce::KeyPress (keyCode, juce::ModifierKeys (modifiers), text);
}

// A key press whose code and typed character are both the given character, as a plain letter key
// delivers it; 'I' with Shift stands for the upper-case letter.
juce::KeyPress letter (char c, int modifiers = 0) { return key (c, modifiers, (juce::juce_wchar) c); }

// Kept as plain ints rather than ModifierKeys so table entries can combine them with |, as in ctrl
// | shift.
constexpr int shift = juce::ModifierKeys::shiftModifier;
constexpr int ctrl = juce::ModifierKeys::ctrlModifier;
constexpr int alt = juce::ModifierKeys::altModifier;
} // namespace

// Checks only the pure mapping in shortcutCommandFor, with no editor or focus involved; an
// expected command of 0 means the key maps to no command.
TEST (ShortcutKeys, EachKeyAndItsCaseWithAnyModifier)
{
    const struct
    {
        const char* name;
        juce::KeyPress key;
        int command;
    } cases[] = {
        { "i", letter ('i'), Editor::toggleSettingsCommandId },
        { "I", letter ('I', shift), Editor::toggleSettingsCommandId },
        { "Alt+i", letter ('i', alt), Editor::toggleSettingsCommandId },
        { "a", letter ('a'), Editor::toggleSlotCommandId },
        { "A", letter ('A', shift), Editor::toggleSlotCommandId },
        { "b", letter ('b'), Editor::toggleBypassCommandId },
        { "B", letter ('B', shift), Editor::toggleBypassCommandId },
        { "c", letter ('c'), Editor::copySlotCommandId },
        { "C", letter ('C', shift), Editor::copySlotCommandId },
        { "p", letter ('p'), Editor::togglePresetBrowserCommandId },
        { "P", letter ('P', shift), Editor::togglePresetBrowserCommandId },

        // With Ctrl held a letter arrives as its control character.
        { "Ctrl+I, a tab character", key ('i', ctrl, '\t'), Editor::toggleSettingsCommandId },
        { "Ctrl+A", key ('a', ctrl, 0x01), Editor::toggleSlotCommandId },
        { "Ctrl+B", key ('b', ctrl, 0x02), Editor::toggleBypassCommandId },
        { "Ctrl+C", key ('c', ctrl, 0x03), Editor::copySlotCommandId },
        { "Ctrl+Shift+P", key ('P', ctrl | shift, 0x10), Editor::togglePresetBrowserCommandId },
        { "Ctrl+P, a letter already", key ('p', ctrl, 'p'), Editor::togglePresetBrowserCommandId },
        { "Ctrl+Tab is no letter", key (juce::KeyPress::tabKey, ctrl, '\t'), 0 },
        { "Tab", key (juce::KeyPress::tabKey, 0, '\t'), 0 },
        { "a control character without Ctrl", key ('b', 0, 0x02), 0 },
        { "another letter", letter ('x'), 0 },
        { "Ctrl+X", key ('x', ctrl, 0x18), 0 },
        { "a digit", letter ('1'), 0 },

        { "Shift+Right", key (juce::KeyPress::rightKey, shift), Editor::nextPresetCommandId },
        { "Shift+Left", key (juce::KeyPress::leftKey, shift), Editor::previousPresetCommandId },
        { "Ctrl+Shift+Right", key (juce::KeyPress::rightKey, ctrl | shift), Editor::nextPresetCommandId },
        { "Right", key (juce::KeyPress::rightKey), 0 },
        { "Left", key (juce::KeyPress::leftKey), 0 },
        { "Ctrl+Right", key (juce::KeyPress::rightKey, ctrl), 0 },
        { "Shift+Up", key (juce::KeyPress::upKey, shift), 0 },
    };

    // A failing case is named by its label, since the table mixes many near-identical keys.
    for (const auto& c : cases)
        EXPECT_EQ (Editor::shortcutCommandFor (c.key), c.command) << c.name;
}

using ShortcutsInWindow = EditorTestSupport::PresetSceneTest;

TEST_F (ShortcutsInWindow, EveryKeyDoesItsCommandWhileShortcutsMayAct)
{
    auto p = probe();
    scene->playSine (-20.0f, 32);
    // The editor takes the keyboard focus first: a focused text field elsewhere is one of the
    // states in which no shortcut acts.
    scene->getEditor().grabKeyboardFocus();

    const struct
    {
        const char* name;
        juce::KeyPress key;
        std::function<bool()> done;
    } cases[] = {
        { "i opens the settings",
          letter ('i'),
          [&] { return p.settingsPanel().isVisible() && p.settingsButton().getButtonText() == "-"; } },
        { "I closes them",
          letter ('I', shift),
          [&] { return ! p.settingsPanel().isVisible() && p.settingsButton().getButtonText() == "+"; } },
        { "b bypasses", letter ('b'), [&] { return valueOf (bypassOn) == 1.0f; } },
        { "Ctrl+B engages", key ('b', ctrl, 0x02), [&] { return valueOf (bypassOn) == 0.0f; } },
        { "a makes B live", letter ('a'), [&] { return processor().liveSlot() == 1 && p.slotB().isSelected(); } },
        { "c copies B onto A, which blinks",
          letter ('c'),
          [&] { return p.buttonFlash().getBounds() == p.slotA().getBounds() && p.buttonFlash().repeatsLeft == 2; } },
        { "A makes A live", letter ('A', shift), [&] { return processor().liveSlot() == 0 && p.slotA().isSelected(); } },
        { "p opens the browser", letter ('p'), [&] { return p.presetBrowserBox() != nullptr; } },
        { "P closes it", letter ('P', shift), [&] { return p.presetBrowserBox() == nullptr; } },
        { "Shift+Right steps to the next preset",
          key (juce::KeyPress::rightKey, shift),
          [&] { return activePreset() == "Factory/El Basico"; } },
        { "Shift+Left steps back", key (juce::KeyPress::leftKey, shift), [&] { return activePreset() == "Factory/Default"; } },
    };

    for (const auto& c : cases)
    {
        // pressKey reports whether the editor consumed the key, so true here means the shortcut
        // acted rather than passing on.
        EXPECT_TRUE (p.pressKey (c.key)) << c.name;
        EXPECT_TRUE (c.done()) << c.name;
    }

    // Keys with no command report false, which leaves them free for other handlers.
    EXPECT_FALSE (p.pressKey (key (juce::KeyPress::rightKey))) << "the arrows alone pass on";
    EXPECT_FALSE (p.pressKey (letter ('x')));
}

// Each case blocks the shortcuts one way and presses every shortcut key. It then checks that the
// panels, live slot, bypass and preset all still sit at their defaults, and unblocks.
TEST_F (ShortcutsInWindow, NoKeyActsWhileSwitchedOffTypingOrInADialog)
{
    auto p = probe();
    auto& editor = scene->getEditor();
    juce::TextEditor field;

    const struct
    {
        const char* name;
        std::function<void()> block, unblock;
    } cases[] = {
        { "shortcuts switched off by their button",
          [&]
          {
              p.click (p.shortcutsButton());
              EXPECT_FALSE (processor().uiShortcutsEnabled.load());
              EXPECT_FALSE (p.shortcutsButton().getToggleState());
          },
          [&] { p.click (p.shortcutsButton()); } },
        { "a text field focused",
          [&]
          {
              editor.addAndMakeVisible (field);
              field.grabKeyboardFocus();
          },
          [&] { editor.removeChildComponent (&field); } },
        { "a dialog open", [&] { MrvDialog::showConfirmDialog (&editor, "Delete Preset", "?", "OK", "", nullptr); }, [&] { answer (0); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Focus is taken again before each block, because the text-field case moves it away and
        // removing that field does not give it back.
        editor.grabKeyboardFocus();
        c.block();

        for (const auto& k : { letter ('i'),
                               letter ('a'),
                               letter ('b'),
                               letter ('c'),
                               letter ('p'),
                               key ('b', ctrl, 0x02),
                               key (juce::KeyPress::rightKey, shift) })
            EXPECT_FALSE (p.pressKey (k)) << k.getTextDescription();

        EXPECT_FALSE (p.settingsPanel().isVisible());
        EXPECT_EQ (processor().liveSlot(), 0);
        EXPECT_EQ (valueOf (bypassOn), 0.0f);
        EXPECT_EQ (p.presetBrowserBox(), nullptr);
        EXPECT_EQ (activePreset(), "Factory/Default");

        // After unblocking, b is pressed twice so bypass turns on and off again, leaving it at 0
        // for the next case's check that blocked keys did not bypass.
        c.unblock();
        editor.grabKeyboardFocus();
        EXPECT_TRUE (p.pressKey (letter ('b'))) << "acts again";
        EXPECT_TRUE (p.pressKey (letter ('b')));
    }
}

using PanelsInWindow = EditorTestSupport::PresetSceneTest;

// Each case opens the info panel by clicking the logo and then clicks somewhere else. Whether the
// panel stays open must match whether the global click closer is still registered. The dialog case
// checks that an open dialog keeps the panel from closing.
TEST_F (PanelsInWindow, TheInfoPanelClosesOnceOnAClickOutsideIt)
{
    auto p = probe();
    auto& editor = scene->getEditor();
    const juce::Point<float> logo (80.0f, 32.0f);

    const struct
    {
        const char* name;
        juce::Point<float> at;
        bool dialogOpen;
        bool staysOpen;
    } cases[] = {
        { "on the logo, which toggles it itself", logo, false, false },
        { "inside the panel", { 100.0f, 100.0f }, false, true },
        { "on a knob", { 320.0f, 140.0f }, false, false },
        { "on the window's background, seen by both handlers", { 5.0f, 500.0f }, false, false },
        { "anywhere while a dialog is open", { 5.0f, 500.0f }, true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        clickAt (editor, logo);
        scene->deliverMessages();
        ASSERT_TRUE (p.infoPanel().isVisible());
        EXPECT_TRUE (p.globalCloserRegistered());

        // The dialog opens after the panel, so the second click lands while it is showing.
        if (c.dialogOpen)
            MrvDialog::showConfirmDialog (&editor, "Delete Preset", "?", "OK", "", nullptr);

        clickAt (editor, c.at);
        scene->deliverMessages();
        EXPECT_EQ (p.infoPanel().isVisible(), c.staysOpen);
        EXPECT_EQ (p.globalCloserRegistered(), c.staysOpen);

        // The dialog is answered before the panel is tidied, so the next case starts with no
        // dialog.
        if (c.dialogOpen)
            answer (0);

        // A panel still open is closed here, so the next case's logo click opens it rather than
        // closing it.
        if (p.infoPanel().isVisible())
            p.toggleInfoPanel();
    }

    // None of these clicks may open the settings panel, which has its own button.
    EXPECT_FALSE (p.settingsPanel().isVisible()) << "the settings panel is another matter";
}

// The text editor lives in a desktop window of its own and holds the focus. A click on the
// editor's background must take the focus back and leave shortcuts free to act.
TEST_F (PanelsInWindow, AClickOnTheBackgroundTakesTheKeyboardFocusBack)
{
    auto& editor = scene->getEditor();
    juce::TextEditor elsewhere;
    elsewhere.setBounds (0, 0, 100, 24);
    elsewhere.addToDesktop (0);
    elsewhere.setVisible (true);
    elsewhere.grabKeyboardFocus();
    ASSERT_TRUE (elsewhere.hasKeyboardFocus (false));

    clickAt (editor, { 5.0f, 500.0f });
    EXPECT_TRUE (editor.hasKeyboardFocus (false));
    EXPECT_TRUE (editor.shortcutsMayAct());
}

// Each case clicks one bar button and checks both its effect and that the shared flash overlay now
// sits over it. The cases run in order: the limiter button cycles OFF, SAFE, AGGRO and back to
// OFF, and its parameter follows as 1, 2 and 0.
TEST_F (PanelsInWindow, EveryBarButtonFlashesAndDoesItsPart)
{
    auto p = probe();
    juce::StringArray opened;
    // The web-page opener is replaced by a recorder, so MANUAL and WEBSITE only add their URLs to
    // opened; the list builds up, so the WEBSITE case expects both.
    p.setOpenWebPage ([&opened] (const juce::URL& url) { opened.add (url.toString (false)); });

    // The flash counts as over a button only when it is visible, is a sibling of the button, has
    // the button's exact bounds and peaks at alpha 0.4.
    const auto flashedOver = [&p] (const juce::Component& button)
    {
        const auto& flash = p.buttonFlash();
        return flash.isVisible() && flash.getParentComponent() == button.getParentComponent() && flash.getBounds() == button.getBounds() &&
               flash.peakAlpha == 0.4f;
    };

    // Checks the label and the parameter together, so a label that moved without its parameter
    // fails.
    const auto limiterShows = [&] (const char* text, float index)
    { return p.limiterModeButton().getButtonText() == text && valueOf (limiterButton) == index; };

    const struct
    {
        const char* name;
        juce::Button& button;
        std::function<bool()> done;
    } cases[] = {
        { "+ opens the settings",
          p.settingsButton(),
          [&] { return p.settingsPanel().isVisible() && p.settingsButton().getButtonText() == "-"; } },
        { "the limiter steps to SAFE", p.limiterModeButton(), [&] { return limiterShows ("SAFE", 1.0f); } },
        { "then to AGGRO", p.limiterModeButton(), [&] { return limiterShows ("AGGRO", 2.0f); } },
        { "then to OFF", p.limiterModeButton(), [&] { return limiterShows ("OFF", 0.0f); } },
        { "the channel mode's label follows", p.channelModeButton(), [&] { return p.channelModeButton().getButtonText() == "DUAL MONO"; } },
        { "- closes the settings",
          p.settingsButton(),
          [&] { return ! p.settingsPanel().isVisible() && p.settingsButton().getButtonText() == "+"; } },
        { "SHORTCUTS switches them off",
          p.shortcutsButton(),
          [&] { return ! processor().uiShortcutsEnabled.load() && ! p.shortcutsButton().getToggleState(); } },
        { "and on", p.shortcutsButton(), [&] { return processor().uiShortcutsEnabled.load() && p.shortcutsButton().getToggleState(); } },
        { "MANUAL opens the manual", p.manualButton(), [&] { return opened == juce::StringArray ({ "https://morvane.com/zel/manual" }); } },
        { "WEBSITE opens the home page",
          p.websiteButton(),
          [&] {
              return opened == juce::StringArray ({ "https://morvane.com/zel/manual", "https://morvane.com" });
          } },
        { "> loads the next preset", p.nextPreset(), [&] { return activePreset() == "Factory/El Basico"; } },
        { "< the previous one", p.previousPreset(), [&] { return activePreset() == "Factory/Default"; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // triggerClick posts the click as a message, so the scene's messages must run before the
        // effect can be checked.
        c.button.triggerClick();
        scene->deliverMessages();
        EXPECT_TRUE (c.done());
        EXPECT_TRUE (flashedOver (c.button));
    }

    // The display opens the browser and does not flash; a preset load that
    // turns a parameter button does not flash it either.
    p.buttonFlash().setVisible (false);
    // The flash is hidden first, so a flash visible after this could only come from the display
    // click or the preset load.
    p.presetDisplay().triggerClick();
    scene->deliverMessages();
    EXPECT_NE (p.presetBrowserBox(), nullptr);
    p.loadPresetIntoActiveSlot ("Factory/Rat Parade");
    EXPECT_FALSE (p.buttonFlash().isVisible());
}

// Destroys the editor while the info panel is open and its global click closer is registered, the
// state in which a listener could be left behind.
TEST_F (PanelsInWindow, AClosedEditorLeavesNoMouseListenerBehind)
{
    probe().toggleInfoPanel();
    ASSERT_TRUE (probe().globalCloserRegistered());
    scene.reset();

    // Every window's clicks reach the desktop's mouse listeners: a listener
    // left behind by the editor would be called on freed memory here.
    juce::Component other;
    other.setBounds (0, 0, 50, 50);
    other.addToDesktop (0);
    other.setVisible (true);
    clickAt (other, { 10.0f, 10.0f });
    // No expectation follows: the test fails only if handling this click reaches freed memory.
    deliverPostedMessages();
}
