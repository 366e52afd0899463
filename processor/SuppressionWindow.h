#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

/** The window after a baseline is taken during which change tracking ignores
    parameter changes: a deadline on the wrapping 32-bit millisecond counter,
    0 meaning no window. */
namespace SuppressionWindow
{
/** True while the deadline lies ahead of now; wrap-safe, and never for 0. */
inline bool isActive (juce::uint32 until, juce::uint32 now) noexcept { return until != 0 && (juce::int32) (until - now) > 0; }

/** Moves the deadline to now + lengthMs unless it already lies at or beyond
    that; any thread. */
inline void extend (std::atomic<juce::uint32>& until, juce::uint32 now, juce::uint32 lengthMs) noexcept
{
    auto target = now + lengthMs;

    if (target == 0) // 0 would read as "no window"
        target = 1;

    auto current = until.load();

    while (current == 0 || (juce::int32) (target - current) > 0)
        if (until.compare_exchange_weak (current, target))
            break;
}
} // namespace SuppressionWindow
