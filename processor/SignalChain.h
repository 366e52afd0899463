#pragma once

#include "ChainRules.h"
#include "OutputLimiter.h"
#include "PhaseDelayLine.h"
#include "StereoBiquad.h"
#include "StereoStateVariableFilter.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <cmath>

/** The per-sample chain of one or two channels: input gain and dry tap, the
    user filter stage before or after the pedal, the pedal, the delay,
    polarity, the amount blend, output gain, limiter and the final blend with
    the untouched input. Both channels go through each step together, so
    their two serial filter chains overlap in the processor. */
namespace SignalChain
{
/** The smoothed values the chain uses for one sample; on the steady path
    they hold for a whole block. */
struct Controls
{
    float inputGain = 1.0f;
    float outputGain = 1.0f;
    float mix = 1.0f;
    float engaged = 1.0f;
    float placement = 0.0f;
    float polarity = 1.0f;
    float amount = 0.5f;
    float driveGain = 1.0f;
    float hpfOn = 0.0f;
    float lpfOn = 0.0f;
    PhaseDelayLine::Delay delay;
    float unlink = 0.0f;
    float limiterOn = 0.0f;
    float limiterRelease = 0.0f;
};

/** The filter, delay and limiter state of the chain, copied out of the
    processor for one block so that the sample loop works on locals. */
struct State
{
    StereoStateVariableFilter preHighPass { StereoStateVariableFilter::Type::highPass };
    StereoStateVariableFilter preLowPass { StereoStateVariableFilter::Type::lowPass };
    StereoStateVariableFilter postHighPass { StereoStateVariableFilter::Type::highPass };
    StereoStateVariableFilter postLowPass { StereoStateVariableFilter::Type::lowPass };
    StereoBiquad inputHighPass, driveHighPass, bandPass, lowPass;
    PhaseDelayLine::Cursor delay;
    OutputLimiter::Context limiter;
};

/** The block's largest finite magnitudes: input after the input gain (both channels), output per channel. */
struct Peaks
{
    float input = 0.0f;
    float outputLeft = 0.0f;
    float outputRight = 0.0f;
};

inline constexpr float silentWeight = 1.0e-6f;

/** The pedal band-pass for a drive in dB and a centre in Hz, in the framework's coefficient layout. */
inline std::array<float, 6> bandPassDesign (double sampleRate, float driveDb, float freqHz) noexcept
{
    return juce::dsp::IIR::ArrayCoefficients<float>::makeBandPass (sampleRate,
                                                                   ChainRules::bandPassFrequency (freqHz, sampleRate),
                                                                   ChainRules::bandPassQ (driveDb));
}

/** The pedal's saturator, tanh, worked out in double precision and rounded
    once: as exact as a float result can be, and about twice as quick as
    the library's single-precision tanh. */
inline float saturate (float x) noexcept
{
    // Beyond |x| = 9.1 tanh rounds to +-1 in float; the limit keeps exp finite.
    const auto v = std::clamp ((double) x, -10.0, 10.0);
    const auto e = std::exp (2.0 * v);
    const auto viaExp = (e - 1.0) / (e + 1.0);
    // Near zero e - 1 cancels; the series is exact to double precision there.
    const auto v2 = v * v;
    const auto viaSeries = v * (1.0 - v2 * (1.0 / 3.0 - v2 * (2.0 / 15.0)));
    return (float) (std::abs (v) < 0.01 ? viaSeries : viaExp);
}

inline float finiteOrZero (float x) noexcept { return std::isfinite (x) ? x : 0.0f; }

inline float peakWith (float peak, float x) noexcept
{
    const auto magnitude = std::abs (x);
    return (magnitude > peak && std::isfinite (magnitude)) ? magnitude : peak;
}

/** The user high-pass then low-pass, each blended in by its on-weight, the
    result blended in by the stage's weight. */
template <int numChannels>
inline void filterStage (
    StereoStateVariableFilter& highPass, StereoStateVariableFilter& lowPass, float* s, float hpfOn, float lpfOn, float weight) noexcept
{
    for (int c = 0; c < numChannels; ++c)
    {
        const auto a = highPass.processSample (c, s[c]);
        const auto b = s[c] + hpfOn * (a - s[c]);
        const auto lowPassed = lowPass.processSample (c, b);
        const auto t = b + lpfOn * (lowPassed - b);
        s[c] = s[c] + weight * (t - s[c]);
    }
}

/** Runs sample index i of the block through the chain and writes it back. */
template <int numChannels>
forcedinline void processFrame (State& state, const Controls& controls, float* const* channels, int i, Peaks& peaks) noexcept
{
    float x[2], s[2], dry[2];

    for (int c = 0; c < numChannels; ++c)
    {
        x[c] = finiteOrZero (channels[c][i]);
        s[c] = x[c] * controls.inputGain;
        peaks.input = peakWith (peaks.input, s[c]);
        dry[c] = s[c];
    }

    const auto preWeight = 1.0f - controls.placement;

    if (preWeight > silentWeight)
        filterStage<numChannels> (state.preHighPass, state.preLowPass, s, controls.hpfOn, controls.lpfOn, preWeight);

    for (int c = 0; c < numChannels; ++c)
    {
        auto v = state.inputHighPass.processSample (c, s[c]);
        v *= controls.driveGain;
        v = state.driveHighPass.processSample (c, v);
        v = state.bandPass.processSample (c, v);
        s[c] = state.lowPass.processSample (c, v);
    }

    if (controls.engaged > silentWeight)
        for (int c = 0; c < numChannels; ++c)
            s[c] = saturate (s[c]);

    if (controls.placement > silentWeight)
        filterStage<numChannels> (state.postHighPass, state.postLowPass, s, controls.hpfOn, controls.lpfOn, controls.placement);

    state.delay.process<numChannels> (s, controls.delay);

    float y[2] = { 0.0f, 0.0f };

    for (int c = 0; c < numChannels; ++c)
        y[c] = (dry[c] + controls.amount * (s[c] * controls.polarity)) * controls.outputGain;

    // A bypassed chain skips the saturation, so the limiter would otherwise
    // learn gains from an unsaturated signal and duck the return from bypass.
    if (controls.engaged > silentWeight)
        OutputLimiter::limitSample (state.limiter,
                                    y[0],
                                    y[1],
                                    numChannels == 2,
                                    controls.limiterRelease,
                                    controls.unlink,
                                    controls.limiterOn);
    else
        state.limiter.gainLeft = state.limiter.gainRight = state.limiter.gainLinked = 1.0f;

    const auto m = std::clamp (controls.mix * controls.engaged, 0.0f, 1.0f);

    for (int c = 0; c < numChannels; ++c)
        channels[c][i] = m * y[c] + (1.0f - m) * x[c];

    peaks.outputLeft = peakWith (peaks.outputLeft, channels[0][i]);

    if constexpr (numChannels == 2)
        peaks.outputRight = peakWith (peaks.outputRight, channels[1][i]);
}
} // namespace SignalChain
