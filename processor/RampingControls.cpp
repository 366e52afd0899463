#include "RampingControls.h"

#include "LaneMath.h"

#include <algorithm>

RampingControls::RampingControls (double rate, int maximumDelaySamples, StereoStateVariableFilter::Designer& designer) noexcept :
    sampleRate (rate), maxDelaySamples (maximumDelaySamples), userFilterDesigner (designer)
{
}

void RampingControls::next (const Smoothers& smoothers, int length) noexcept
{
    step (smoothers, length);
    setControls (length);
}

void RampingControls::step (const Smoothers& smoothers, int length) noexcept
{
    driveBeforeRun = smoothers[drive]->getCurrentValue();

    for (int v = 0; v < numValues; ++v)
    {
        auto* smoother = smoothers[(size_t) v];
        moves[(size_t) v] = smoother != nullptr && smoother->isSmoothing();

        if (smoother != nullptr)
            smoother->fillNextValues (values[v], length);
        else
            std::fill (values[v], values[v] + length, 1.0f);
    }
}

void RampingControls::setControls (int length) noexcept
{
    using Values = SignalChain::ControlValues;
    const auto lanes = [] (float value) { return ChannelLanes::broadcast (value); };

    for (int j = 0; j < length; ++j)
    {
        auto& c = controls[j];
        c.inputGain = lanes (values[inputGain][j]);
        c.outputGain = lanes (values[outputGain][j]);
        c.preWeight = lanes (Values::preWeight (values[placement][j]));
        c.postWeight = lanes (values[placement][j]);
        c.hpfOn = lanes (values[hpfOn][j]);
        c.lpfOn = lanes (values[lpfOn][j]);
        c.polarity = lanes (values[polarity][j]);
        c.amount = lanes (values[amount][j]);
        c.unlink = lanes (juce::jlimit (0.0f, 1.0f, values[unlink][j]));
        c.limiterOn = lanes (values[limiterOn][j]);
        c.limiterRelease = lanes (values[limiterRelease][j]);
        const auto m = Values::blend (values[mix][j], values[engaged][j]);
        c.blend = lanes (m);
        c.blendComplement = lanes (1.0f - m);
        c.engaged = Values::engagedMask (values[engaged][j]);
    }

    // Conversions and designs take two samples at a time, in lanes 0 and 1.
    const auto pairs = [length] (auto&& make)
    {
        for (int j = 0; j < length; j += 2)
            make (j, std::min (j + 1, length - 1));
    };

    if (moves[drive])
        pairs (
            [this] (int j, int next)
            {
                const auto gains =
                    LaneMath::decibelsToGain (ChannelLanes { _mm_setr_ps (values[drive][j], values[drive][next], 0.0f, 0.0f) });
                controls[j].driveGain = Lanes::spread<0> (gains);
                controls[next].driveGain = Lanes::spread<1> (gains);
            });
    else
        setField (&SignalChain::Controls::driveGain, ChannelLanes::broadcast (ChainRules::decibelsToGain (values[drive][0])), length);

    if (moves[delay])
        for (int j = 0; j < length; ++j)
            controls[j].delay = PhaseDelayLine::makeDelay (values[delay][j], maxDelaySamples);
    else
        setField (&SignalChain::Controls::delay, PhaseDelayLine::makeDelay (values[delay][0], maxDelaySamples), length);

    // The band-pass takes the drive before each sample's step, the drive gain the one after it.
    const auto driveBefore = [this] (int j) { return j == 0 ? driveBeforeRun : values[drive][j - 1]; };

    if (moves[drive] || moves[freq])
        pairs (
            [&] (int j, int next)
            {
                const auto pair = [] (float first, float second) { return ChannelLanes { _mm_setr_ps (first, second, first, second) }; };
                const auto both = SignalChain::bandPassDesigns (sampleRate,
                                                                pair (driveBefore (j), driveBefore (next)),
                                                                pair (values[freq][j], values[freq][next]));
                controls[j].bandPass = both.spread<0>();
                controls[next].bandPass = both.spread<1>();
            });
    else
        setField (&SignalChain::Controls::bandPass,
                  StereoBiquad::CoefficientLanes::of (SignalChain::bandPassDesign (sampleRate, driveBeforeRun, values[freq][0])),
                  length);

    if (moves[hpfCutoff] || moves[lpfCutoff])
    {
        for (int j = 0; j < length; ++j)
        {
            const auto both = StereoStateVariableFilter::DesignLanes::forCutoffs (values[hpfCutoff][j], values[lpfCutoff][j], sampleRate);
            controls[j].highPass = both.spread<0>();
            controls[j].lowPass = both.spread<1>();
        }
    }
    else
    {
        const auto& designs = userFilterDesigner.forCutoffs (values[hpfCutoff][0], values[lpfCutoff][0]);
        setField (&SignalChain::Controls::highPass, StereoStateVariableFilter::DesignLanes::of (designs.highPass), length);
        setField (&SignalChain::Controls::lowPass, StereoStateVariableFilter::DesignLanes::of (designs.lowPass), length);
    }
}
