/*
 * Exercises the VU meter and the ephemeral overlay with explicit millisecond times instead of a
 * timer. The meter reads its level and an activity flag from the two lambdas given to setSources,
 * and each tick moves the shown level toward the target by a rate-limited exponential step, with a
 * hold before release and a silence gate. The overlay fades its alpha in and out from trigger
 * values or, as a veil, holds at its peak until the owner starts a fade-out by setting its phase
 * fields directly.
 */
#include "EphemeralOverlay.h"
#include "SimpleVUMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Base time for every tick; only differences from it matter.
constexpr juce::uint32 t0 = 10000;

// Mirrors the meter's step: the fraction 1 − e^(−dt/τ) of the gap, clamped to a fall of at most 5
// per second and a rise of at most 24 per second.
float expectedStep (float from, float target, float dt, float tau)
{
    const auto a = 1.0f - std::exp (-dt / tau);
    return juce::jlimit (-5.0f * dt, 24.0f * dt, (target - from) * a);
}
} // namespace

class MeterTest : public ::testing::Test
{
protected:
    MeterTest()
    {
        meter.setSize (8, 176);
        meter.setVisible (true);
        // The lambdas read input and active on every tick, so a test changes the source by
        // assigning them; t0 starts the meter's clock.
        meter.setSources ([this] { return input; }, [this] { return active; }, t0);
    }

    float input = 0.0f;
    bool active = true;
    SimpleVUMeter meter;
};

TEST_F (MeterTest, AttackFollowsTheTimeConstant)
{
    input = 0.5f;
    // A 16 ms tick with τ = 0.04 s rises by 0.5 × (1 − e^(−0.4)) ≈ 0.165, below the 0.384 limit.
    meter.tick (t0 + 16);
    EXPECT_NEAR (meter.getLevel(), expectedStep (0.0f, 0.5f, 0.016f, 0.04f), 1.0e-6f);

    // A very long gap counts as 0.25 s.
    auto before = meter.getLevel();
    // The gap is 5000 ms, but the step uses dt = 0.25 s.
    meter.tick (t0 + 16 + 5000);
    EXPECT_NEAR (meter.getLevel(), before + expectedStep (before, 0.5f, 0.25f, 0.04f), 1.0e-6f);
}

TEST_F (MeterTest, RiseIsSlewLimitedOnShortTicks)
{
    input = 1.0f;

    // A 1 ms tick: the exponential would rise by 0.0247, the limit allows 0.024.
    meter.tick (t0 + 1);
    // 24 per second × 0.001 s = 0.024, below the unlimited rise of 0.0247.
    EXPECT_NEAR (meter.getLevel(), 0.024f, 1.0e-6f);
    ASSERT_GT (1.0f - std::exp (-0.001f / 0.04f), 0.024f);

    meter.tick (t0 + 17);
    EXPECT_NEAR (meter.getLevel(), 0.024f + expectedStep (0.024f, 1.0f, 0.016f, 0.04f), 1.0e-6f);
}

TEST_F (MeterTest, DropHoldsForATenthThenReleases)
{
    input = 1.0f;
    juce::uint32 now = t0;

    // 200 ticks of 16 ms, 3.2 s, settle the level above 0.99.
    for (int i = 0; i < 200; ++i)
        meter.tick (now += 16);

    const auto peak = meter.getLevel();
    ASSERT_GT (peak, 0.99f);

    input = 0.0f;

    // Seven 16 ms ticks, 112 ms, leave the peak unchanged after the input drops.
    for (int i = 0; i < 7; ++i)
    {
        meter.tick (now += 16);
        EXPECT_FLOAT_EQ (meter.getLevel(), peak) << "tick " << i;
    }

    meter.tick (now += 16);
    // The eighth tick releases with the slower τ of 0.42 s.
    EXPECT_NEAR (meter.getLevel(), peak + expectedStep (peak, 0.0f, 0.016f, 0.42f), 1.0e-6f);
    EXPECT_LT (meter.getLevel(), peak);
}

