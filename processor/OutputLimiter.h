#pragma once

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

/** One block's limiter: its constants, its active flag and the three gain
    states, copied in for the block and written back after it. */
struct Context
{
    bool active = false;
    float threshold = 1.0f;
    float ceiling = 1.0f;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    float gainLinked = 1.0f;
};

/** Instant attack to the gain that brings peak down to the threshold, release towards 1. */
inline float gainStep (float peak, float previousGain, float thresholdLevel, float release) noexcept
{
    const auto target = peak > thresholdLevel ? thresholdLevel / peak : 1.0f;
    return previousGain > target ? target : (1.0f - release) * target + release * previousGain;
}

inline float clip (float value, float ceilingLevel) noexcept
{
    return value < -ceilingLevel ? -ceilingLevel : (value > ceilingLevel ? ceilingLevel : value);
}

/** Limits one sample (mono: left only) or one pair in place. release is the
    coefficient, unlink 0 (linked) to 1 (per channel), wet 0 (off) to 1 (on). */
inline void limitSample (Context& context, float& left, float& right, bool stereo, float release, float unlink, float wet) noexcept
{
    if (! context.active)
        return;

    const auto t = context.threshold;
    const auto c = context.ceiling;

    if (! stereo)
    {
        const auto g = gainStep (std::abs (left), context.gainLeft, t, release);
        left = left + wet * (clip (left * g, c) - left);
        context.gainLeft = g;
        return;
    }

    const auto absLeft = std::abs (left);
    const auto absRight = std::abs (right);
    const auto gLink = gainStep (std::max (absLeft, absRight), context.gainLinked, t, release);
    const auto gLeft = gainStep (absLeft, context.gainLeft, t, release);
    const auto gRight = gainStep (absRight, context.gainRight, t, release);

    const auto linkedLeft = clip (left * gLink, c);
    const auto linkedRight = clip (right * gLink, c);
    const auto ownLeft = clip (left * gLeft, c);
    const auto ownRight = clip (right * gRight, c);

    left = left + wet * (unlink * ownLeft + (1.0f - unlink) * linkedLeft - left);
    right = right + wet * (unlink * ownRight + (1.0f - unlink) * linkedRight - right);

    context.gainLinked = gLink;
    context.gainLeft = gLeft;
    context.gainRight = gRight;
}
} // namespace OutputLimiter
