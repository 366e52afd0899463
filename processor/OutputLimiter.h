#pragma once

#include "ChannelLanes.h"

#include <algorithm>
#include <cmath>

/** The output limiter's per-sample arithmetic: a peak limiter with instant
    attack, a release coefficient per mode and a hard ceiling. With two
    channels the linked gain and the two per-channel gains are always all
    tracked, and the unlink amount crossfades between their results. */
namespace OutputLimiter
{
/** -0.01 dBFS: the gain keeps every output at or below this. */
inline float threshold() noexcept { return std::pow (10.0f, -0.0005f); }
/** -0.003 dBFS: the last guard against overshoot. */
inline float ceiling() noexcept { return std::pow (10.0f, -0.00015f); }

/** Release per sample for mode 0 Off, 1 Safe, 2 Aggro: 10 ms for Aggro, 150 ms otherwise. */
inline float releaseCoefficient (int mode, double sampleRate) noexcept
{
    const auto seconds = mode == 2 ? 0.01 : 0.15;
    return static_cast<float> (std::exp (-1.0 / (std::max (1.0, sampleRate) * seconds)));
}

/** The three gain states kept between blocks (mono uses the left one); 1 = no reduction. */
struct Gains
{
    float left = 1.0f;
    float right = 1.0f;
    float linked = 1.0f;
};

/** The limiter in registers for a run of samples. The gains sit in the
    lanes [left, right, linked, linked], so one step of the gain rule
    serves all three. */
struct Lanes
{
    ChannelLanes gains, threshold, ceiling;

    static Lanes load (const Gains& g, float thresholdLevel, float ceilingLevel) noexcept
    {
        return { { _mm_setr_ps (g.left, g.right, g.linked, g.linked) },
                 ChannelLanes::broadcast (thresholdLevel),
                 ChannelLanes::broadcast (ceilingLevel) };
    }

    template <int numChannels>
    void store (Gains& g) const noexcept
    {
        g.left = gains.lane (0);

        if constexpr (numChannels == 2)
        {
            g.right = gains.lane (1);
            g.linked = gains.lane (2);
        }
    }

    /** Limits one pair (lanes 0 and 1) and returns it. release is the
        coefficient, unlink 0 (linked) to 1 (per channel), wet 0 (off) to 1
        (on). A mono chain passes unlink 1, where the result is the
        per-channel one: the mono limiter. */
    ChannelLanes limit (ChannelLanes y, ChannelLanes release, ChannelLanes unlink, ChannelLanes wet) noexcept
    {
        using namespace ::Lanes;
        const auto one = ChannelLanes::broadcast (1.0f);

        const auto magnitude = abs (y);
        const auto peaks = pairs (magnitude, maxOfPair (magnitude));

        // Instant attack to the gain that brings the peak down to the
        // threshold, release towards 1. threshold / max (peak, threshold)
        // is threshold / peak above the threshold and exactly 1 below it.
        const auto target = threshold / max (peaks, threshold);
        gains = select (greaterThan (gains, target), target, (one - release) * target + release * gains);

        // Own gains in lanes 0 and 1, the linked gain in lanes 2 and 3.
        const auto clipped = clip (pairs (y, y) * gains);
        const auto blended = unlink * clipped + (one - unlink) * upperPair (clipped);
        return y + wet * (blended - y);
    }

private:
    ChannelLanes clip (ChannelLanes value) const noexcept
    {
        // Bounds first, so that a NaN comes through as the scalar comparisons would let it.
        return ::Lanes::max (ChannelLanes { _mm_xor_ps (ceiling.v, _mm_set1_ps (-0.0f)) }, ::Lanes::min (ceiling, value));
    }
};
} // namespace OutputLimiter
