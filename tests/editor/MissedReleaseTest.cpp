#include "EditorProbe.h"
#include "ParameterEditRecorder.h"
#include "UserInput.h"
#include "XErrorTolerance.h"
#include "XPointer.h"
#include "ZelAudioProcessorEditor.h"
#include "processor/ParameterIds.h"
#include "support/MessagePump.h"
#include "support/ParameterValues.h"

#include <gtest/gtest.h>

#include <memory>

// A host hides the plug-in's window mid-drag and keeps the editor (Ardour does):
// X11 sends the button's release to another window, and the framework never
// hears of it. The editor must end that drag by itself, and never one whose
// button is really held.

namespace
{
/** Runs the message loop until the condition holds, for at most two seconds. */
template <typename Condition>
bool deliverUntil (Condition&& condition)
{
    for (int i = 0; i < 100 && ! condition(); ++i)
        deliverPostedMessages();

    return condition();
}

struct DraggedControl
{
    const char* name;
    bool inSettingsPanel;
    // Each is dragged away from its default: down, or up from the bottom (hpf off, the delay at 0 ms).
    int stepY;
};

/** The editor in a window of its own on the display, and a connection of the
    test's own to the X server. */
class EditorWindow
{
public:
    EditorWindow()
    {
        tolerateXErrors();
        editor.addToDesktop (0);
        editor.setVisible (true);
        deliverPostedMessages();
    }

    Display* xDisplay() const { return display.get(); }
    Window window() const { return (Window) editor.getPeer()->getNativeHandle(); }

    juce::Component& control (const char* name)
    {
        for (const auto& child : probe.placedChildren())
            if (juce::String (child.name) == name)
                return *child.component;

        ADD_FAILURE() << "no control " << name;
        return editor;
    }

    juce::Point<int> centreOf (const juce::Component& component) const
    {
        return editor.getLocalPoint (&component, component.getLocalBounds().getCentre());
    }

    void openSettingsPanel() const
    {
        UserInput::clickOn (probe.settingsButton());
        deliverPostedMessages();
        ASSERT_EQ (probe.settingsButton().getButtonText(), "-");
    }

    /** Runs the message loop until the pointer is over "+" (or "-") with no
        drag going on. Asked of the mouse source, not of the button: a button
        works its hover out again from where the X server's pointer is, which
        the events sent to the window alone never move, and does so when the
        flash of a click on it ends, 100 ms after the click. */
    bool deliverUntilPointerIsOnSettingsButton() const
    {
        return deliverUntil (
            [this]
            {
                const auto source = juce::Desktop::getInstance().getMainMouseSource();
                return source.getComponentUnderMouse() == &probe.settingsButton() && ! source.isDragging();
            });
    }

    /** Runs the message loop until a click on "+" (or "-") has opened or closed the settings panel. */
    bool deliverUntilSettingsPanelToggles (const juce::String& textBefore) const
    {
        return deliverUntil ([&] { return probe.settingsButton().getButtonText() != textBefore; });
    }

    ZelAudioProcessor processor;
    ParameterEditRecorder recorder { processor };
    ZelAudioProcessorEditor editor { processor };
    EditorProbe probe { editor };

private:
    std::unique_ptr<Display, decltype (&XCloseDisplay)> display { XOpenDisplay (nullptr), &XCloseDisplay };
};

const DraggedControl everyControlThatDrags[] = {
    { "driveKnob", false, 10 },   { "amountKnob", false, 10 },   { "freqKnob", false, 10 },
    { "inputSlider", false, 10 }, { "outputSlider", false, 10 }, { "hpfKnob", true, -10 },
    { "mixKnob", true, 10 },      { "lpfKnob", true, 10 },       { "delayControl", true, -10 },
};
} // namespace

