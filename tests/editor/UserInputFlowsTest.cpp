/*
 * Drives the preset browser, the slot state menu and the preset dialogs with real input sent
 * through the window's peer, and checks that each call-out is dismissed, deleted and can be opened
 * again. The fixture opens a call-out by a click and ends it by a key or a click. It then runs the
 * message loop until a SafePointer to the box turns null, because deletion happens on the message
 * thread after the box is dismissed. Browser rows are found in the visible row list and clicked at
 * their centre on screen. A click that closes the browser arms a reopen guard, which has to be
 * waited out before the next opening click.
 */
#include "ConfirmContent.h"
#include "EditorTestSupport.h"
#include "StateClipboard.h"
#include "TextInputContent.h"
#include "UserInput.h"
#include "processor/ParameterIds.h"

#include <gtest/gtest.h>

using UserInput::clickAt;
using UserInput::clickOn;
using UserInput::pressKey;

namespace
{
/** The call-outs of the preset bar and the slot buttons, ended the ways a
    user ends them: the key or click goes through the window's peer, the
    modal manager dismisses the box, and the message loop runs until the
    framework has deleted it. */
class UserFlowsInWindow : public EditorTestSupport::PresetSceneTest
{
public:
    // With the pointer far outside the window no button stays hovered, so expectBarReleased can
    // require every highlight to reach zero.
    UserFlowsInWindow()
    {
        // The pointer away from the window, so every highlight must fade.
        juce::Desktop::setMousePosition ({ 2000, 2000 });
    }

