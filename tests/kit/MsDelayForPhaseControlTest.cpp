/*
 * Checks the millisecond delay control through its public hooks: the clamp-and-round helper, mouse
 * drags, modifier resets, wheel steps, polling and the drawing state. The fixture stands in for
 * the host. It keeps one float parameter, counts writes and begin/end gesture calls, and
 * re-installs the callbacks whenever it sets the parameter. Time is driven by calling tick with
 * chosen millisecond counts, so wheel timeouts, polling and hover fades are tested without
 * waiting. Every gesture test ends with expectBalanced, which demands matched, unnested begin and
 * end calls.
 */
#include "MsDelayForPhaseControl.h"
#include "KitTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

TEST (ClampDelayMs, ClampsAndRoundsToHundredths)
{
    // The cases fix the range at 0 to 6 ms and round to hundredths with halves going up: 0.004
    // drops to 0 and 0.005 rises to 0.01. Positive infinity pins to 6, negative infinity to 0, and
    // NaN becomes 0.
    const std::pair<float, float> cases[] = {
        { -1.0f, 0.0f },
        { 0.0f, 0.0f },
        { 0.004f, 0.0f },
        { 0.005f, 0.01f },
        { 1.075f, 1.08f },
        { 2.5f, 2.5f },
        { 5.999f, 6.0f },
        { 7.0f, 6.0f },
        { std::numeric_limits<float>::infinity(), 6.0f },
        { -std::numeric_limits<float>::infinity(), 0.0f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f },
    };

    for (const auto& [in, out] : cases)
        EXPECT_NEAR (clampDelayMs (in), out, 1.0e-6f) << in;
}

/** The host's view: a parameter in ms and a count of open gestures. */
class DelayControlTest : public ::testing::Test
{
protected:
    DelayControlTest()
    {
        control = std::make_unique<MsDelayForPhaseControl>();
        control->setSize (60, 32);
        connect (*control);
    }

    // Installs four callbacks: read the parameter, write it, begin a gesture and end one. depth
    // counts open gestures and maxDepth keeps the deepest nesting seen. An end call that takes
    // depth below zero fails the test at once.
    void connect (MsDelayForPhaseControl& c)
    {
        c.setCallbacks ([this] { return parameter; },
                        [this] (float v)
                        {
                            parameter = v;
                            ++writes;
                        },
                        [this]
                        {
                            ++begins;
                            ++depth;
                            maxDepth = juce::jmax (maxDepth, depth);
                        },
                        [this]
                        {
                            ++ends;
                            --depth;
                            EXPECT_GE (depth, 0) << "end without begin";
                        });
    }

    // Writing the field alone is only seen at the next poll, as
    // PollFollowsTheParameterOutsideGestures shows. This helper also re-installs the callbacks,
    // after which the tests read the new value back with no tick.
    void setParameter (float v)
    {
        parameter = v;
        connect (*control);
    }

    // clicks lets a test send the second press of a double-click with a click count of 2.
    void press (float y, juce::ModifierKeys mods = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), int clicks = 1)
    {
        control->mouseDown (mouseEventFor (*control, { 30.0f, y }, mods, clicks, { 30.0f, y }));
    }

    void drag (float y) { control->mouseDrag (mouseEventFor (*control, { 30.0f, y })); }
    void release (float y, int clicks = 1) { control->mouseUp (mouseEventFor (*control, { 30.0f, y }, {}, clicks)); }

    // deltaX is non-zero on every event, so each wheel test also exercises a horizontal part that
    // must not move the value; HorizontalScrollChangesNothing sends it with deltaY 0.
    void wheel (float deltaY, bool reversed = false)
    {
        juce::MouseWheelDetails details {};
        details.deltaX = 0.3f;
        details.deltaY = deltaY;
        details.isReversed = reversed;
        control->mouseWheelMove (mouseEventFor (*control, { 30.0f, 16.0f }, {}), details);
    }

    // Drags, wheel runs and resets must each open one gesture at a time and close every gesture
    // they open.
    void expectBalanced() const
    {
        EXPECT_EQ (begins, ends);
        EXPECT_EQ (depth, 0);
        EXPECT_LE (maxDepth, 1) << "gestures nested";
    }

    float parameter = 0.0f;
    int writes = 0, begins = 0, ends = 0, depth = 0, maxDepth = 0;
    std::unique_ptr<MsDelayForPhaseControl> control;
};

