/*
 * Checks that an editor made and dropped the way a plugin wrapper does it never writes parameters
 * on its own and never leaves a gesture open. HostView makes the editor through
 * `createEditorIfNeeded()` and drops it through `editorBeingDeleted()` followed by a reset, on the
 * message thread or on a host thread. The first test restores a project state, makes and drops an
 * editor twice per case, and then compares recorded writes, open gestures, parameter values and
 * the live slot's dirty flag. The second test puts the editor in a desktop window and drags a
 * control with mouse events sent through the window's peer. It drops the editor mid-drag, then
 * finishes the drag and expects no further change.
 */
#include "EditorProbe.h"
#include "ParameterEditRecorder.h"
#include "UserInput.h"
#include "XErrorTolerance.h"
#include "ZelAudioProcessorEditor.h"
#include "support/HostThread.h"
#include "support/MessagePump.h"
#include "support/MovedProject.h"
#include "support/ParameterValues.h"

#include <gtest/gtest.h>

namespace
{
/** The editor as the wrapper holds it: made and dropped through the
    processor, on whichever thread the host uses. */
class HostView
{
public:
    HostView (ZelAudioProcessor& processorToEdit, bool onHostThread) : processor (processorToEdit)
    {
        const auto make = [this] { editor.reset (processor.createEditorIfNeeded()); };
        // Runs the creation either on a host thread or right here on the calling thread.
        onHostThread ? runOnHostThread (make) : make();
    }

    // The destructor drops on the current thread. After an explicit `drop()` the editor is already
    // null, so this does nothing.
    ~HostView() { drop (false); }

    juce::AudioProcessorEditor& get() { return *editor; }

