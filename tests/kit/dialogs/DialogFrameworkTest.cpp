/*
 * Tests how embedded dialogs end and report: through their buttons, keys, a close function called
 * from other threads, and the loss of their owner. DialogProbe opens a confirm or preset name
 * dialog on a SimpleDialogStack. For each callback it records the result, the text, whether it ran
 * on the message thread and how many dialogs were still stacked. Key presses and closes from other
 * threads are posted, so each test runs deliverPostedMessages before checking; button clicks
 * deliver at once. The window tests put the stack on the desktop to check real keyboard focus as
 * dialogs open and close above one another.
 */
#include "ConfirmContent.h"
#include "EmbeddedDialog.h"
#include "EmbeddedDialogHost.h"
#include "KitTestSupport.h"
#include "ShowInWindow.h"
#include "SimpleDialogStack.h"
#include "TextInputContent.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <thread>

using namespace MrvDialog;

namespace
{
/** What one result callback saw. */
struct Delivery
{
    int result = -1;
    juce::String text;
    bool onMessageThread = false;
    // Read inside the callback, so a count of 1 shows the dialog was still stacked when its result
    // arrived.
    size_t dialogsOnStack = 0;
};

/** Opens the two dialogs of the system and records what they deliver. */
struct DialogProbe
{
    explicit DialogProbe (SimpleDialogStack& ownerToUse) : owner (ownerToUse) {}

    void openConfirm()
    {
        showConfirmDialog (&owner,
                           "Delete Preset",
                           "Are you sure you want to permanently delete\n\"Kick Tight\"?",
                           "Delete",
                           "Cancel",
                           [this] (int result) { record (result, {}); });
    }

    void openPresetName()
    {
        showPresetNameDialog (&owner,
                              "Save Preset",
                              "Enter a name for the new preset",
                              "My Preset",
                              [this] (int result, const juce::String& text) { record (result, text); });
    }

    void record (int result, const juce::String& text)
    {
        // isThisTheMessageThread is asked inside the callback, so a delivery on a worker thread
        // would record false.
        deliveries.push_back ({ result, text, juce::MessageManager::getInstance()->isThisTheMessageThread(), owner.size() });
    }

    // Each of these assumes the top dialog is an embedded host holding the named content type.
    EmbeddedDialogHost& host() { return *dynamic_cast<EmbeddedDialogHost*> (owner.topDialog()); }
    ConfirmContent& confirm() { return *dynamic_cast<ConfirmContent*> (host().content.get()); }
    PresetNameContent& presetName() { return *dynamic_cast<PresetNameContent*> (host().content.get()); }

    SimpleDialogStack& owner;
    std::vector<Delivery> deliveries;
};

/** Offers a key to a component and then to its parents, as the window does. */
bool pressKey (juce::Component& target, const juce::KeyPress& key)
{
    // Stops at the first component that consumes the key and reports whether any did.
    for (auto* c = &target; c != nullptr; c = c->getParentComponent())
        if (c->keyPressed (key))
            return true;

    return false;
}

void click (BarButton& button, int clicks = 1)
{
    const juce::Point<float> centre { 10.0f, 10.0f };
    // A press and release at the same point. The click count is passed to both, so a
    // double-click's second press can be sent.
    button.mouseDown (mouseEventFor (button, centre, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), clicks, centre));
    button.mouseUp (mouseEventFor (button, centre, {}, clicks, centre));
}

/** Calls a dialog's close function from a thread of its own. */
void closeFromAnotherThread (const CloseFunction& close, int result)
{
    // join returns only after close has run on the worker, so whatever it posted is waiting when
    // the test pumps messages.
    std::thread closer ([close, result] { close (result); });
    closer.join();
}

const juce::KeyPress escapeKey (juce::KeyPress::escapeKey);
const juce::KeyPress returnKey (juce::KeyPress::returnKey);
} // namespace

