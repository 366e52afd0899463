/*
 * Tests the editor's stack of embedded dialogs. The helpers open a preset-name dialog or a confirm
 * question through the dialog functions and reach each one's content through its
 * EmbeddedDialogHost wrapper. Position in the stack is read from the editor's child order. The
 * tests check that bounds, front placement and focus pass to the top dialog and back when it
 * closes, and that the focus comes back after the window regains it. They also check that
 * shortcuts are blocked while a dialog or text field is up, and that deleting the editor, on or
 * off the message thread, fires no dialog callback.
 */
#include "ConfirmContent.h"
#include "EditorScene.h"
#include "EditorTestSupport.h"
#include "EmbeddedDialog.h"
#include "EmbeddedDialogHost.h"
#include "TextInputContent.h"
#include "UserInput.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <thread>

using namespace MrvDialog;

namespace
{
// dynamic_cast gives null for any component that is not a dialog host, so contentOf must only be
// given a dialog taken from the probe.
EmbeddedDialogHost* hostOf (juce::Component* dialog) { return dynamic_cast<EmbeddedDialogHost*> (dialog); }

template <typename ContentType>
ContentType& contentOf (juce::Component* dialog)
{
    // The reference form of dynamic_cast throws std::bad_cast when the content is of another type,
    // which fails the test instead of reading the wrong object.
    return dynamic_cast<ContentType&> (*hostOf (dialog)->content);
}

// The optional counter is raised each time the callback runs; the teardown test passes one to
// prove that no callback fires.
void openNameDialog (EditorScene& scene, int* calls = nullptr)
{
    showPresetNameDialog (&scene.getEditor(),
                          "Save Preset",
                          "Enter a name for the new preset",
                          "Kick Tight",
                          [calls] (int, const juce::String&)
                          {
                              if (calls != nullptr)
                                  ++*calls;
                          });
}

void openQuestion (EditorScene& scene, int* calls = nullptr)
{
    showConfirmDialog (&scene.getEditor(),
                       "Overwrite Preset",
                       "\"Kick Tight\" already exists. Overwrite it?",
                       "OVERWRITE",
                       "CANCEL",
                       [calls] (int)
                       {
                           if (calls != nullptr)
                               ++*calls;
                       });
}

// JUCE paints children in index order, so the last child is on top: with 21 children, only index
// 20 counts as frontmost.
bool isFrontmost (juce::Component& editor, juce::Component* child)
{
    return editor.getIndexOfChildComponent (child) == editor.getNumChildComponents() - 1;
}

/** A dialog content that reports where it was deleted. */
struct RecordingContent : MrvModalContent
{
    // The referenced atomic belongs to the test and must outlive this content; it stays 0 until
    // the destructor runs.
    explicit RecordingContent (std::atomic<int>& whereToRecord) : deletedOn (whereToRecord) {}
    // Records 1 when deleted on the message thread and 2 on any other thread.
    ~RecordingContent() override { deletedOn = juce::MessageManager::getInstance()->isThisTheMessageThread() ? 1 : 2; }

    std::atomic<int>& deletedOn;
};
} // namespace

using DialogStackInWindow = EditorTestSupport::CallOutTest;
using EditorTeardownInWindow = EditorTestSupport::CallOutTest;

