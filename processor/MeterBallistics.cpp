/*
 * Turns peak levels into meter positions and holds a peak that rises at once and falls slowly. The
 * release comes from the block length and sample rate, while the idle fall comes from the timer
 * step.
 */
#include "MeterBallistics.h"

#include <algorithm>
#include <cmath>

namespace MeterBallistics
{
float decibelsToMeterPosition (float levelDb) noexcept
{
    if (std::isnan (levelDb) || levelDb <= -80.0f)
        return 0.0f;

    // Levels above 0 dB are treated as 0 dB, so the position never goes past 1.
    const auto b = std::min (levelDb, 0.0f);
    const auto low = (b + 80.0f) / 112.0f;
    const auto high = 0.5f + (b + 24.0f) / 48.0f;
    const auto t = std::clamp ((b + 30.0f) / 12.0f, 0.0f, 1.0f);
    // At -24 dB, low = 56/112 = 0.5 and high = 0.5, so the blend gives 0.5 whatever the weight s
    // is.
    const auto s = t * t * (3.0f - 2.0f * t);
    auto v = low + s * (high - low);

    if (! std::isfinite (v) || v < 0.0f)
        return 0.0f;

    v = std::min (v, 1.0f);
    return v < 0.0005f ? 0.0f : v;
}

float positionForPeak (float peak) noexcept { return decibelsToMeterPosition (20.0f * std::log10 (std::max (1.0e-7f, peak))); }

float followPeak (float storedPeak, float blockPeak, double sampleRate, int blockLength) noexcept
{
    return followPeak (storedPeak, blockPeak, releaseFactor (sampleRate, blockLength));
}

float followPeak (float storedPeak, float blockPeak, float releaseFactor) noexcept
{
    auto p = (std::isfinite (blockPeak) && blockPeak >= 0.0f) ? blockPeak : 0.0f;
    const auto a = releaseFactor;

    // Only a fall is smoothed. A block peak above the stored one replaces it straight away.
    if (p < storedPeak)
        p = (1.0f - a) * p + a * storedPeak;

    return p;
}

float releaseFactor (double sampleRate, int blockLength) noexcept
{
    // For 512 samples at 48000 Hz this gives exp(-0.1067), about 0.899. A bad rate or length gives
    // 1, which keeps the stored peak.
    return (sampleRate > 1.0 && blockLength > 0) ? (float) std::exp (-((double) blockLength / sampleRate) / 0.1) : 1.0f;
}

// The time step is limited to 0..0.15 s, so the factor stays between 1 and exp(-1), about 0.37.
float idleDecayFactor (double dtSeconds) noexcept { return (float) std::exp (-std::clamp (dtSeconds, 0.0, 0.15) / 0.15); }
} // namespace MeterBallistics