// The press reaches the window as an X event the X server never saw (sent to
// the window alone), so the framework believes the button is held while the
// pointer holds none: the next ticks end the drag, each gesture once; a later
// motion over the window with no button moves nothing, and the first click
// after it is a click.
TEST (MissedRelease, EndsTheDragOfEveryControlWhoseButtonThePointerDoesNotHold)
{
    for (const auto& c : everyControlThatDrags)
    {
        SCOPED_TRACE (c.name);
        EditorWindow w;
        ASSERT_NE (w.xDisplay(), nullptr);

        if (c.inSettingsPanel)
            w.openSettingsPanel();

        // The test ticks the editor.
        w.probe.stopTimer();
        auto tick = [&w, now = juce::Time::getMillisecondCounter()]() mutable { w.editor.tick (now += 16); };

        const auto centre = w.centreOf (w.control (c.name));
        // A motion first: the framework reads the pointer's buttons again on
        // the first motion after anyone has asked the X server for them.
        sendPointerEvent (w.xDisplay(), w.window(), MotionNotify, centre.x, centre.y, 0);
        sendPointerEvent (w.xDisplay(), w.window(), ButtonPress, centre.x, centre.y, 0);

        for (int step = 1; step <= 4; ++step)
            sendPointerEvent (w.xDisplay(), w.window(), MotionNotify, centre.x, centre.y + c.stepY * step, Button1Mask);

        ASSERT_TRUE (deliverUntil ([&] { return w.recorder.gesturesBegun() > 0 && w.recorder.writes().isNotEmpty(); }))
            << "the drag began no gesture or moved nothing";
        ASSERT_NE (w.recorder.openGestures(), juce::String()) << "the drag ended before any tick";

        for (int i = 0; i < 3; ++i)
            tick();

        EXPECT_EQ (w.recorder.openGestures(), juce::String());
        EXPECT_FALSE (juce::Desktop::getInstance().getMainMouseSource().isDragging());
        EXPECT_FALSE (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown());

        // Over the control and on to "+", no button held.
        const auto held = ParameterValues::of (w.processor);
        const auto settings = w.centreOf (w.probe.settingsButton());

        for (int step = 1; step <= 6; ++step)
            sendPointerEvent (w.xDisplay(), w.window(), MotionNotify, centre.x + 12 * step, centre.y + 12 * step, 0);

        sendPointerEvent (w.xDisplay(), w.window(), MotionNotify, settings.x, settings.y, 0);
        EXPECT_TRUE (w.deliverUntilPointerIsOnSettingsButton()) << "the pointer never reached + as a hover";
        EXPECT_EQ (ParameterValues::of (w.processor), held);

        const auto textBefore = w.probe.settingsButton().getButtonText();
        sendPointerEvent (w.xDisplay(), w.window(), ButtonPress, settings.x, settings.y, 0);
        sendPointerEvent (w.xDisplay(), w.window(), ButtonRelease, settings.x, settings.y, Button1Mask);
        EXPECT_TRUE (w.deliverUntilSettingsPanelToggles (textBefore)) << "the first click after the drag was no click";
        EXPECT_EQ (ParameterValues::of (w.processor), held);
        EXPECT_EQ (w.recorder.openGestures(), juce::String());
    }
}

namespace
{
/** Keys held, in the record of them that the windowing system keeps for the
    framework, until it goes. */
class HeldKeys
{
public:
    explicit HeldKeys (juce::ModifierKeys keys) { juce::ModifierKeys::currentModifiers = keys; }
    ~HeldKeys() { juce::ModifierKeys::currentModifiers = before; }

private:
    const juce::ModifierKeys before = juce::ModifierKeys::currentModifiers;
};

/** Pointer offsets from the press, one per tick: up by half a pixel each, 60 px in all. */
std::vector<juce::Point<float>> slowDragUp()
{
    std::vector<juce::Point<float>> path;

    for (int step = 1; step <= 120; ++step)
        path.push_back ({ 0.0f, -0.5f * (float) step });

    return path;
}

/** The same, with a trip out past the window's right and bottom edges half way. */
std::vector<juce::Point<float>> slowDragUpLeavingTheWindow()
{
    auto path = slowDragUp();
    path.insert (path.begin() + 60, { { 400.0f, 300.0f }, { 600.0f, 500.0f }, { 900.0f, 600.0f }, { 300.0f, 100.0f } });
    return path;
}
} // namespace

// The pointer holds the button (the X server would say so; here the seam
// does): no tick ends the drag, however long and slow, wherever the pointer
// goes, and with Shift held; the release ends it, and then the pointer is no
// longer asked.
TEST (MissedRelease, NeverCutsADragWhoseButtonIsHeld)
{
    using Mods = juce::ModifierKeys;

    const struct
    {
        const char* what;
        Mods mods;
        std::vector<juce::Point<float>> path;
        float pixelsForFullRange;
    } drags[] = {
        { "a long slow drag", Mods (Mods::leftButtonModifier), slowDragUp(), 500.0f },
        { "a drag that leaves the window and comes back", Mods (Mods::leftButtonModifier), slowDragUpLeavingTheWindow(), 500.0f },
        { "a Shift fine drag", Mods (Mods::leftButtonModifier | Mods::shiftModifier), slowDragUp(), 4000.0f },
    };

    for (const auto& d : drags)
    {
        SCOPED_TRACE (d.what);
        EditorWindow w;
        auto asked = std::make_shared<int> (0);
        w.probe.setPointerButtons (
            [asked]
            {
                ++*asked;
                return Mods (Mods::leftButtonModifier);
            });
        w.probe.stopTimer();
        auto now = juce::Time::getMillisecondCounter();

        auto* parameter = w.processor.valueTreeState.getParameter (ParameterIds::zelDriveDb);
        const auto start = parameter->getValue();
        const auto centre = w.centreOf (w.probe.driveKnob()).toFloat();
        auto* peer = w.editor.getPeer();
        const auto mouse = [peer] (juce::Point<float> position, Mods mods)
        {
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                    position,
                                    mods,
                                    juce::MouseInputSource::defaultPressure,
                                    0.0f,
                                    juce::Time::currentTimeMillis());
        };

        const HeldKeys keys (d.mods.withoutMouseButtons());
        mouse (centre, {});
        mouse (centre, d.mods);

        for (const auto& offset : d.path)
        {
            mouse (centre + offset, d.mods);
            w.editor.tick (now += 16);
            ASSERT_EQ (w.recorder.openGestures(), "ZEL Drive 1") << "cut at " << offset.toString();
        }

        EXPECT_GE (*asked, (int) d.path.size());
        const auto last = d.path.back();
        EXPECT_NEAR (parameter->getValue() - start, (last.x - last.y) / d.pixelsForFullRange, 0.0005f);

        mouse (centre + last, d.mods.withoutMouseButtons());
        EXPECT_EQ (w.recorder.openGestures(), juce::String());
        EXPECT_EQ (w.recorder.gesturesBegun(), 1);

        const auto askedWhileHeld = *asked;

        for (int i = 0; i < 10; ++i)
            w.editor.tick (now += 16);

        EXPECT_EQ (*asked, askedWhileHeld) << "the pointer was asked at rest";
    }
}