TEST_F (MeterTest, SilenceGateClosesAfterThreeQuietTicks)
{
    // The gate starts closed: a whisper without activity shows nothing.
    active = false;
    // This level is under the gate's threshold, so without activity the target stays 0.
    input = 0.0004f;
    meter.tick (t0 + 16);
    EXPECT_FLOAT_EQ (meter.getTargetLevel(), 0.0f);
    EXPECT_FLOAT_EQ (meter.getLevel(), 0.0f);

    active = true;
    meter.tick (t0 + 32);
    EXPECT_FLOAT_EQ (meter.getTargetLevel(), 0.0004f);

    active = false;
    meter.tick (t0 + 48);
    meter.tick (t0 + 64);
    EXPECT_FLOAT_EQ (meter.getTargetLevel(), 0.0004f);

    // Third quiet tick: the input counts as 0, so the bar stops rising (and holds).
    const auto before = meter.getLevel();
    // The third quiet tick zeroes the target, and the level, still above it, holds instead of
    // falling.
    meter.tick (t0 + 80);
    EXPECT_FLOAT_EQ (meter.getLevel(), before);
    EXPECT_LT (meter.getTargetLevel(), 0.0004f);

    // A level above the gate's threshold keeps it open.
    input = 0.001f;
    // Level alone opens the gate here, since active is still false.
    meter.tick (t0 + 96);
    EXPECT_FLOAT_EQ (meter.getTargetLevel(), 0.001f);
}

TEST_F (MeterTest, SanitisesTheSourceAndSkipsWhileHidden)
{
    for (auto bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -2.0f })
    {
        input = bad;
        // NaN, infinity and negatives all give a target of 0.
        meter.tick (t0 + 16);
        EXPECT_FLOAT_EQ (meter.getTargetLevel(), 0.0f);
        EXPECT_FLOAT_EQ (meter.getLevel(), 0.0f);
    }

    input = 1.0f;
    meter.setVisible (false);
    // A hidden meter leaves its level at 0 despite full input.
    meter.tick (t0 + 1000);
    EXPECT_FLOAT_EQ (meter.getLevel(), 0.0f);

    // The hidden tick moved the clock on, so the next step is a short one.
    meter.setVisible (true);
    meter.tick (t0 + 1016);
    EXPECT_NEAR (meter.getLevel(), expectedStep (0.0f, 1.0f, 0.016f, 0.04f), 1.0e-6f);
}

TEST_F (MeterTest, RepaintsOnlyOnVisibleChange)
{
    input = 0.7f;
    juce::uint32 now = t0;

    for (int i = 0; i < 400; ++i)
        meter.tick (now += 16);

    // After 6.4 s at one input the level has settled, so the next 50 ticks must add no repaint.
    const auto settled = meter.getRepaintCount();

    for (int i = 0; i < 50; ++i)
        meter.tick (now += 16);

    EXPECT_EQ (meter.getRepaintCount(), settled);

    // With no sources the level drops straight to 0.
    meter.clearSources();
    meter.tick (now += 16);
    EXPECT_FLOAT_EQ (meter.getLevel(), 0.0f);
}

TEST (EphemeralOverlay, TwoFlashesThenHidden)
{
    EphemeralOverlay overlay;
    overlay.setSize (100, 30);
    // Fade in over 60 ms and out over 260 ms to a peak of 0.4, twice.
    overlay.trigger (60, 260, 0.4f, 2, t0);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_FLOAT_EQ (overlay.getAlpha(), 0.0f);

    overlay.tick (t0 + 30);
    // Alpha is rounded to a byte: 30 of 60 ms gives 0.2, and 0.2 × 255 = 51; the peak 0.4 gives
    // 102.
    EXPECT_FLOAT_EQ (overlay.getAlpha(), 51.0f / 255.0f);
    overlay.tick (t0 + 60);
    EXPECT_FLOAT_EQ (overlay.getAlpha(), 102.0f / 255.0f);
    EXPECT_EQ (overlay.phase, EphemeralOverlay::fadingOut);

    overlay.tick (t0 + 60 + 130);
    EXPECT_FLOAT_EQ (overlay.getAlpha(), 51.0f / 255.0f);
    // 60 + 260 ms ends the first flash; the second fades in with one repeat left, peaks at 380 and
    // ends hidden at 380 + 260 = 640.
    overlay.tick (t0 + 320);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.phase, EphemeralOverlay::fadingIn);
    EXPECT_EQ (overlay.repeatsLeft, 1);

    overlay.tick (t0 + 380);
    EXPECT_FLOAT_EQ (overlay.getAlpha(), 102.0f / 255.0f);
    overlay.tick (t0 + 640);
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FLOAT_EQ (overlay.getAlpha(), 0.0f);

    const auto repaints = overlay.getRepaintCount();
    overlay.tick (t0 + 700);
    EXPECT_EQ (overlay.getRepaintCount(), repaints);
}

