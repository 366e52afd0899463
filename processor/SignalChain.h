#pragma once

#include "ChainRules.h"
#include "ChannelLanes.h"
#include "LaneMath.h"
#include "OutputLimiter.h"
#include "PhaseDelayLine.h"
#include "StereoBiquad.h"
#include "StereoStateVariableFilter.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

/** The per-sample chain of one or two channels: input gain and dry tap, the
    user filter stage before or after the pedal, the pedal, the delay,
    polarity, the amount blend, output gain, limiter and the final blend with
    the untouched input. The channels share one register (ChannelLanes), so
    every step handles both at once and a stereo frame costs what a mono
    one does. */
namespace SignalChain
{
inline constexpr float silentWeight = 1.0e-6f;

/** The smoothed values the chain uses for one sample; on the steady path
    they hold for a whole block. */
struct ControlValues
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

    /** The weight of the filter stage before the pedal; the one after it weighs placement. */
    static float preWeight (float placement) noexcept { return 1.0f - placement; }
    /** Each stage runs while its weight is above silentWeight. */
    static bool runsPreStage (float placement) noexcept { return preWeight (placement) > silentWeight; }
    static bool runsPostStage (float placement) noexcept { return placement > silentWeight; }
    /** The weight of the processed signal in the final blend with the input. */
    static float blend (float mix, float engaged) noexcept { return std::clamp (mix * engaged, 0.0f, 1.0f); }
    /** All bits set while the chain is engaged (not bypassed). */
    static ChannelLanes engagedMask (float engaged) noexcept
    {
        return Lanes::greaterThan (ChannelLanes::broadcast (engaged), ChannelLanes::broadcast (silentWeight));
    }
};

/** Control values and the designs that move with them, as the sample
    loop uses them, each in every lane. */
struct Controls
{
    ChannelLanes inputGain, outputGain, preWeight, postWeight, driveGain, hpfOn, lpfOn, polarity, amount;
    ChannelLanes unlink, limiterOn, limiterRelease, blend, blendComplement;
    /** All bits set while the chain is engaged (not bypassed). */
    ChannelLanes engaged;
    StereoBiquad::CoefficientLanes bandPass;
    StereoStateVariableFilter::DesignLanes highPass, lowPass;
    PhaseDelayLine::Delay delay;

    static Controls from (const ControlValues& v,
                          const StereoBiquad::Coefficients& bandPassDesign,
                          const StereoStateVariableFilter::Designs& userFilters) noexcept
    {
        const auto lanes = [] (float value) { return ChannelLanes::broadcast (value); };
        const auto m = ControlValues::blend (v.mix, v.engaged);

        Controls c;
        c.inputGain = lanes (v.inputGain);
        c.outputGain = lanes (v.outputGain);
        c.preWeight = lanes (ControlValues::preWeight (v.placement));
        c.postWeight = lanes (v.placement);
        c.driveGain = lanes (v.driveGain);
        c.hpfOn = lanes (v.hpfOn);
        c.lpfOn = lanes (v.lpfOn);
        c.polarity = lanes (v.polarity);
        c.amount = lanes (v.amount);
        c.unlink = lanes (v.unlink);
        c.limiterOn = lanes (v.limiterOn);
        c.limiterRelease = lanes (v.limiterRelease);
        c.blend = lanes (m);
        c.blendComplement = lanes (1.0f - m);
        c.engaged = ControlValues::engagedMask (v.engaged);
        c.bandPass = StereoBiquad::CoefficientLanes::of (bandPassDesign);
        c.highPass = StereoStateVariableFilter::DesignLanes::of (userFilters.highPass);
        c.lowPass = StereoStateVariableFilter::DesignLanes::of (userFilters.lowPass);
        c.delay = v.delay;
        return c;
    }
};

/** The filter, delay and limiter state of the chain, loaded into registers
    for a block and stored back after it, with the fixed pedal filters' coefficients. */
struct State
{
    StereoStateVariableFilter::Lanes preHighPass, preLowPass, postHighPass, postLowPass;
    StereoBiquad::Lanes inputHighPass, driveHighPass, bandPass, lowPass;
    StereoBiquad::CoefficientLanes inputHighPassDesign, driveHighPassDesign, lowPassDesign;
    PhaseDelayLine::Cursor delay;
    OutputLimiter::Lanes limiter;
};

