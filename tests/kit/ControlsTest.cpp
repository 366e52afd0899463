/*
 * Tests the small kit controls against fixed inputs and explicit millisecond times: negative-zero
 * stripping on value text, the small knob caption that shows a value during a drag and then fades
 * back to its name, the IN fader's geometry, hit area and label state machine, the lifetime of the
 * fader's value bubble, and the hitbox's smooth hover fade. Each object exposes its state, alpha
 * and start time, so tests advance it with tick calls rather than real timers.
 */
#include "IOVerticalSlider.h"
#include "KitTestSupport.h"
#include "MorvanePanelToggleHitboxButton.h"
#include "SmallKnobTextOverlay.h"
#include "StripNegativeZero.h"
#include "support/DebugOutputCapture.h"

#include <gtest/gtest.h>

TEST (StripNegativeZero, RemovesTheSignOnlyFromZero)
{
    // The sign goes only when every digit before any unit is zero, with either '.' or ',' as
    // separator; "-0.01", "-.0", a lone "-" and the empty string pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        { "-0", "0" },    { "-0.00", "0.00" }, { "-0,0 dB", "0,0 dB" }, { "-0.0 dB", "0.0 dB" },  { "-0.01", "-0.01" },    { "-5", "-5" },
        { "-.0", "-.0" }, { "-", "-" },        { "0.00", "0.00" },      { "-0.1 dB", "-0.1 dB" }, { "-00.0Hz", "00.0Hz" }, { "", "" },
    };

    for (const auto& [in, out] : cases)
        EXPECT_EQ (stripNegativeZero (in), juce::String (out)) << in;
}

TEST (SmallKnobCaption, ValueText)
{
    SmallKnobTextOverlay caption;
    // With no slider attached the caption text is empty.
    EXPECT_EQ (caption.valueText(), "");

    juce::Slider knob;
    knob.setRange (0.0, 20000.0, 0.0);
    caption.slider = &knob;

    struct Case
    {
        double value;
        int kind;
        std::function<juce::String (double)> textFunction;
        const char* expected;
    };

    // Below 10 this returns OFF, otherwise the rounded number with no unit, so the caption has to
    // add its own unit.
    auto offOrNumber = [] (double v) { return v < 10.0 ? juce::String ("OFF") : juce::String (juce::roundToInt (v)); };
    // Kind 0 appends "hz" and kind 1 "%" to a bare number; text that already has a unit is only
    // trimmed, text reading off becomes OFF, and with no text function the raw value is rounded,
    // e.g. 440.4 to "440hz".
    const Case cases[] = {
        { 0.0, 0, offOrNumber, "OFF" },
        { 120.0, 0, offOrNumber, "120hz" },
        { 8000.0, 0, [] (double) { return juce::String ("  8000 Hz "); }, "8000 Hz" },
        { 5.0, 0, [] (double) { return juce::String ("off"); }, "OFF" },
        { 440.4, 0, nullptr, "440hz" },
        { 0.4, 1, nullptr, "0%" },
        { 2.5, 1, nullptr, "2%" },
        { 57.0, 1, offOrNumber, "57%" },
    };

    for (const auto& c : cases)
    {
        knob.textFromValueFunction = c.textFunction;
        knob.setValue (c.value, juce::dontSendNotification);
        caption.captionKind = c.kind;
        EXPECT_EQ (caption.valueText(), juce::String (c.expected)) << c.value;
    }
}

TEST (SmallKnobCaption, HoldsThenFadesBackToTheName)
{
    juce::Slider knob;
    knob.setRange (0.0, 100.0, 0.01);
    knob.setValue (57.0, juce::dontSendNotification);
    SmallKnobTextOverlay caption;
    caption.slider = &knob;
    caption.captionKind = 1;

    // A drag start shows the value at full alpha and caches its text, which knobValueChanged
    // refreshes only while dragging.
    caption.knobDragStarted();
    EXPECT_EQ (caption.getState(), SmallKnobTextOverlay::dragging);
    EXPECT_FLOAT_EQ (caption.getValueAlpha(), 1.0f);
    EXPECT_EQ (caption.getCachedValueText(), "57%");

    knob.setValue (60.0, juce::dontSendNotification);
    caption.knobValueChanged();
    EXPECT_EQ (caption.getCachedValueText(), "60%");

    // 0xfffffe00 is 512 ms short of the 32-bit wrap, so release + 1499 wraps to 987 and the hold
    // must be measured as an unsigned difference.
    const juce::uint32 release = 0xfffffe00u; // the counter wraps during the hold
    caption.knobDragEnded (release);
    caption.tick (release + 1499);
    EXPECT_EQ (caption.getState(), SmallKnobTextOverlay::holding);
    EXPECT_FLOAT_EQ (caption.getValueAlpha(), 1.0f);

    // The hold lasts 1500 ms, then a 150 ms fade: 75 ms in gives alpha 0.5, and at 150 ms the
    // caption is idle again.
    caption.tick (release + 1500);
    EXPECT_EQ (caption.getState(), SmallKnobTextOverlay::fading);
    caption.tick (release + 1575);
    EXPECT_NEAR (caption.getValueAlpha(), 0.5f, 1.0e-6f);
    caption.tick (release + 1650);
    EXPECT_EQ (caption.getState(), SmallKnobTextOverlay::idle);
    EXPECT_FLOAT_EQ (caption.getValueAlpha(), 0.0f);

    // Outside a drag, value changes and releases are ignored.
    caption.knobValueChanged();
    caption.knobDragEnded (release + 2000);
    EXPECT_EQ (caption.getState(), SmallKnobTextOverlay::idle);
}

