#pragma once

#include <juce_core/juce_core.h>

/** A hover amount that eases towards a target over 150 ms, linearly or with a
    smoothstep; advanced by whoever owns the clock. */
struct HoverFade
{
    enum class Curve
    {
        linear,
        smoothStep
    };

    /** Starts a fade from the current amount towards target (clamped to 0..1). */
    void start (float targetAmount, juce::uint32 nowMs) noexcept
    {
        from = amount;
        target = juce::jlimit (0.0f, 1.0f, targetAmount);
        startMs = nowMs;
        animating = true;
    }

    /** Moves the amount to its value at nowMs; true while it changed something. */
    bool advance (juce::uint32 nowMs, Curve curve) noexcept
    {
        if (! animating)
            return false;

        const auto u = juce::jlimit (0.0f, 1.0f, (float) (juce::uint32) (nowMs - startMs) / durationMs);
        const auto s = curve == Curve::smoothStep ? (3.0f - 2.0f * u) * u * u : u;
        amount = from + (target - from) * s;

        if (u >= 1.0f)
        {
            amount = target;
            animating = false;
        }

        return true;
    }

    void reset() noexcept
    {
        animating = false;
        amount = target = 0.0f;
    }

    static constexpr float durationMs = 150.0f;

    float amount = 0.0f;
    float from = 0.0f;
    float target = 0.0f;
    juce::uint32 startMs = 0;
    bool animating = false;
};