    void drop (bool onHostThread)
    {
        if (editor == nullptr)
            return;

        const auto dropEditor = [this]
        {
            // The processor is told about the editor before the editor is destroyed.
            processor.editorBeingDeleted (editor.get());
            editor.reset();
        };

        onHostThread ? runOnHostThread (dropEditor) : dropEditor();
    }

private:
    ZelAudioProcessor& processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace

// A host makes and drops the editor when it likes, on whichever thread: the
// editor must never write a parameter by itself, nor leave a gesture open.
TEST (HostMadeEditor, WritesNoParameterWhereverItIsMadeAndDropped)
{
    tolerateXErrors();
    const auto project = movedProjectState();
    ASSERT_FALSE (project.isEmpty());

    const struct
    {
        const char* what;
        bool madeOnHostThread, shown, droppedOnHostThread;
    } cases[] = {
        { "made and dropped on the message thread", false, false, false },
        { "made and dropped on a host thread", true, false, true },
        { "made on a host thread, dropped on the message thread", true, false, false },
        { "made on a host thread, shown in a window, dropped on a host thread", true, true, true },
        { "made on the message thread, dropped on a host thread", false, false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ZelAudioProcessor processor;
        // The restored project state is the starting point. `before` is taken only after its
        // posted messages run, so restore effects are not counted as editor writes.
        processor.setStateInformation (project.getData(), (int) project.getSize());
        deliverPostedMessages();
        const auto before = ParameterValues::of (processor);
        const ParameterEditRecorder recorder (processor);

        // Two rounds per case, so an editor made again after one was dropped on the same processor
        // is checked too.
        for (int round = 0; round < 2; ++round)
        {
            HostView view (processor, c.madeOnHostThread);
            deliverPostedMessages();

            if (c.shown)
            {
                view.get().setVisible (true);
                view.get().addToDesktop (0);
                deliverPostedMessages();
            }

            view.drop (c.droppedOnHostThread);
            deliverPostedMessages();
        }

        EXPECT_EQ (recorder.writes(), juce::String());
        EXPECT_EQ (recorder.openGestures(), juce::String());
        EXPECT_EQ (ParameterValues::of (processor), before);
        // Dropping and remaking the editor must not mark the live slot as changed.
        EXPECT_FALSE (processor.slotDirty[(size_t) processor.liveSlot()].load());
    }
}

// The host closes the window while a control is held: the gesture the drag
// began ends with the editor, and the mouse-up that follows writes nothing.
TEST (HostMadeEditor, EndsTheGestureOfAControlHeldWhenItGoes)
{
    tolerateXErrors();

    // Each is dragged away from its default: down, or up for the delay at 0 ms.
    const struct
    {
        const char* control;
        bool inSettingsPanel, droppedOnHostThread;
        float stepY;
    } cases[] = {
        { "driveKnob", false, false, 10.0f },    { "inputSlider", false, false, 10.0f }, { "lpfKnob", true, false, 10.0f },
        { "delayControl", true, false, -10.0f }, { "driveKnob", false, true, 10.0f },    { "outputSlider", false, true, 10.0f },
        { "mixKnob", true, true, 10.0f },        { "delayControl", true, true, -10.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.control) + (c.droppedOnHostThread ? " dropped on a host thread" : " dropped on the message thread"));
        ZelAudioProcessor processor;
        const ParameterEditRecorder recorder (processor);

        // The host's window, which stays when the editor inside it goes.
        juce::Component window;
        window.setSize (512, 528);
        HostView view (processor, false);
        window.addAndMakeVisible (view.get());
        window.addToDesktop (0);
        window.setVisible (true);
        deliverPostedMessages();

        EditorProbe probe (dynamic_cast<ZelAudioProcessorEditor&> (view.get()));
        // The pointer holds the button through the drag, so no tick ends it before the editor goes.
        probe.setPointerButtons ([] { return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier); });

        if (c.inSettingsPanel)
        {
            UserInput::clickOn (probe.settingsButton());
            deliverPostedMessages();
        }

        juce::Component* control = nullptr;

        // Finds the control among the editor's placed children by the name in the case.
        for (const auto& child : probe.placedChildren())
            if (juce::String (child.name) == c.control)
                control = child.component;

        ASSERT_NE (control, nullptr);
        ASSERT_TRUE (control->isShowing());

        auto* peer = window.getPeer();
        ASSERT_NE (peer, nullptr);
        // Peer events are in window coordinates, so the control's centre is converted from the
        // control's space to the window's.
        const auto start = window.getLocalPoint (control, control->getLocalBounds().getCentre()).toFloat();
        const auto now = juce::Time::currentTimeMillis();
        using Source = juce::MouseInputSource;
        const auto mouse = [peer] (juce::Point<float> position, juce::ModifierKeys buttons, juce::int64 time)
        { peer->handleMouseEvent (Source::InputSourceType::mouse, position, buttons, Source::defaultPressure, 0.0f, time); };

        // A move with no buttons, a press 1 ms later, then four drag steps 10 ms apart, reaching 4
        // × stepY (40 px) from the start.
        mouse (start, {}, now);
        mouse (start, juce::ModifierKeys::leftButtonModifier, now + 1);

        for (int step = 1; step <= 4; ++step)
            mouse (start.translated (0.0f, c.stepY * (float) step), juce::ModifierKeys::leftButtonModifier, now + 10 * step);

        deliverPostedMessages();
        // Preconditions: the drag began a gesture, wrote a value, and left the gesture open.
        // Otherwise the drop below would prove nothing.
        ASSERT_GT (recorder.gesturesBegun(), 0) << "the drag began no gesture";
        ASSERT_TRUE (recorder.writes().isNotEmpty()) << "the drag moved nothing";
        ASSERT_NE (recorder.openGestures(), juce::String()) << "the drag ended before the editor went";

        // The editor goes while the button is still down. Its gesture must be ended by the time
        // messages are delivered.
        view.drop (c.droppedOnHostThread);
        deliverPostedMessages();
        EXPECT_EQ (recorder.openGestures(), juce::String());

        // The values are captured after the drop. The drag then continues to 6 × stepY and
        // releases, and neither event may change them.
        const auto held = ParameterValues::of (processor);
        const auto end = start.translated (0.0f, c.stepY * 6.0f);
        mouse (end, juce::ModifierKeys::leftButtonModifier, now + 60);
        mouse (end, {}, now + 70);
        deliverPostedMessages();
        EXPECT_EQ (ParameterValues::of (processor), held);
        EXPECT_EQ (recorder.openGestures(), juce::String());
    }
}
