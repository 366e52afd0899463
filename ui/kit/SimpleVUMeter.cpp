/*
 * Runs the meter's ballistics and paints its bar. Each tick reads the level source, gates
 * near-silence and applies the peak hold. It then moves level toward the target by a one-pole
 * step, whose time constant depends on the direction, bounded by slew limits. A repaint is
 * requested only when level has moved by at least 0.002 from lastPaintedLevel or has crossed the
 * silence floor.
 */
#include "SimpleVUMeter.h"

#include "KitColours.h"

#include <cmath>

SimpleVUMeter::SimpleVUMeter()
{
    lastTickMs = juce::Time::getMillisecondCounter();
    setOpaque (false);
    setInterceptsMouseClicks (false, false);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

SimpleVUMeter::~SimpleVUMeter() = default;

void SimpleVUMeter::resetBallistics (juce::uint32 nowMs)
{
    lastTickMs = nowMs;
    // Starting the count at 3 means the silence gate is already closed right after a reset.
    silentTicks = 3;
    targetLevel = level = holdSeconds = 0.0f;
    // -1 is at least 0.002 away from any level the meter can hold, so the first tick after a reset
    // always repaints.
    lastPaintedLevel = -1.0f;
}

void SimpleVUMeter::repaintIfOnMessageThread()
{
    // repaint is called only on the message thread, so this step is skipped when called from
    // another thread or before a message manager exists.
    if (auto* mm = juce::MessageManager::getInstanceWithoutCreating(); mm != nullptr && mm->isThisTheMessageThread())
        repaint();
}

void SimpleVUMeter::setSources (std::function<float()> level_, std::function<bool()> activity, juce::uint32 nowMs)
{
    levelSource = std::move (level_);
    activitySource = std::move (activity);
    resetBallistics (nowMs);
    repaintIfOnMessageThread();
}

void SimpleVUMeter::clearSources()
{
    levelSource = nullptr;
    activitySource = nullptr;
    // A time of 0 makes the next tick use the default 1/60 s step.
    resetBallistics (0);
    repaintIfOnMessageThread();
}

void SimpleVUMeter::tick() { tick (juce::Time::getMillisecondCounter()); }

void SimpleVUMeter::tick (juce::uint32 nowMs)
{
    if (levelSource == nullptr)
        return;

    if (! isVisible())
    {
        lastTickMs = nowMs;
        return;
    }

    // dt is in seconds, with an unsigned subtraction that stays right across wrap-around, and is
    // capped at 0.25 s below.
    auto dt = lastTickMs == 0 ? 1.0f / 60.0f : (float) (juce::uint32) (nowMs - lastTickMs) * 0.001f;
    lastTickMs = nowMs;
    dt = juce::jlimit (0.0f, 0.25f, dt);

    auto x = levelSource();
    x = std::isfinite (x) ? juce::jlimit (0.0f, 1.0f, x) : 0.0f;

    // The input is forced to 0 after 3 ticks in a row in which activity is false and the level is
    // at most 0.0005.
    if (activitySource != nullptr && ! activitySource() && x <= 0.0005f)
    {
        silentTicks = juce::jmin (silentTicks + 1, 3);

        if (silentTicks >= 3)
            x = 0.0f;
    }
    else
    {
        silentTicks = 0;
    }

    targetLevel = x;

    if (! std::isfinite (dt))
        dt = 1.0f / 60.0f;

    // A rising or equal input restarts the 100 ms hold. A falling one keeps the target at the
    // current level until the hold runs out.
    if (x >= level)
    {
        holdSeconds = 0.1f;
    }
    else if (holdSeconds > 0.0f)
    {
        holdSeconds = juce::jmax (holdSeconds - dt, 0.0f);
        targetLevel = level;
    }

    const auto tau = targetLevel > level ? 0.04f : 0.42f;
    // This is a one-pole coefficient. At dt = 1/60 s, attack gives a = 1 - e^(-0.417) ≈ 0.34 and
    // release gives about 0.039.
    auto a = 1.0f - std::exp (-dt / tau);
    a = std::isfinite (a) ? juce::jlimit (0.0f, 1.0f, a) : 1.0f;

    auto step = (targetLevel - level) * a;
    // At dt = 1/60 s, the level can rise by at most 0.4 and fall by at most about 0.083 per tick.
    step = juce::jlimit (-5.0f * dt, 24.0f * dt, step);

    auto next = level + step;
    next = std::isfinite (next) ? juce::jlimit (0.0f, 1.0f, next) : 0.0f;
    level = next;

    // Crossing the 0.0005 floor always repaints, so the bar appears or vanishes even when the
    // change is smaller than 0.002.
    const auto crossedFloor = (level <= 0.0005f) != (lastPaintedLevel <= 0.0005f);

    if (crossedFloor || std::abs (level - lastPaintedLevel) >= 0.002f)
    {
        lastPaintedLevel = level;
        ++repaintCount;
        repaint();
    }
}

void SimpleVUMeter::paint (juce::Graphics& g)
{
    static const auto background = juce::Colour::fromString ("#FF2d2d2d");

    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    g.setColour (background);
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 3.0f);

    const auto l = juce::jmin (level, 1.0f);

    if (level < 0.0f || l <= 0.0005f)
        return;

    const auto bh = h * l;

    if (bh <= 0.5f)
        return;

    const juce::Rectangle<float> bar (0.0f, h - bh, w, bh);

    const auto t = juce::jlimit (0.0f, 1.0f, l);
    // Opacity follows a smoothstep of the level from 0.18 up to 1, so low levels are faint.
    const auto v = juce::jlimit (0.0f, 1.0f, 0.18f + 0.82f * t * t * (3.0f - 2.0f * t));

    const auto red = KitColours::meterRed.withAlpha (v);
    const auto white = juce::Colours::white.withAlpha (v);
    juce::ColourGradient gradient (red, w * 0.5f, 0.0f, white, w * 0.5f, h, false);
    // The gradient spans the whole meter height: red over the top 8 px, blending to white by 24
    // px. The bar shows only the part it covers, so red appears only near full scale.
    gradient.addColour (juce::jlimit (0.0, 1.0, 8.0 / juce::jmax ((double) h, 1.0)), red);
    gradient.addColour (juce::jlimit (0.0, 1.0, 24.0 / juce::jmax ((double) h, 1.0)), white);

    juce::Graphics::ScopedSaveState saved (g);
    // The clip is the bar's integer bounding box, and the bar itself is filled with rounded
    // corners inside it.
    g.reduceClipRegion (bar.getSmallestIntegerContainer());
    g.setGradientFill (gradient);
    g.fillRoundedRectangle (bar, 3.0f);
}
