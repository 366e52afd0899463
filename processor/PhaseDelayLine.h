#pragma once

#include "ChannelLanes.h"

#include <cmath>
#include <vector>

/** The short two-channel delay of the processed branch, with linear
    interpolation. A sample is pushed before the delayed one is read, so a
    delay of 0 returns the pushed sample; reads match
    juce::dsp::DelayLine<float, Linear> with its read and write positions
    moving together. The ring holds frames of both channels side by side
    and is a power of two long, so wrapping is a mask. */
class PhaseDelayLine
{
public:
    /** Message thread: allocates room for delays up to maximumDelaySamples and clears it. */
    void prepare (int maximumDelaySamples);
    void reset() noexcept;

    /** A delay split into its whole and fractional samples, worked out once
        for as long as the delay holds still. */
    struct Delay
    {
        int whole = 0;
        float fraction = 0.0f;
    };

    /** Limits the delay to 0..maximumDelaySamples; a delay that is not finite counts as 0. */
    static Delay makeDelay (float delaySamples, int maximumDelaySamples) noexcept
    {
        if (! std::isfinite (delaySamples) || delaySamples < 0.0f)
            delaySamples = 0.0f;

        if (delaySamples > (float) maximumDelaySamples)
            delaySamples = (float) maximumDelaySamples;

        // Truncation is the floor here: the delay is not negative.
        const auto whole = static_cast<int> (delaySamples);
        return { whole, delaySamples - (float) whole };
    }

    /** The audio thread's view of the line for one block: the ring and the
        write position, copied out so the sample loop keeps them in registers. */
    struct Cursor
    {
        float* frames = nullptr;
        unsigned mask = 0;
        unsigned position = 0;

        /** Pushes one frame, reads it back at the delay and moves on. */
        template <int numChannels>
        ChannelLanes process (ChannelLanes input, Delay delay) noexcept
        {
            input.store<numChannels> (frameAt (position));
            const auto first = ChannelLanes::load<numChannels> (frameAt (position + (unsigned) delay.whole));
            const auto second = ChannelLanes::load<numChannels> (frameAt (position + (unsigned) delay.whole + 1u));
            position = (position - 1u) & mask;
            return first + ChannelLanes::broadcast (delay.fraction) * (second - first);
        }

    private:
        float* frameAt (unsigned index) const noexcept { return frames + 2 * (index & mask); }
    };

    Cursor getCursor() noexcept;
    void setCursor (const Cursor& cursor) noexcept { position = cursor.position; }
    bool isPrepared() const noexcept { return ! ring.empty(); }

private:
    std::vector<float> ring;
    unsigned size = 0;
    unsigned position = 0;
};