// A ±30 dB range, a 16 px thumb and 60 × 266 bounds are what the geometry expectations below
// assume.
class FaderTest : public ::testing::Test
{
protected:
    FaderTest()
    {
        fader.setRange (-30.0, 30.0, 0.01);
        fader.setTextValueSuffix (" dB");
        fader.setThumbSize (16);
        fader.setBounds (0, 0, 60, 266);
    }

    void pressAndRelease()
    {
        // A shift left press, released at once, leaves the label holding the value, which the
        // label tests start from.
        const auto shift = juce::ModifierKeys (juce::ModifierKeys::shiftModifier | juce::ModifierKeys::leftButtonModifier);
        fader.mouseDown (mouseEventFor (fader, { 30.0f, 100.0f }, shift));
        fader.mouseUp (mouseEventFor (fader, { 30.0f, 100.0f }, juce::ModifierKeys()));
    }

    IOVerticalSlider fader { "IN" };
};

TEST_F (FaderTest, EditorGeometry)
{
    const auto geometry = fader.getGeometry();
    // The drawn track runs from trackTop 14 to 14 + 176 = 190, where getPositionOfValue puts the
    // top and bottom of the range.
    EXPECT_EQ (geometry.thumbRadius, 14);
    EXPECT_EQ (geometry.trackAreaHeight, 206);
    EXPECT_EQ (geometry.trackTop, 14);
    EXPECT_EQ (geometry.trackHeight, 176);

    EXPECT_TRUE (fader.hitTest (30, 0));
    EXPECT_TRUE (fader.hitTest (30, 200));
    // The hit area spans the width down to y 203; y 204 and below, and x 60 past the right edge,
    // miss.
    EXPECT_TRUE (fader.hitTest (59, 203));
    EXPECT_FALSE (fader.hitTest (30, 204));
    EXPECT_FALSE (fader.hitTest (30, 210));
    EXPECT_FALSE (fader.hitTest (60, 100));

    // The framework maps values onto the drawn track: maximum at the top, minimum at the bottom.
    EXPECT_NEAR (fader.getPositionOfValue (30.0), 14.0f, 1.0e-3f);
    EXPECT_NEAR (fader.getPositionOfValue (-30.0), 190.0f, 1.0e-3f);
}

TEST_F (FaderTest, LabelHoldsFadesOutAndFadesInTheName)
{
    // A value just below zero must show as "0.00 dB" with no minus sign.
    fader.setValue (-0.001, juce::dontSendNotification);
    pressAndRelease();
    EXPECT_TRUE (fader.isShowingValue());
    EXPECT_EQ (fader.getLabelText(), "0.00 dB");
    EXPECT_EQ (fader.getLabelState(), IOVerticalSlider::labelHolding);

    const auto start = fader.getStateStartMs();
    fader.tick (start + 1499);
    EXPECT_EQ (fader.getLabelState(), IOVerticalSlider::labelHolding);
    // After 1500 ms of holding the label starts fading out from alpha 1; the 250 ms fade-out
    // passes 0.5 at 125 ms.
    fader.tick (start + 1500);
    EXPECT_EQ (fader.getLabelState(), IOVerticalSlider::labelFadingOut);
    EXPECT_FLOAT_EQ (fader.getLabelAlpha(), 1.0f);

    const auto fadeOut = start + 1500;
    fader.tick (fadeOut + 125);
    EXPECT_NEAR (fader.getLabelAlpha(), 0.5f, 1.0e-6f);
    EXPECT_TRUE (fader.isShowingValue());
    fader.tick (fadeOut + 250);
    // At the end of the fade-out the text switches to the name, which fades in over another 250 ms
    // back to alpha 1 and idle.
    EXPECT_FALSE (fader.isShowingValue());
    EXPECT_EQ (fader.getLabelState(), IOVerticalSlider::labelFadingIn);
    EXPECT_EQ (fader.getLabelText(), "IN");

    const auto fadeIn = fadeOut + 250;
    fader.tick (fadeIn + 125);
    EXPECT_NEAR (fader.getLabelAlpha(), 0.5f, 1.0e-6f);
    fader.tick (fadeIn + 250);
    EXPECT_EQ (fader.getLabelState(), IOVerticalSlider::labelIdle);
    EXPECT_FLOAT_EQ (fader.getLabelAlpha(), 1.0f);
}

