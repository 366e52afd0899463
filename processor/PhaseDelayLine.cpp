/*
 * Sizes the ring, two floats per frame, and hands the audio thread a Cursor over it; setCursor
 * stores back the position the Cursor has moved to.
 */
#include "PhaseDelayLine.h"

#include <juce_core/juce_core.h>

#include <algorithm>

void PhaseDelayLine::prepare (int maximumDelaySamples)
{
    // Room for the interpolation partner of the longest delay.
    size = (unsigned) juce::nextPowerOfTwo (std::max (maximumDelaySamples + 2, 4));

    ring.assign ((size_t) size * 2, 0.0f);
    position = 0;
}

void PhaseDelayLine::reset() noexcept
{
    std::fill (ring.begin(), ring.end(), 0.0f);
    position = 0;
}

PhaseDelayLine::Cursor PhaseDelayLine::getCursor() noexcept
{
    if (ring.empty())
        return {};

    return { ring.data(), size - 1u, position };
}