TEST (EphemeralOverlay, TriggerArgumentsAreSanitisedAndAlphaRoundsToBytes)
{
    EphemeralOverlay overlay;
    // Durations under 1 ms become 1, the peak is clamped to 1 and a repeat count of 0 becomes 1.
    overlay.trigger (0, -5, 1.7f, 0, t0);
    EXPECT_EQ (overlay.fadeInMs, 1);
    EXPECT_EQ (overlay.fadeOutMs, 1);
    EXPECT_FLOAT_EQ (overlay.peakAlpha, 1.0f);
    EXPECT_EQ (overlay.repeatsLeft, 1);

    overlay.trigger (100, 100, 0.5f, 1, t0);
    overlay.tick (t0 + 100);
    // 0.5 × 255 = 127.5 rounds to 128.
    EXPECT_FLOAT_EQ (overlay.getAlpha(), 128.0f / 255.0f);
}

TEST (EphemeralOverlay, HeldVeilStopsRepaintingAndFadesOutOnRequest)
{
    EphemeralOverlay veil;
    veil.setSize (512, 464);
    veil.mode = EphemeralOverlay::fadeInAndStay;
    veil.fadeInMs = 200;
    veil.peakAlpha = 0.72f;
    veil.phase = EphemeralOverlay::fadingIn;
    veil.startAlpha = 0.0f;
    veil.phaseStartMs = t0;
    veil.setAlpha (0.0f);
    veil.setVisible (true);

    // Setting the fields directly starts the fade-in: 100 of 200 ms gives 0.36, half of 0.72.
    veil.tick (t0 + 100);
    EXPECT_NEAR (veil.getAlpha(), 0.36f, 0.5f / 255.0f);
    veil.tick (t0 + 200);
    EXPECT_NEAR (veil.getAlpha(), 0.72f, 0.5f / 255.0f);

    const auto settled = veil.getRepaintCount();

    // Once at its peak the fadeInAndStay veil stays visible and stops repainting.
    for (juce::uint32 t = t0 + 216; t < t0 + 2000; t += 16)
        veil.tick (t);

    EXPECT_EQ (veil.getRepaintCount(), settled);
    EXPECT_TRUE (veil.isVisible());

    // The owner starts the fade-out from wherever the veil is.
    const auto t1 = t0 + 3000;
    veil.mode = EphemeralOverlay::fadeInStayHideAfterFadeOut;
    veil.fadeOutMs = 200;
    veil.startAlpha = veil.getAlpha();
    veil.phase = EphemeralOverlay::fadingOut;
    veil.phaseStartMs = t1;

    // The fade-out runs from the current alpha; in this mode it ends hidden, after which ticks
    // repaint nothing.
    veil.tick (t1 + 100);
    EXPECT_NEAR (veil.getAlpha(), 0.36f, 1.0f / 255.0f);
    EXPECT_GT (veil.getRepaintCount(), settled);
    veil.tick (t1 + 200);
    EXPECT_FALSE (veil.isVisible());

    const auto hidden = veil.getRepaintCount();
    veil.tick (t1 + 300);
    EXPECT_EQ (veil.getRepaintCount(), hidden);
}

TEST (EphemeralOverlay, FadedOutHoldVeilStaysVisibleAndQuiet)
{
    EphemeralOverlay veil;
    veil.mode = EphemeralOverlay::fadeInAndStay;
    veil.fadeOutMs = 100;
    veil.startAlpha = 0.5f;
    veil.phase = EphemeralOverlay::fadingOut;
    veil.phaseStartMs = t0;
    veil.setAlpha (0.5f);
    veil.setVisible (true);

    // In fadeInAndStay a fade-out ends at alpha 0 but the veil stays visible, and later ticks no
    // longer repaint.
    veil.tick (t0 + 100);
    EXPECT_TRUE (veil.isVisible());
    EXPECT_FLOAT_EQ (veil.getAlpha(), 0.0f);

    const auto settled = veil.getRepaintCount();
    veil.tick (t0 + 116);
    veil.tick (t0 + 132);
    EXPECT_EQ (veil.getRepaintCount(), settled);
}
