/*
 * Turns raw parameter atomics and the sample rate into the numbers the chain uses each block.
 * Every read falls back to a default and is clamped, and every filter cutoff is capped by
 * highestCutoff for the rate.
 */
#include "ChainRules.h"

#include "LaneMath.h"

#include <algorithm>
#include <cmath>

namespace ChainRules
{
namespace
{
constexpr float lowestUserCutoffHz = 10.0f;
constexpr float highestUserCutoffHz = 20000.0f;
} // namespace

// For example, a rate of 0 or NaN becomes 44100.
double usableSampleRate (double sampleRate) noexcept { return (std::isfinite (sampleRate) && sampleRate >= 8000.0) ? sampleRate : 44100.0; }

float readValue (const std::atomic<float>* raw, float fallback, float lowest, float highest) noexcept
{
    auto value = raw != nullptr ? raw->load (std::memory_order_relaxed) : fallback;

    if (! std::isfinite (value))
        value = fallback;

    return std::clamp (value, lowest, highest);
}

int readChoice (const std::atomic<float>* raw, int highestIndex) noexcept
{
    const auto value = readValue (raw, 0.0f, 0.0f, (float) highestIndex);
    // readValue has already clamped to 0..highestIndex, so the rounded index stays in range; for
    // example, 1.5 becomes 2.
    return (int) std::round (value);
}

bool readSwitch (const std::atomic<float>* raw) noexcept { return readValue (raw, 0.0f, 0.0f, 1.0f) > 0.5f; }

float decibelsToGain (float decibels) noexcept { return LaneMath::decibelsToGain (ChannelLanes::broadcast (decibels)).lane (0); }

// For example, 9.5 rounds to 10 and is on, while 9.4 rounds to 9 and is off.
bool isHpfEnabled (float hpfHz) noexcept { return std::round (hpfHz) >= lowestUserCutoffHz; }

float hpfCutoff (float hpfHz, double sampleRate) noexcept
{
    const auto rounded = std::round (hpfHz);
    // While the filter is off, the cutoff is still a valid 10 Hz.
    const auto cutoff = rounded >= lowestUserCutoffHz ? std::min (rounded, highestUserCutoffHz) : lowestUserCutoffHz;
    // At 8000 Hz the cap is 3920 Hz, so a rounded 5000 becomes 3920.
    return std::min (highestCutoff (sampleRate), cutoff);
}

bool isLpfEnabled (float lpfHz) noexcept { return std::round (lpfHz) <= highestUserCutoffHz; }

float lpfCutoffForSampleRate (float lpfHz, double sampleRate) noexcept
{
    // A rounded value above 20 kHz means off, and the cutoff then stays at 20 kHz.
    const auto cutoff =
        isLpfEnabled (lpfHz) ? std::clamp (std::round (lpfHz), lowestUserCutoffHz, highestUserCutoffHz) : highestUserCutoffHz;
    return std::min (highestCutoff (sampleRate), cutoff);
}

float pedalLowPassCutoff (double sampleRate) noexcept { return std::min (highestCutoff (sampleRate), highestUserCutoffHz); }
} // namespace ChainRules