TEST_F (FaderTest, PressDuringTheFadeShowsTheValueAgain)
{
    pressAndRelease();
    const auto start = fader.getStateStartMs();
    fader.tick (start + 1500);
    fader.tick (start + 1600);
    ASSERT_LT (fader.getLabelAlpha(), 1.0f);

    const auto shift = juce::ModifierKeys (juce::ModifierKeys::shiftModifier | juce::ModifierKeys::leftButtonModifier);
    // A new press mid-fade restores full alpha and enters dragging, which no tick ends however
    // late; only mouseUp does.
    fader.mouseDown (mouseEventFor (fader, { 30.0f, 100.0f }, shift));
    EXPECT_TRUE (fader.isShowingValue());
    EXPECT_FLOAT_EQ (fader.getLabelAlpha(), 1.0f);
    EXPECT_EQ (fader.getLabelState(), IOVerticalSlider::labelDragging);

    fader.tick (start + 100000);
    EXPECT_EQ (fader.getLabelState(), IOVerticalSlider::labelDragging);
    fader.mouseUp (mouseEventFor (fader, { 30.0f, 100.0f }, juce::ModifierKeys()));
}

TEST_F (FaderTest, ItsLookAndFeelOutlivesEveryPartOfIt)
{
#if ! JUCE_DEBUG
    // The check relies on framework assertions, which only a debug build raises.
    GTEST_SKIP() << "the framework's assertions are compiled out of this build";
#endif
    // The value bubble takes the fader's look-and-feel and is one of the
    // slider's own parts, deleted with the slider.
    juce::Component parent;
    parent.setSize (200, 300);
    auto owned = std::make_unique<IOVerticalSlider> ("IN");
    auto& withBubble = *owned;
    parent.addAndMakeVisible (withBubble);
    withBubble.setBounds (0, 0, 60, 266);
    // The bubble is added to parent, so once the press shows it parent holds two children, the
    // fader and the bubble.
    withBubble.setPopupDisplayEnabled (true, false, &parent);
    withBubble.mouseDown (mouseEventFor (withBubble, { 30.0f, 100.0f }));
    ASSERT_EQ (parent.getNumChildComponents(), 2) << "the bubble shows";

    // Any framework assertion raised while the fader and its bubble are destroyed is captured and
    // fails the test.
    const DebugOutputCapture debugOutput;
    owned.reset();
    EXPECT_TRUE (debugOutput.failedAssertions().isEmpty()) << debugOutput.text();
}

TEST (HitboxHover, SmoothStepOver150Ms)
{
    MorvanePanelToggleHitboxButton hitbox;
    const juce::uint32 t0 = 5000;
    // A smooth step over 150 ms: at 30 ms t = 0.2 and 3t² − 2t³ = 0.12 − 0.016 = 0.104; at 75 ms
    // it is 0.5.
    hitbox.startHoverFade (1.0f, t0);

    hitbox.tick (t0 + 30);
    EXPECT_NEAR (hitbox.getHoverAmount(), 0.104f, 1.0e-5f);
    hitbox.tick (t0 + 75);
    EXPECT_NEAR (hitbox.getHoverAmount(), 0.5f, 1.0e-6f);
    hitbox.tick (t0 + 150);
    EXPECT_FLOAT_EQ (hitbox.getHoverAmount(), 1.0f);
    EXPECT_FALSE (hitbox.isHoverAnimating());

    // A target below 0 is clamped to 0 and the fade starts from the current 1, so halfway gives
    // 0.5.
    hitbox.startHoverFade (-3.0f, t0 + 200);
    hitbox.tick (t0 + 275);
    EXPECT_NEAR (hitbox.getHoverAmount(), 0.5f, 1.0e-6f);
    hitbox.tick (t0 + 400);
    EXPECT_FLOAT_EQ (hitbox.getHoverAmount(), 0.0f);
}