TEST (DialogFramework, EveryWayToEndADialogDeliversOnceOnTheMessageThreadBeforeRemoval)
{
    struct Case
    {
        const char* name;
        bool presetName;
        std::function<void (DialogProbe&)> end;
        int expected;
    };

    const Case cases[] = {
        { "OK button", false, [] (DialogProbe& p) { click (p.confirm().okButton); }, 1 },
        { "cancel button", false, [] (DialogProbe& p) { click (p.confirm().cancelButton); }, 0 },
        { "Return", false, [] (DialogProbe& p) { pressKey (p.host(), returnKey); }, 1 },
        { "Ctrl+Return",
          false,
          [] (DialogProbe& p) { pressKey (p.host(), juce::KeyPress (juce::KeyPress::returnKey, juce::ModifierKeys::ctrlModifier, 0)); },
          1 },
        { "Escape", false, [] (DialogProbe& p) { pressKey (p.host(), escapeKey); }, 0 },
        { "double click on OK",
          false,
          [] (DialogProbe& p)
          {
              click (p.confirm().okButton, 1);
              click (p.confirm().okButton, 2);
          },
          1 },
        { "OK, then Escape before the dialog is gone",
          false,
          [] (DialogProbe& p)
          {
              // The first way of ending wins, and the Escape that follows adds no second delivery.
              click (p.confirm().okButton);
              pressKey (p.host(), escapeKey);
          },
          1 },
        { "Escape, then OK before the posted close arrives",
          false,
          [] (DialogProbe& p)
          {
              // Escape only posts its close, so the click that follows delivers first, and its
              // result of 1 is the one reported.
              pressKey (p.host(), escapeKey);
              click (p.confirm().okButton);
          },
          1 },
        { "close from another thread", false, [] (DialogProbe& p) { closeFromAnotherThread (p.host().onClose, 0); }, 0 },
        { "SAVE button", true, [] (DialogProbe& p) { click (p.presetName().confirmButton); }, 1 },
        { "CANCEL button", true, [] (DialogProbe& p) { click (p.presetName().cancelButton); }, 0 },
        { "Return in the text field", true, [] (DialogProbe& p) { pressKey (p.presetName().textEditor, returnKey); }, 1 },
        { "Shift+Return in the text field",
          true,
          [] (DialogProbe& p)
          { pressKey (p.presetName().textEditor, juce::KeyPress (juce::KeyPress::returnKey, juce::ModifierKeys::shiftModifier, 0)); },
          1 },
        { "Escape at the host", true, [] (DialogProbe& p) { pressKey (p.host(), escapeKey); }, 0 },
        { "close from another thread", true, [] (DialogProbe& p) { closeFromAnotherThread (p.host().onClose, 1); }, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.presetName ? "preset name: " : "confirm: ") + c.name);
        SimpleDialogStack owner;
        DialogProbe probe (owner);

        if (c.presetName)
        {
            probe.openPresetName();
            // Typing replaces the preselected initial text.
            probe.presetName().textEditor.insertTextAtCaret ("Kick Tight");
        }
        else
        {
            probe.openConfirm();
        }

        ASSERT_EQ (owner.size(), 1u);
        c.end (probe);
        // Runs the posted closes and removals.
        deliverPostedMessages();

        ASSERT_EQ (probe.deliveries.size(), 1u);
        const auto& delivery = probe.deliveries.front();
        EXPECT_EQ (delivery.result, c.expected);
        EXPECT_TRUE (delivery.onMessageThread);
        EXPECT_EQ (delivery.dialogsOnStack, 1u) << "the result comes before the dialog leaves the stack";
        // The preset name dialog reports the field's text with every result, cancel included.
        EXPECT_EQ (delivery.text, c.presetName ? "Kick Tight" : "");
        EXPECT_EQ (owner.size(), 0u);
        // The host is gone from both the stack and the component tree.
        EXPECT_EQ (owner.getNumChildComponents(), 0);
    }
}

TEST (DialogFramework, RacingClosesFromTwoThreadsDeliverOnce)
{
    SimpleDialogStack owner;
    DialogProbe probe (owner);
    probe.openConfirm();
    const auto close = probe.host().onClose;

    // Two workers and the message thread all call close. Only one delivery may result, and it must
    // come on the message thread.
    std::thread first ([close] { close (1); });
    std::thread second ([close] { close (0); });
    first.join();
    second.join();
    close (1);
    deliverPostedMessages();

    ASSERT_EQ (probe.deliveries.size(), 1u);
    EXPECT_TRUE (probe.deliveries.front().onMessageThread);
    EXPECT_EQ (owner.size(), 0u);
}