    /** Runs the message loop until the framework has deleted the box (with
        the modal callback that owns it), for at most two seconds. */
    static bool deliverUntilDeleted (const juce::Component::SafePointer<juce::Component>& box)
    {
        // 100 rounds of up to 20 ms each make the two-second limit, and the loop stops as soon as
        // the pointer turns null.
        for (int i = 0; i < 100 && box != nullptr; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

        return box == nullptr;
    }

    // The editor is the top-level component whose peer receives the input.
    juce::Component& window() { return scene->getEditor(); }

    /** Waits out the reopen guard that a click closing the browser arms. */
    void waitForReopenGuard()
    {
        // Up to 50 rounds of 20 ms, about one second, and it returns without failing if the guard
        // is still on.
        for (int i = 0; i < 50 && probe().isPresetBrowserReopenBlocked (juce::Time::getMillisecondCounter()); ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    juce::CallOutBox* openBrowserByClick()
    {
        // The click goes through the peer, and the delivered messages let the box be created
        // before it is read back.
        clickOn (probe().presetDisplay());
        scene->deliverMessages();
        return probe().presetBrowserBox();
    }

    /** A click on the first visible browser row of this kind, or with this text. */
    void clickBrowserRow (std::function<bool (const PresetBrowserRow&)> matches)
    {
        auto* browser = probe().presetBrowser();
        ASSERT_NE (browser, nullptr);
        const auto& rows = browser->getVisibleRows();
        // Only the first matching row is used, and its position in the visible rows serves as the
        // list's row number.
        const auto found = std::find_if (rows.begin(), rows.end(), matches);
        ASSERT_NE (found, rows.end());
        auto& list = browser->getList();
        const auto row = (int) std::distance (rows.begin(), found);
        // Scrolling comes first so that the row is on screen. getRowPosition with true gives its
        // place relative to the list, which is then mapped into window coordinates for the click.
        list.scrollToEnsureRowIsOnscreen (row);
        clickAt (window(), window().getLocalPoint (&list, list.getRowPosition (row, true).getCentre()).toFloat());
    }

    void typeText (const juce::String& text)
    {
        // Each character is sent as its own key press, used both as the key code and as the text
        // character.
        for (auto c : text)
            pressKey (window(), juce::KeyPress ((int) c, {}, c));
    }

    juce::CallOutBox* openStateMenuByRightClick()
    {
        // A right-button click on A, delivered through the peer, opens the state menu.
        clickOn (probe().slotA(), juce::ModifierKeys::rightButtonModifier);
        scene->deliverMessages();
        return probe().stateMenuBox();
    }

    void expectBarReleased()
    {
        // Advancing the hover to a second later must bring each highlight to zero, since the
        // pointer sits outside the window.
        const auto later = juce::Time::getMillisecondCounter() + 1000;

        for (auto* button : { &probe().previousPreset(), &probe().presetDisplay(), &probe().nextPreset() })
        {
            SCOPED_TRACE (button->getButtonText());
            // menuHoverLock is set on the display while the browser is open, and it must be
            // cleared on all three buttons.
            EXPECT_FALSE ((bool) button->getProperties()["menuHoverLock"]);
            button->advanceHover (later);
            EXPECT_EQ (button->getHoverAmount(), 0.0f) << "the highlight fades";
        }
    }

    // Where the pedal shows nothing but its background.
    const juce::Point<float> background { 5.0f, 500.0f };
};

/** One way of ending a call-out. */
struct Ending
{
    const char* name;
    // The action gets the fixture, for its probe and background point, and the window that the
    // input goes to.
    std::function<void (UserFlowsInWindow&, juce::Component& window)> act;
};
} // namespace

// After each ending the browser must be deleted, the bar released, and a click on the display must
// open the browser again, which Escape then closes before the next case.
TEST_F (UserFlowsInWindow, ThePresetBrowserClosesAndOpensAgain)
{
    // A short browser: the factory folder folded.
    probe().expandedFolders()["Factory"] = false;

    const Ending endings[] = {
        { "Escape", [] (auto&, auto& w) { pressKey (w, juce::KeyPress (juce::KeyPress::escapeKey)); } },
        { "a click on the pedal's background", [] (auto& t, auto& w) { clickAt (w, t.background); } },
        { "a click on B", [] (auto& t, auto&) { clickOn (t.probe().slotB()); } },
        { "a click below a short browser",
          [] (auto&, auto& w) {
              // y 300 lies below the browser, whose bottom is asserted to be above it.
              clickAt (w, { 250.0f, 300.0f });
          } },
        { "a second click on the display", [] (auto& t, auto&) { clickOn (t.probe().presetDisplay()); } },
        { "the P key", [] (auto&, auto& w) { pressKey (w, juce::KeyPress ('p', {}, 'p')); } },
    };

    for (const auto& ending : endings)
    {
        SCOPED_TRACE (ending.name);
        const juce::Component::SafePointer<juce::Component> box (openBrowserByClick());
        ASSERT_NE (box, nullptr);
        ASSERT_LT (box->getBottom(), 300) << "short enough to click below it";
        // The display holds its hover lock while the browser is open.
        ASSERT_TRUE ((bool) probe().presetDisplay().getProperties()["menuHoverLock"]);

        ending.act (*this, window());
        ASSERT_TRUE (deliverUntilDeleted (box));
        EXPECT_EQ (probe().presetBrowserBox(), nullptr);
        expectBarReleased();

        // Without this wait, the reopening click could be blocked by the guard and the box pointer
        // would come back null.
        waitForReopenGuard();
        const juce::Component::SafePointer<juce::Component> again (openBrowserByClick());
        ASSERT_NE (again, nullptr) << "the next click on the display opens it again";
        pressKey (window(), juce::KeyPress (juce::KeyPress::escapeKey));
        ASSERT_TRUE (deliverUntilDeleted (again));
    }
}

// The same pattern for the state menu opened by a right-click on A. A click on the display ends
// the menu and may also open the browser.
TEST_F (UserFlowsInWindow, TheStateMenuClosesAndOpensAgain)
{
    const Ending endings[] = {
        { "Escape", [] (auto&, auto& w) { pressKey (w, juce::KeyPress (juce::KeyPress::escapeKey)); } },
        { "a click on the pedal's background", [] (auto& t, auto& w) { clickAt (w, t.background); } },
        { "a click on the preset display", [] (auto& t, auto&) { clickOn (t.probe().presetDisplay()); } },
    };

    for (const auto& ending : endings)
    {
        SCOPED_TRACE (ending.name);
        const juce::Component::SafePointer<juce::Component> box (openStateMenuByRightClick());
        ASSERT_NE (box, nullptr);

        ending.act (*this, window());
        ASSERT_TRUE (deliverUntilDeleted (box));
        EXPECT_EQ (probe().stateMenuBox(), nullptr);

        // The framework hands on the click that ended the menu: on the display it opens the browser.
        if (const juce::Component::SafePointer<juce::Component> browser (probe().presetBrowserBox()); browser != nullptr)
        {
            // Any browser that the handed-on click opened is closed, so the next right-click
            // starts with no call-out open.
            pressKey (window(), juce::KeyPress (juce::KeyPress::escapeKey));
            ASSERT_TRUE (deliverUntilDeleted (browser));
        }

        const juce::Component::SafePointer<juce::Component> again (openStateMenuByRightClick());
        ASSERT_NE (again, nullptr) << "the next right-click opens it again";
        pressKey (window(), juce::KeyPress (juce::KeyPress::escapeKey));
        ASSERT_TRUE (deliverUntilDeleted (again));
    }
}

// The scene, and with it the editor, is destroyed right after the ending input and before any
// message runs. The box must still be deleted within the time limit.
TEST_F (UserFlowsInWindow, TheEditorClosedRightAfterTheCallOutIsEnded)
{
    const struct
    {
        const char* name;
        bool stateMenu;
        bool escape;
    } cases[] = {
        { "the browser, by Escape", false, true },
        { "the browser, by a click outside", false, false },
        { "the state menu, by Escape", true, true },
        { "the state menu, by a click outside", true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        // The previous case reset the scene, so every case after the first makes a new one.
        if (scene == nullptr)
            scene = std::make_unique<EditorScene>();

        const juce::Component::SafePointer<juce::Component> box (c.stateMenu ? openStateMenuByRightClick() : openBrowserByClick());
        ASSERT_NE (box, nullptr);

        if (c.escape)
            pressKey (window(), juce::KeyPress (juce::KeyPress::escapeKey));
        else
            clickAt (window(), background);

        // Destroyed before the dismissal has been processed, so deleting the box must still work
        // with the editor gone.
        scene.reset();
        EXPECT_TRUE (deliverUntilDeleted (box));
    }
}

// A preset row loads its preset, "Save Preset" with typed text saves a user file, and "Delete
// Current Preset" is refused by Escape and carried out by the dialog's OK button.
TEST_F (UserFlowsInWindow, PresetFlowsRunOnClicksAndKeys)
{
    using Kind = PresetBrowserRowKind;
    // Each of these makers captures its argument by value and returns a predicate for
    // clickBrowserRow.
    const auto presetNamed = [] (const char* text) { return [text] (const PresetBrowserRow& row) { return row.text == text; }; };
    const auto rowOfKind = [] (Kind kind) { return [kind] (const PresetBrowserRow& row) { return row.kind == kind; }; };

    // A preset row loads it and takes the browser away.
    juce::Component::SafePointer<juce::Component> box (openBrowserByClick());
    clickBrowserRow (presetNamed ("Rat Parade"));
    ASSERT_TRUE (deliverUntilDeleted (box));
    EXPECT_EQ (activePreset(), "Factory/Rat Parade");
    expectBarReleased();

    // "Save Preset", a name typed over the offered one, Return.
    box = openBrowserByClick();
    clickBrowserRow (rowOfKind (Kind::savePreset));
    ASSERT_TRUE (deliverUntilDeleted (box));
    // The save dialog must be the top content once the browser has been deleted.
    ASSERT_NE (dynamic_cast<MrvDialog::TextInputContent*> (topContent()), nullptr);
    typeText ("Typed Name");
    pressKey (window(), juce::KeyPress (juce::KeyPress::returnKey));
    scene->deliverMessages();
    EXPECT_EQ (probe().dialogCount(), 0);
    // The typed name becomes "Typed Name.mrv" in the user folder and the active preset "User/Typed
    // Name".
    const auto saved = library().getUserFolder().getChildFile ("Typed Name.mrv");
    EXPECT_TRUE (saved.existsAsFile());
    EXPECT_EQ (activePreset(), "User/Typed Name");

    // "Delete Current Preset": Escape keeps the file, the "Delete" button removes it.
    for (const auto confirm : { false, true })
    {
        SCOPED_TRACE (confirm ? "Delete" : "Escape");
        // Every pass reopens the browser, so the guard armed by the last closing click is waited
        // out first.
        waitForReopenGuard();
        box = openBrowserByClick();
        clickBrowserRow (rowOfKind (Kind::deleteCurrentPreset));
        ASSERT_TRUE (deliverUntilDeleted (box));
        auto* question = dynamic_cast<MrvDialog::ConfirmContent*> (topContent());
        ASSERT_NE (question, nullptr);

        if (confirm)
            clickOn (question->okButton);
        else
            pressKey (window(), juce::KeyPress (juce::KeyPress::escapeKey));

        scene->deliverMessages();
        EXPECT_EQ (probe().dialogCount(), 0);
        // Escape keeps both the file and the active preset, while OK deletes the file and falls
        // back to "Factory/Default".
        EXPECT_EQ (saved.existsAsFile(), ! confirm);
        EXPECT_EQ (activePreset(), confirm ? "Factory/Default" : "User/Typed Name");
    }
}

// Drive is set to 30 so the reset has something to undo. Clicking the reset row must close the
// menu and make the slot's button flash.
TEST_F (UserFlowsInWindow, AStateMenuRowDoesItsActionAndTakesTheMenuAway)
{
    scene->setParameter (ParameterIds::zelDriveDb, 30.0f);
    const juce::Component::SafePointer<juce::Component> box (openStateMenuByRightClick());
    auto* menu = probe().stateMenu();
    ASSERT_NE (menu, nullptr);

    clickOn (menu->resetRow);
    ASSERT_TRUE (deliverUntilDeleted (box));
    EXPECT_EQ (probe().stateMenuBox(), nullptr);
    auto* drive = processor().valueTreeState.getParameter (ParameterIds::zelDriveDb);
    // The comparison uses normalised values, so there is no conversion to dB.
    EXPECT_FLOAT_EQ (drive->getValue(), drive->getDefaultValue());
    EXPECT_TRUE (probe().buttonFlash().isVisible()) << "the slot's button flashes";
}