TEST_F (DialogStackInWindow, OnlyTheTopDialogIsPlacedInFrontAndFocused)
{
    EditorScene scene;
    auto& editor = scene.getEditor();
    auto probe = scene.probe();

    openNameDialog (scene);
    auto* nameDialog = probe.topDialog();
    auto& field = contentOf<PresetNameContent> (nameDialog).textEditor;
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &field);

    // A second dialog covers the window and takes the focus.
    openQuestion (scene);
    auto* question = probe.topDialog();
    EXPECT_EQ (probe.dialogCount(), 2);
    EXPECT_NE (question, nameDialog);
    // Each dialog is sized to the editor's whole local area, so it covers every control below it.
    EXPECT_EQ (question->getBounds(), editor.getLocalBounds());
    EXPECT_TRUE (isFrontmost (editor, question));
    EXPECT_TRUE (question->hasKeyboardFocus (true));

    // Closed, it hands bounds, front and focus back, the text field's included.
    contentOf<ConfirmContent> (question).cancelButton.triggerClick();
    // Counts are checked only after posted messages are delivered, so closing may finish
    // asynchronously.
    scene.deliverMessages();
    EXPECT_EQ (probe.dialogCount(), 1);
    EXPECT_EQ (probe.topDialog(), nameDialog);
    EXPECT_EQ (nameDialog->getBounds(), editor.getLocalBounds());
    EXPECT_TRUE (isFrontmost (editor, nameDialog));
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &field);

    // Nothing the editor shows later covers the dialog or takes the focus from its field.
    probe.flashButton (probe.slotB(), 0.4f);
    probe.openStateMenu (1);
    EXPECT_TRUE (isFrontmost (editor, nameDialog));
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &field);
    probe.closeStateMenu();

    // Removing the bottom dialog leaves the top one where it is.
    openQuestion (scene);
    question = probe.topDialog();
    // The bottom dialog is removed while the question stays on top, so the top dialog keeps its
    // place and focus.
    editor.removeEmbeddedDialog (nameDialog);
    EXPECT_EQ (probe.dialogCount(), 1);
    EXPECT_EQ (probe.topDialog(), question);
    EXPECT_TRUE (isFrontmost (editor, question));
    EXPECT_TRUE (question->hasKeyboardFocus (true));

    // Anything that is not on the stack is left alone.
    juce::Component stranger;
    // A component that was never pushed, and null, must both be ignored without changing the
    // count.
    editor.removeEmbeddedDialog (&stranger);
    editor.removeEmbeddedDialog (nullptr);
    EXPECT_EQ (probe.dialogCount(), 1);
}

TEST_F (DialogStackInWindow, TheWindowRegainingTheFocusGivesItToTheTopDialog)
{
    // The window loses the focus while the question is up, the question is
    // answered, and the focus comes back after (the X server's focus events
    // may trail the click): the name field must have it, not the pedal.
    EditorScene scene;
    auto probe = scene.probe();
    auto* peer = scene.getEditor().getPeer();
    ASSERT_NE (peer, nullptr);

    openNameDialog (scene);
    auto& field = contentOf<PresetNameContent> (probe.topDialog()).textEditor;
    openQuestion (scene);
    scene.deliverMessages();

    // The peer calls stand in for the window manager's focus-out and focus-in events; here
    // focus-in comes only after the question is closed.
    peer->handleFocusLoss();
    UserInput::clickOn (contentOf<ConfirmContent> (probe.topDialog()).cancelButton);
    scene.deliverMessages();
    ASSERT_EQ (probe.dialogCount(), 1);

    peer->handleFocusGain();
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &field);

    // With no dialog open the pedal takes it, so its shortcuts work.
    UserInput::clickOn (contentOf<PresetNameContent> (probe.topDialog()).cancelButton);
    scene.deliverMessages();
    ASSERT_EQ (probe.dialogCount(), 0);
    peer->handleFocusLoss();
    peer->handleFocusGain();
    // With the stack empty, regaining the window focus gives it to the editor itself.
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), &scene.getEditor());
}