TEST (DialogFramework, ADialogGoneWithItsOwnerReportsNothing)
{
    struct Case
    {
        const char* name;
        std::function<void (DialogProbe&)> beforeOwnerIsDeleted;
        size_t deliveries;
    };

    const Case cases[] = {
        { "dialog open", [] (DialogProbe&) {}, 0 },
        { "Escape posted", [] (DialogProbe& p) { pressKey (p.host(), escapeKey); }, 0 },
        { "Return posted", [] (DialogProbe& p) { pressKey (p.host(), returnKey); }, 0 },
        { "close posted from another thread", [] (DialogProbe& p) { closeFromAnotherThread (p.host().onClose, 1); }, 0 },
        // Delivered at once; the removal posted after it finds the owner gone.
        { "OK clicked", [] (DialogProbe& p) { click (p.confirm().okButton); }, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto owner = std::make_unique<SimpleDialogStack>();
        DialogProbe probe (*owner);
        probe.openConfirm();
        c.beforeOwnerIsDeleted (probe);
        const auto deliveredBefore = probe.deliveries.size();
        // Deleting the owner before pumping leaves the posted closes with no dialog to report
        // from.
        owner.reset();
        deliverPostedMessages();

        EXPECT_EQ (probe.deliveries.size(), c.deliveries);
        // Equal counts before and after show that nothing was delivered once the owner was
        // deleted.
        EXPECT_EQ (deliveredBefore, c.deliveries);
    }
}

TEST (DialogFramework, DialogsThatCannotBeShownNeverCallBack)
{
    int calls = 0;
    const auto callback = [&calls] (int) { ++calls; };

    SimpleDialogStack owner;
    // Dialogs shown from a worker thread are not created.
    std::thread background (
        [&]
        {
            showConfirmDialog (&owner, "Title", "From a worker", "OK", "", callback);
            showPresetNameDialog (&owner, "Title", "From a worker", "Name", [&calls] (int, const juce::String&) { ++calls; });
        });
    background.join();

    juce::Component notAStack;
    // An owner that is not a stack, a null owner and null content are all refused as well.
    showConfirmDialog (&notAStack, "Title", "No stack", "OK", "Cancel", callback);
    showConfirmDialog (nullptr, "Title", "No owner", "OK", "Cancel", callback);
    showEmbeddedDialog (&owner, nullptr, wireConfirmDialog, [&calls] (MrvModalContent*, int) { ++calls; });
    deliverPostedMessages();

    EXPECT_EQ (owner.getNumChildComponents(), 0);
    EXPECT_EQ (notAStack.getNumChildComponents(), 0);
    EXPECT_EQ (calls, 0);
}

TEST (DialogsInWindow, AResultCallbackMayOpenTheNextDialog)
{
    SimpleDialogStack owner;
    showInWindow (owner);
    int overwriteAnswer = -1;

    showPresetNameDialog (&owner,
                          "Save Preset",
                          "Enter a name for the new preset",
                          "Kick Tight",
                          [&] (int, const juce::String& name)
                          {
                              // This runs while the name dialog is still stacked, so the question
                              // is pushed on top of it.
                              showConfirmDialog (&owner,
                                                 "Overwrite Preset",
                                                 "\"" + name + "\" already exists. Overwrite it?",
                                                 "OVERWRITE",
                                                 "CANCEL",
                                                 [&] (int result) { overwriteAnswer = result; });
                          });

    auto* nameHost = dynamic_cast<EmbeddedDialogHost*> (owner.topDialog());
    click (dynamic_cast<PresetNameContent&> (*nameHost->content).confirmButton);
    deliverPostedMessages();

    // The question was pushed above the name dialog, which then left from beneath it.
    ASSERT_EQ (owner.size(), 1u);
    auto* question = dynamic_cast<EmbeddedDialogHost*> (owner.topDialog());
    ASSERT_NE (question, nullptr);
    auto* confirm = dynamic_cast<ConfirmContent*> (question->content.get());
    ASSERT_NE (confirm, nullptr);
    EXPECT_EQ (confirm->messageLabel.getText(), "\"Kick Tight\" already exists. Overwrite it?");
    // The question covers the whole owner and takes keyboard focus.
    EXPECT_EQ (question->getBounds(), owner.getLocalBounds());
    EXPECT_TRUE (question->hasKeyboardFocus (true));

    pressKey (*question, returnKey);
    deliverPostedMessages();
    // Return at the host confirms with 1, and the stack is then empty.
    EXPECT_EQ (overwriteAnswer, 1);
    EXPECT_EQ (owner.size(), 0u);
}

TEST (DialogsInWindow, TheTextFieldKeepsTheFocusAndItsOutlineAcrossRestacks)
{
    SimpleDialogStack owner;
    showInWindow (owner);
    DialogProbe probe (owner);
    probe.openPresetName();

    auto& nameHost = probe.host();
    auto& field = probe.presetName().textEditor;
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &field);
    // The nine characters of the initial text start fully selected.
    EXPECT_EQ (field.getHighlightedRegion(), juce::Range<int> (0, 9));

    // Focused, the field is outlined in white on its dark fill; the host dims what lies below.
    const auto area = nameHost.getLocalArea (&field, field.getLocalBounds());
    // Sample points on the field's top edge and inside its fill, in host coordinates.
    const auto topEdge = juce::Point<int> (area.getCentreX(), area.getY());
    const auto inside = area.getCentre().translated (-150, 0);
    auto image = renderComponent (nameHost);
    EXPECT_EQ (image.getPixelAt (topEdge.x, topEdge.y), juce::Colours::white);
    EXPECT_EQ (image.getPixelAt (inside.x, inside.y), juce::Colour (0xff2d2d2d));
    EXPECT_EQ (image.getPixelAt (4, 4), juce::Colour (0x80000000));

    // What the owner does after a flash, a layer change or a closed dialog above.
    owner.placeTopDialog();
    nameHost.toFront (true);
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &field);
    EXPECT_EQ (field.getHighlightedRegion(), juce::Range<int> (0, 9));

    probe.openConfirm();
    // A dialog opened above takes the focus, and the field below loses its outline.
    EXPECT_TRUE (probe.host().hasKeyboardFocus (false));
    EXPECT_EQ (renderComponent (nameHost).getPixelAt (topEdge.x, topEdge.y), juce::Colour (0xff2d2d2d)) << "no outline without focus";
    click (probe.confirm().cancelButton);
    deliverPostedMessages();
    // Closing the upper dialog gives the focus back to the field.
    ASSERT_EQ (owner.topDialog(), &nameHost);
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &field);

    // Escape in the text field only clears its selection; the dialog stays.
    EXPECT_TRUE (pressKey (field, escapeKey));
    deliverPostedMessages();
    EXPECT_EQ (owner.size(), 1u);
    EXPECT_EQ (probe.deliveries.size(), 1u); // the confirm dialog's cancel
    EXPECT_TRUE (field.getHighlightedRegion().isEmpty());

    // Typed letters go into the field, never past it.
    EXPECT_TRUE (pressKey (field, juce::KeyPress ('a', {}, 'a')));
    // With the selection cleared the caret stays at the end, so the letter is appended.
    EXPECT_EQ (field.getText(), "My Preseta");
}

TEST (DialogFramework, TheHostCentresItsContentAndPassesOtherKeysOn)
{
    SimpleDialogStack owner;
    int results = 0;
    // No wiring function is given, and the content has no size of its own. The centred bounds put
    // 16 and 72 px, half the host's spare width and height, around it.
    showEmbeddedDialog (&owner, std::make_unique<MrvModalContent>(), nullptr, [&results] (MrvModalContent*, int) { ++results; });
    auto& host = dynamic_cast<EmbeddedDialogHost&> (*owner.topDialog());

    // A content without a size is shown at 480 x 384.
    EXPECT_EQ (host.content->getBounds(), juce::Rectangle<int> (16, 72, 480, 384));
    // Keys the host does not handle return false, so they can reach its parents.
    EXPECT_FALSE (pressKey (host, juce::KeyPress ('b', {}, 'b')));
    EXPECT_FALSE (pressKey (host, juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0)));

    // Without wiring, Escape and Return still end it.
    pressKey (host, returnKey);
    deliverPostedMessages();
    // Return ends the unwired dialog through the result callback, once, and removes it.
    EXPECT_EQ (results, 1);
    EXPECT_EQ (owner.size(), 0u);
}