TEST_F (DelayControlTest, DragMathsWithAndWithoutShift)
{
    setParameter (1.0f);
    press (100.0f);
    // 75 px up from the press adds 0.6 ms, so the plain rate is 125 px per ms: 1.0 + 75 / 125 =
    // 1.6.
    drag (25.0f);
    EXPECT_FLOAT_EQ (control->getDelayMs(), 1.6f);
    release (25.0f);
    EXPECT_FLOAT_EQ (parameter, 1.6f);
    expectBalanced();
    // The press, drag and release make a single gesture.
    EXPECT_EQ (begins, 1);

    setParameter (1.0f);
    press (100.0f, juce::ModifierKeys (juce::ModifierKeys::shiftModifier | juce::ModifierKeys::leftButtonModifier));
    drag (25.0f);
    // With Shift the same 75 px gives 1.08, which matches an eighth of the plain rate: 0.6 / 8 =
    // 0.075, and 1.075 rounds up to 1.08 as in the clamp table.
    EXPECT_FLOAT_EQ (control->getDelayMs(), 1.08f);
    release (25.0f);
    expectBalanced();
}

TEST_F (DelayControlTest, DragPinsAtTheLimitsAndLeavesThemAtOnce)
{
    setParameter (5.0f);
    press (100.0f);
    // 500 px up would add 4 ms, so 9 ms is pinned to 6.
    drag (-400.0f);
    EXPECT_FLOAT_EQ (control->getDelayMs(), 6.0f);
    drag (100.0f + 62.5f); // 0.5 ms below the start
    // The drag is measured from the press, not from the pinned value: 5 - 62.5 / 125 = 4.5, with
    // no dead travel back from the limit.
    EXPECT_FLOAT_EQ (control->getDelayMs(), 4.5f);
    drag (2000.0f);
    // 1900 px down would take 15.2 ms off 5, so the value pins at 0.
    EXPECT_FLOAT_EQ (control->getDelayMs(), 0.0f);
    release (2000.0f);
    expectBalanced();

    // The release writes the value even when the drag changed nothing.
    const auto writesBefore = writes;
    press (50.0f);
    release (50.0f);
    EXPECT_EQ (writes, writesBefore + 1);
    expectBalanced();
}

TEST_F (DelayControlTest, AltClickResetsInOneGesture)
{
    const auto alt = juce::ModifierKeys (juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier);
    press (10.0f, alt);
    // At parameter 0 an Alt-click has nothing to reset and opens no gesture.
    EXPECT_EQ (begins, 0);

    setParameter (2.5f);
    // From 2.5 the Alt-click resets to 0 inside a single begin/end pair.
    press (10.0f, alt);
    release (10.0f);
    EXPECT_FLOAT_EQ (parameter, 0.0f);
    EXPECT_EQ (begins, 1);
    expectBalanced();
}

TEST_F (DelayControlTest, DoubleClickResetDoesNotNestInsideThePressGesture)
{
    setParameter (3.0f);

    // As JUCE delivers it: down, up, down (2 clicks), up, then the double-click.
    press (10.0f);
    release (10.0f);
    press (10.0f, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 2);
    release (10.0f, 2);
    control->mouseDoubleClick (mouseEventFor (*control, { 30.0f, 10.0f }, {}, 2));

    EXPECT_FLOAT_EQ (parameter, 0.0f);
    // Three gestures: one for each press and one for the double-click reset, each closed before
    // the next opens.
    EXPECT_EQ (begins, 3);
    expectBalanced();

    // Even if a double-click arrived mid-drag, the drag is closed first.
    setParameter (3.0f);
    press (10.0f);
    control->mouseDoubleClick (mouseEventFor (*control, { 30.0f, 10.0f }, {}, 2));
    release (10.0f);
    EXPECT_FLOAT_EQ (parameter, 0.0f);
    expectBalanced();
}

TEST_F (DelayControlTest, WheelStepsAndCloses250MsAfterTheLastEvent)
{
    setParameter (1.0f);
    wheel (0.1f);
    // Each wheel event moves the value one hundredth in the direction of deltaY's sign, whatever
    // its size: 0.1 gives +0.01, and two events of -0.2 give -0.02.
    EXPECT_FLOAT_EQ (control->getDelayMs(), 1.01f);
    EXPECT_TRUE (control->isWheelGestureOpen());
    const auto afterFirst = juce::Time::getMillisecondCounter();

    wheel (-0.2f);
    wheel (-0.2f);
    EXPECT_FLOAT_EQ (control->getDelayMs(), 0.99f);
    // isReversed flips the direction, so a positive delta steps down to 0.98.
    wheel (0.2f, true);
    EXPECT_FLOAT_EQ (control->getDelayMs(), 0.98f);
    // All four events share the one wheel gesture opened by the first.
    EXPECT_EQ (begins, 1);
    const auto afterLast = juce::Time::getMillisecondCounter();

    // 100 ms after the first event the gesture is still open, because the timeout runs from the
    // last event.
    control->tick (afterFirst + 100);
    EXPECT_TRUE (control->isWheelGestureOpen());
    control->tick (afterLast + 251);
    EXPECT_FALSE (control->isWheelGestureOpen());
    expectBalanced();
}