/** The block's largest finite magnitudes: input after the input gain (both channels), output per channel. */
struct Peaks
{
    float input = 0.0f;
    float outputLeft = 0.0f;
    float outputRight = 0.0f;
};

/** Peaks per lane while the block runs. */
struct PeakLanes
{
    ChannelLanes input = ChannelLanes::broadcast (0.0f);
    ChannelLanes output = ChannelLanes::broadcast (0.0f);

    Peaks get() const noexcept { return { Lanes::maxOfPair (input).lane (0), output.lane (0), output.lane (1) }; }
};

/** Which optional stages a stretch of samples runs: fixed for a steady
    block or for the part of a ramp where no gate changes, so the sample
    loop never asks. */
template <bool pre, bool post, bool limiter>
struct Stages
{
    static constexpr bool preStage = pre;
    static constexpr bool postStage = post;
    static constexpr bool limiterActive = limiter;
};

/** Calls run with the Stages for these gates. One of the two filter stages
    always runs: the stage before the pedal when not only the one after it does. */
template <typename Function>
void withStages (bool preStage, bool postStage, bool limiterActive, Function&& run)
{
    const auto withLimiter = [&] (auto pre, auto post)
    {
        if (limiterActive)
            run (Stages<decltype (pre)::value, decltype (post)::value, true> {});
        else
            run (Stages<decltype (pre)::value, decltype (post)::value, false> {});
    };

    if (preStage && postStage)
        withLimiter (std::true_type {}, std::true_type {});
    else if (preStage)
        withLimiter (std::true_type {}, std::false_type {});
    else
        withLimiter (std::false_type {}, std::true_type {});
}

/** The first step of bandPassDesigns: the tan of the centres. */
inline ChannelLanes bandPassTangents (double sampleRate, ChannelLanes freqHz) noexcept
{
    const auto f = ChainRules::bandPassFrequency (freqHz, sampleRate);
    const auto angle = ChannelLanes::broadcast (juce::MathConstants<float>::pi) * f / ChannelLanes::broadcast ((float) sampleRate);
    return Lanes::pairs (LaneMath::tan (angle), LaneMath::tan (Lanes::upperPair (angle)));
}

/** The second step: the designs for those tangents and the drives in dB. */
inline StereoBiquad::CoefficientLanes bandPassFromTangents (ChannelLanes tangents, ChannelLanes driveDb) noexcept
{
    const auto lanes = [] (float value) { return ChannelLanes::broadcast (value); };
    const auto one = lanes (1.0f);

    const auto n = one / tangents;
    const auto invQ = one / ChainRules::bandPassQ (driveDb);
    const auto nSquared = n * n;
    const auto c1 = one / (one + invQ * n + nSquared);
    const auto minusC1 = ChannelLanes { _mm_xor_ps (c1.v, _mm_set1_ps (-0.0f)) };
    return { c1 * n * invQ, lanes (0.0f), minusC1 * n * invQ, c1 * lanes (2.0f) * (one - nSquared), c1 * (one - invQ * n + nSquared) };
}

/** The pedal band-pass designs for the drive in dB and the centre in Hz in
    each lane (up to four samples of a ramp), each in its lane, normalised by
    a0: the framework's band-pass design
    (juce::dsp::IIR::ArrayCoefficients<float>::makeBandPass), step for step
    in float, with a tan that is rounded once. */
inline StereoBiquad::CoefficientLanes bandPassDesigns (double sampleRate, ChannelLanes driveDb, ChannelLanes freqHz) noexcept
{
    return bandPassFromTangents (bandPassTangents (sampleRate, freqHz), driveDb);
}

inline StereoBiquad::Coefficients bandPassDesign (double sampleRate, float driveDb, float freqHz) noexcept
{
    return bandPassDesigns (sampleRate, ChannelLanes::broadcast (driveDb), ChannelLanes::broadcast (freqHz)).get (0);
}

inline float finiteOrZero (float x) noexcept { return std::isfinite (x) ? x : 0.0f; }

inline float peakWith (float peak, float x) noexcept
{
    const auto magnitude = std::abs (x);
    return (magnitude > peak && std::isfinite (magnitude)) ? magnitude : peak;
}

/** The user high-pass then low-pass, each blended in by its on-weight, the
    result blended in by the stage's weight. */