// The window is hidden (unmapped) between a real press and its release, which
// the X server then sends elsewhere. The editor's own timer ends the drag while
// the window is hidden; shown again, the pointer moves over it with no button
// and nothing moves, and the first click is a click. Moves the display's
// pointer, so it runs on a display of its own.
TEST (MissedReleaseInWindow, EndsADragWhoseWindowWasHiddenBeforeTheRelease)
{
    const DraggedControl controls[] = {
        { "driveKnob", false, 10 },
        { "outputSlider", false, 10 },
        { "mixKnob", true, 10 },
        { "delayControl", true, -10 },
    };

    for (const auto& c : controls)
    {
        SCOPED_TRACE (c.name);
        EditorWindow w;
        ASSERT_NE (w.xDisplay(), nullptr);
        XTestPointer pointer (w.xDisplay());
        ASSERT_TRUE (pointer.isAvailable()) << "the display has no X test extension";

        if (c.inSettingsPanel)
            w.openSettingsPanel();

        const auto centre = w.centreOf (w.control (c.name));
        pointer.moveTo (w.window(), centre.x, centre.y);
        pointer.press();

        for (int step = 1; step <= 4; ++step)
            pointer.moveTo (w.window(), centre.x, centre.y + c.stepY * step);

        ASSERT_TRUE (deliverUntil ([&] { return w.recorder.gesturesBegun() > 0 && w.recorder.writes().isNotEmpty(); }))
            << "the drag began no gesture or moved nothing";
        ASSERT_NE (w.recorder.openGestures(), juce::String());

        XUnmapWindow (w.xDisplay(), w.window());
        XSync (w.xDisplay(), False);
        pointer.park();
        pointer.release();
        EXPECT_TRUE (deliverUntil ([&] { return w.recorder.openGestures().isEmpty(); }))
            << "the gesture is still open: " << w.recorder.openGestures();

        XMapRaised (w.xDisplay(), w.window());
        XSync (w.xDisplay(), False);
        deliverPostedMessages();

        const auto held = ParameterValues::of (w.processor);
        const auto settings = w.centreOf (w.probe.settingsButton());

        for (int step = 0; step <= 6; ++step)
            pointer.moveTo (w.window(), centre.x + 12 * step, centre.y + 12 * step);

        pointer.moveTo (w.window(), settings.x, settings.y);
        EXPECT_TRUE (w.deliverUntilPointerIsOnSettingsButton()) << "the pointer never reached + as a hover";
        EXPECT_EQ (ParameterValues::of (w.processor), held);

        const auto textBefore = w.probe.settingsButton().getButtonText();
        pointer.click();
        EXPECT_TRUE (w.deliverUntilSettingsPanelToggles (textBefore)) << "the first click after the drag was no click";
        EXPECT_EQ (ParameterValues::of (w.processor), held);
        EXPECT_EQ (w.recorder.openGestures(), juce::String());
    }
}

// The X server's pointer holds the button through a slow Shift drag that
// leaves the window and comes back, while the editor's own timer runs: the
// drag goes on to the release.
TEST (MissedReleaseInWindow, NeverCutsADragThePointerHolds)
{
    EditorWindow w;
    ASSERT_NE (w.xDisplay(), nullptr);
    XTestPointer pointer (w.xDisplay());
    ASSERT_TRUE (pointer.isAvailable()) << "the display has no X test extension";

    auto* parameter = w.processor.valueTreeState.getParameter (ParameterIds::zelDriveDb);
    const auto start = parameter->getValue();
    const auto centre = w.centreOf (w.probe.driveKnob());
    pointer.moveTo (w.window(), centre.x, centre.y);
    pointer.pressShift();
    pointer.press();

    for (int step = 1; step <= 40; ++step)
    {
        // Out past the window's right edge and back in half way.
        const auto x = step > 15 && step <= 25 ? 700 : centre.x;
        pointer.moveTo (w.window(), x, centre.y - step);
        deliverPostedMessages();
        ASSERT_EQ (w.recorder.openGestures(), "ZEL Drive 1") << "cut at step " << step;
    }

    EXPECT_NEAR (parameter->getValue() - start, 40.0f / 4000.0f, 0.0005f);
    pointer.release();
    pointer.releaseShift();
    EXPECT_TRUE (deliverUntil ([&] { return w.recorder.openGestures().isEmpty(); })) << w.recorder.openGestures();
    EXPECT_EQ (w.recorder.gesturesBegun(), 1);
}