TEST_F (DelayControlTest, HorizontalScrollChangesNothing)
{
    setParameter (1.0f);
    wheel (0.0f);
    EXPECT_FLOAT_EQ (control->getDelayMs(), 1.0f);
    EXPECT_FALSE (control->isWheelGestureOpen());
    EXPECT_EQ (begins, 0);
    EXPECT_EQ (writes, 0);
}

TEST_F (DelayControlTest, PressClosesAnOpenWheelGesture)
{
    wheel (1.0f);
    press (10.0f);
    // The press ends the wheel gesture before it opens its own. That gives two begins, never two
    // gestures open at once.
    EXPECT_FALSE (control->isWheelGestureOpen());
    release (10.0f);
    EXPECT_EQ (begins, 2);
    expectBalanced();
}

TEST_F (DelayControlTest, TeardownEndsAnOpenGesture)
{
    press (10.0f);
    drag (0.0f);
    // Destroying the control mid-drag must call end itself.
    control.reset();
    expectBalanced();

    control = std::make_unique<MsDelayForPhaseControl>();
    connect (*control);
    wheel (1.0f);
    control.reset();
    expectBalanced();

    // Clearing the callbacks mid-drag ends the gesture with the old ones.
    control = std::make_unique<MsDelayForPhaseControl>();
    connect (*control);
    press (10.0f);
    control->setCallbacks (nullptr, nullptr, nullptr, nullptr);
    expectBalanced();
    // Once the callbacks are cleared, the release and the destruction call nothing, so the counts
    // stay balanced.
    release (10.0f);
    control.reset();
    expectBalanced();
}

TEST_F (DelayControlTest, PollFollowsTheParameterOutsideGestures)
{
    const juce::uint32 t0 = 50000;
    // The first tick sets the poll's time base. 20 ms later is too soon for a read; at 33 ms the
    // new value shows, clamped and rounded.
    control->tick (t0);
    parameter = 2.345f;
    control->tick (t0 + 20);
    EXPECT_FLOAT_EQ (control->getDelayMs(), 0.0f);
    control->tick (t0 + 33);
    EXPECT_NEAR (control->getDelayMs(), clampDelayMs (2.345f), 1.0e-6f);

    press (10.0f);
    parameter = 4.0f;
    // While the mouse is down, polling leaves the dragged value alone.
    control->tick (t0 + 100);
    EXPECT_NEAR (control->getDelayMs(), clampDelayMs (2.345f), 1.0e-6f);
    release (10.0f);
}

TEST_F (DelayControlTest, DisplayAndHover)
{
    // The fill and text colours at 0 ms differ from those at 0.01 ms.
    EXPECT_EQ (control->valueText(), "0.00ms");
    EXPECT_EQ (control->currentFillColour(), juce::Colour (0xff2d2d2d));
    EXPECT_EQ (control->currentTextColour(), juce::Colours::white);

    setParameter (0.01f);
    EXPECT_EQ (control->valueText(), "0.01ms");
    EXPECT_EQ (control->currentFillColour(), juce::Colour (0xffe6e7e8));
    EXPECT_EQ (control->currentTextColour(), juce::Colours::black);

    const juce::uint32 t0 = 70000;
    // The fade to 1.0 is half done at 75 ms and complete at 150 ms, where the fill reaches white.
    control->startHoverFade (1.0f, t0);
    control->tick (t0 + 75);
    EXPECT_NEAR (control->getHoverAmount(), 0.5f, 1.0e-6f);
    control->tick (t0 + 150);
    EXPECT_EQ (control->currentFillColour(), juce::Colours::white);

    press (10.0f);
    // Pressed, the colours change again even at full hover.
    EXPECT_EQ (control->currentFillColour(), juce::Colour (0xff4c4c4c));
    EXPECT_EQ (control->currentTextColour(), juce::Colours::white);
    release (10.0f);
}
