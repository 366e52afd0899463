#include "PhaseDelayLine.h"

#include <algorithm>

void PhaseDelayLine::prepare (int maximumDelaySamples)
{
    // Room for the interpolation partner of the longest delay.
    const auto needed = (unsigned) std::max (maximumDelaySamples, 0) + 2u;
    size = 4;

    while (size < needed)
        size <<= 1;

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
