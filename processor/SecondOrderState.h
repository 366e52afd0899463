#pragma once

#include "ChannelLanes.h"

#include <array>

/** The two state variables of a second-order filter, one pair per channel
    (left, right). Lanes is the form the sample loop keeps in registers. */
struct SecondOrderState
{
    struct Lanes
    {
        ChannelLanes state1, state2;
    };

    template <int numChannels>
    Lanes load() const noexcept
    {
        return { ChannelLanes::load<numChannels> (state1.data()), ChannelLanes::load<numChannels> (state2.data()) };
    }

    template <int numChannels>
    void store (const Lanes& lanes) noexcept
    {
        lanes.state1.store<numChannels> (state1.data());
        lanes.state2.store<numChannels> (state2.data());
    }

    std::array<float, 2> state1 {}, state2 {};
};
