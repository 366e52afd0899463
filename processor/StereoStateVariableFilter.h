#pragma once

#include <algorithm>
#include <array>
#include <cmath>

/** A pair of topology-preserving-transform state-variable filters (left,
    right) with one cutoff, giving the high-pass or the low-pass output. Same
    arithmetic as juce::dsp::StateVariableTPTFilter<float>; the cutoff is
    only redesigned when it changes, so a per-sample setter costs nothing
    while the cutoff holds still. */
class StereoStateVariableFilter
{
public:
    enum class Type
    {
        highPass,
        lowPass
    };

    explicit StereoStateVariableFilter (Type filterType) noexcept : type (filterType) {}

    /** Keeps the cutoff, redesigns for the new rate and clears the state. */
    void prepare (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        update();
        reset();
    }

    /** Callers keep the cutoff below half the sample rate. */
    void setCutoffFrequency (float cutoffHz) noexcept
    {
        if (cutoffHz == cutoff)
            return;

        cutoff = cutoffHz;
        update();
    }

    float getCutoffFrequency() const noexcept { return cutoff; }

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

        const auto highPass = h * (input - s1 * (g + r2) - s2);
        const auto bandPass = highPass * g + s1;
        s1 = highPass * g + bandPass;
        const auto lowPass = bandPass * g + s2;
        s2 = bandPass * g + lowPass;

        return type == Type::highPass ? highPass : lowPass;
    }

private:
    void update() noexcept
    {
        constexpr double pi = 3.141592653589793238;
        constexpr float resonance = 0.70710678118654752f;
        // A cutoff at or above Nyquist would make the filter unstable.
        const auto cutoffHz = std::min ((double) cutoff, 0.49 * sampleRate);
        g = static_cast<float> (std::tan (pi * cutoffHz / sampleRate));
        r2 = static_cast<float> (1.0 / resonance);
        h = static_cast<float> (1.0 / (1.0 + r2 * g + g * g));
    }

    Type type;
    double sampleRate = 44100.0;
    float cutoff = 1000.0f;
    float g = 0.0f, h = 0.0f, r2 = 0.0f;
    std::array<float, 2> state1 {}, state2 {};
};
