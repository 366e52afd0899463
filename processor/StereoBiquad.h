#pragma once

#include <array>

/** A pair of second-order IIR filters (left, right) in transposed direct
    form II that share one coefficient set, so a design lands on both
    channels at once. Same arithmetic as juce::dsp::IIR::Filter<float>. */
class StereoBiquad
{
public:
    /** Takes a design in the framework's layout { b0, b1, b2, a0, a1, a2 },
        normalised by a0. The filter state is kept. */
    void setCoefficients (const std::array<float, 6>& design) noexcept
    {
        const auto a0Inverse = design[3] != 0.0f ? 1.0f / design[3] : 0.0f;
        b0 = design[0] * a0Inverse;
        b1 = design[1] * a0Inverse;
        b2 = design[2] * a0Inverse;
        a1 = design[4] * a0Inverse;
        a2 = design[5] * a0Inverse;
    }

    void reset() noexcept
    {
        state1 = { 0.0f, 0.0f };
        state2 = { 0.0f, 0.0f };
    }

    /** channel is 0 or 1. */
    float processSample (int channel, float input) noexcept
    {
        auto& s1 = state1[(size_t) channel];
        auto& s2 = state2[(size_t) channel];
        const auto output = (b0 * input) + s1;
        s1 = (b1 * input) - (a1 * output) + s2;
        s2 = (b2 * input) - (a2 * output);
        return output;
    }

private:
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    std::array<float, 2> state1 {}, state2 {};
};