forcedinline ChannelLanes filterStage (StereoStateVariableFilter::Lanes& highPass,
                                       StereoStateVariableFilter::Lanes& lowPass,
                                       const Controls& controls,
                                       ChannelLanes s,
                                       ChannelLanes weight) noexcept
{
    const auto a = highPass.highPass (controls.highPass, s);
    const auto b = s + controls.hpfOn * (a - s);
    const auto lowPassed = lowPass.lowPass (controls.lowPass, b);
    const auto t = b + controls.lpfOn * (lowPassed - b);
    return s + weight * (t - s);
}

/** Sample index i of the block up to the saturator: scrubbing, input gain,
    the filter stage before the pedal and the pedal's filters. */
template <int numChannels, typename StagesToRun>
forcedinline ChannelLanes pedalInput (State& state, const Controls& controls, float* const* channels, int i, PeakLanes& peaks) noexcept
{
    const auto x = Lanes::finiteOrZero (ChannelLanes::loadFrame<numChannels> (channels, i));
    auto s = x * controls.inputGain;
    peaks.input = Lanes::max (peaks.input, Lanes::finiteMagnitude (s));

    if constexpr (StagesToRun::preStage)
        s = filterStage (state.preHighPass, state.preLowPass, controls, s, controls.preWeight);

    s = state.inputHighPass.process (state.inputHighPassDesign, s) * controls.driveGain;
    s = state.driveHighPass.process (state.driveHighPassDesign, s);
    s = state.bandPass.process (controls.bandPass, s);
    return state.lowPass.process (state.lowPassDesign, s);
}

/** The saturator, skipped while bypassed. */
forcedinline ChannelLanes saturate (const Controls& controls, ChannelLanes s) noexcept
{
    return Lanes::select (controls.engaged, LaneMath::tanh (s), s);
}

/** Sample index i of the block from the saturator's output s on: the filter
    stage after the pedal, delay, polarity, amount, output gain, limiter and
    the final blend, written back to the buffer. */
template <int numChannels, typename StagesToRun>
forcedinline void
    finishFrame (State& state, const Controls& controls, ChannelLanes s, float* const* channels, int i, PeakLanes& peaks) noexcept
{
    if constexpr (StagesToRun::postStage)
        s = filterStage (state.postHighPass, state.postLowPass, controls, s, controls.postWeight);

    s = state.delay.process<numChannels> (s, controls.delay);

    // The input and the dry tap again, rather than carried from the first pass.
    const auto x = Lanes::finiteOrZero (ChannelLanes::loadFrame<numChannels> (channels, i));
    const auto dry = x * controls.inputGain;
    auto y = (dry + controls.amount * (s * controls.polarity)) * controls.outputGain;

    if constexpr (StagesToRun::limiterActive)
    {
        // A bypassed chain skips the saturation, so the limiter would otherwise
        // learn gains from an unsaturated signal and duck the return from bypass.
        const auto limited = state.limiter.limit (y, controls.limiterRelease, controls.unlink, controls.limiterOn);
        y = Lanes::select (controls.engaged, limited, y);
        state.limiter.gains = Lanes::select (controls.engaged, state.limiter.gains, ChannelLanes::broadcast (1.0f));
    }

    const ChannelLanes out = controls.blend * y + controls.blendComplement * x;
    out.storeFrame<numChannels> (channels, i);
    peaks.output = Lanes::max (peaks.output, Lanes::finiteMagnitude (out));
}

/** Most frames that run through the chain's passes together. */
inline constexpr int runLength = 32;

/** Runs frames start to start + length (at most runLength) through the
    chain, controlsAt (j) giving the controls of frame start + j. The frames
    go through in three passes, up to the saturator, the saturator and the
    rest, so that the saturator's long computation overlaps across frames
    rather than holding up each frame's way through the chain; each channel
    still sees every step in the same order. */
template <int numChannels, typename StagesToRun, typename ControlsAt>
forcedinline void
    processRun (State& state, const ControlsAt& controlsAt, float* const* channels, int start, int length, PeakLanes& peaks) noexcept
{
    ChannelLanes pedal[runLength];

    for (int j = 0; j < length; ++j)
        pedal[j] = pedalInput<numChannels, StagesToRun> (state, controlsAt (j), channels, start + j, peaks);

    for (int j = 0; j < length; ++j)
        pedal[j] = saturate (controlsAt (j), pedal[j]);

    for (int j = 0; j < length; ++j)
        finishFrame<numChannels, StagesToRun> (state, controlsAt (j), pedal[j], channels, start + j, peaks);
}
} // namespace SignalChain
