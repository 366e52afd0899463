#pragma once

#include "ChannelLanes.h"
#include "SecondOrderState.h"

#include <array>

/** A pair of second-order IIR filters (left, right) in transposed direct
    form II that share one coefficient set, so a design lands on both
    channels at once. Same arithmetic as juce::dsp::IIR::Filter<float>. */
class StereoBiquad
{
public:
    /** A design normalised by a0. */
    struct Coefficients
    {
        float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;

        /** From the framework's layout { b0, b1, b2, a0, a1, a2 }. */
        static Coefficients fromDesign (const std::array<float, 6>& design) noexcept
        {
            const auto a0Inverse = design[3] != 0.0f ? 1.0f / design[3] : 0.0f;
            return { design[0] * a0Inverse, design[1] * a0Inverse, design[2] * a0Inverse, design[4] * a0Inverse, design[5] * a0Inverse };
        }
    };

    /** The filter state is kept. */
    void setCoefficients (const Coefficients& newCoefficients) noexcept { coefficients = newCoefficients; }
    void setCoefficients (const std::array<float, 6>& design) noexcept { coefficients = Coefficients::fromDesign (design); }

    void reset() noexcept { state = {}; }

    /** A coefficient set in every lane. */
    struct CoefficientLanes
    {
        ChannelLanes b0, b1, b2, a1, a2;

        static CoefficientLanes of (const Coefficients& c) noexcept
        {
            const auto lanes = [] (float value) { return ChannelLanes::broadcast (value); };
            return { lanes (c.b0), lanes (c.b1), lanes (c.b2), lanes (c.a1), lanes (c.a2) };
        }

        /** Where each lane k holds a design of its own: design k in every lane. */
        template <int k>
        CoefficientLanes spread() const noexcept
        {
            return { b0.spread<k>(), b1.spread<k>(), b2.spread<k>(), a1.spread<k>(), a2.spread<k>() };
        }

        Coefficients get (int k) const noexcept { return { b0.lane (k), b1.lane (k), b2.lane (k), a1.lane (k), a2.lane (k) }; }
    };

    const Coefficients& getCoefficients() const noexcept { return coefficients; }

    /** Each channel's state in its own lane, for a run of samples. */
    struct Lanes : SecondOrderState::Lanes
    {
        ChannelLanes process (const CoefficientLanes& c, ChannelLanes input) noexcept
        {
            const auto output = (c.b0 * input) + state1;
            state1 = (c.b1 * input) - (c.a1 * output) + state2;
            state2 = (c.b2 * input) - (c.a2 * output);
            return output;
        }
    };

    template <int numChannels>
    Lanes load() const noexcept
    {
        return { state.load<numChannels>() };
    }

    template <int numChannels>
    void store (const Lanes& lanes) noexcept
    {
        state.store<numChannels> (lanes);
    }

private:
    Coefficients coefficients;
    SecondOrderState state;
};