TEST_F (DialogStackInWindow, ShortcutsDoNothingWhileADialogIsOpenOrATextFieldHasFocus)
{
    EditorScene scene;
    auto& editor = scene.getEditor();
    // The field is declared outside the loop so it lives through every case; removing it when it
    // was never added does nothing.
    juce::TextEditor field;

    const struct
    {
        const char* name;
        std::function<void()> prepare;
        bool mayAct;
    } cases[] = {
        { "nothing open", [] {}, true },
        { "shortcuts switched off", [&] { scene.getProcessor().uiShortcutsEnabled = false; }, false },
        { "a question open", [&] { openQuestion (scene); }, false },
        { "the name dialog open", [&] { openNameDialog (scene); }, false },
        { "a text field focused",
          [&]
          {
              editor.addAndMakeVisible (field);
              field.grabKeyboardFocus();
          },
          false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Shortcuts are switched back on and the editor refocused before each case, so one case's
        // setup cannot leak into the next.
        scene.getProcessor().uiShortcutsEnabled = true;
        editor.grabKeyboardFocus();
        c.prepare();
        EXPECT_EQ (editor.shortcutsMayAct(), c.mayAct);

        // Once the dialog or the field is gone, the shortcuts act again.
        while (auto* dialog = scene.probe().topDialog())
            editor.removeEmbeddedDialog (dialog);

        editor.removeChildComponent (&field);
        scene.getProcessor().uiShortcutsEnabled = true;
        editor.grabKeyboardFocus();
        EXPECT_TRUE (editor.shortcutsMayAct());
    }
}

// Each case builds a fresh scene inside a unique_ptr so that reset deletes the editor while
// dialogs and the menu are still up. SafePointers become null when their component is deleted,
// which shows what is gone.
TEST_F (EditorTeardownInWindow, WithDialogsAndTheStateMenuOpenNothingCallsBack)
{
    const struct
    {
        const char* name;
        bool dialog, stateMenu, keyClosePosted;
    } cases[] = {
        { "a dialog open", true, false, false },
        { "the state menu open", false, true, false },
        { "both open", true, true, false },
        { "both open, a dialog's Escape still posted", true, true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto scene = std::make_unique<EditorScene>();
        auto probe = scene->probe();
        int calls = 0;
        juce::Component::SafePointer<juce::Component> dialog, box;

        if (c.dialog)
        {
            openNameDialog (*scene, &calls);
            openQuestion (*scene, &calls);
            dialog = probe.topDialog();
        }

        if (c.stateMenu)
        {
            probe.openStateMenu (1);
            box = probe.stateMenuBox();
            ASSERT_NE (box, nullptr);
        }

        if (c.keyClosePosted)
            hostOf (dialog)->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));

        scene.reset();
        EXPECT_EQ (dialog, nullptr) << "deleted with the editor";

        // Two delivery rounds, so messages posted while the first round runs are delivered too.
        deliverPostedMessages();
        deliverPostedMessages();
        // Neither dialog's callback may run, whether it was deleted with the editor or closed by
        // the pending Escape.
        EXPECT_EQ (calls, 0);
        // The state menu's call-out is dismissed asynchronously, so it is only checked as gone
        // after delivery.
        EXPECT_EQ (box, nullptr) << "dismissed and gone";
    }
}

TEST_F (EditorTeardownInWindow, OnAnotherThreadLeavesTheDialogsToTheMessageThread)
{
    ZelAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    std::atomic<int> deletedOn { 0 };
    int calls = 0;
    // The content is handed over by unique_ptr, so the dialog machinery decides where it gets
    // deleted.
    showEmbeddedDialog (editor.get(),
                        std::make_unique<RecordingContent> (deletedOn),
                        nullptr,
                        [&calls] (MrvModalContent*, int) { ++calls; });
    ASSERT_EQ (editor->getNumChildComponents() > 0, true);

    processor.editorBeingDeleted (editor.get());
    // The editor is destroyed on a thread other than the message thread, after editorBeingDeleted
    // has been called on it first.
    std::thread host ([&editor] { editor.reset(); });
    host.join();
    // Right after the join the content is still alive: its deletion is posted to the message
    // thread, not done on the other thread.
    EXPECT_EQ (deletedOn, 0);

    deliverPostedMessages();
    // Once posted messages are delivered the destructor has run there and recorded 1, and still no
    // callback has fired.
    EXPECT_EQ (deletedOn, 1) << "deleted on the message thread";
    EXPECT_EQ (calls, 0);
}
