/*
 * Works out a run's per-sample SignalChain::Controls from the smoothers. next first has step
 * advance every smoother into values and note which ones move, then has setControls turn those
 * values into controls one part at a time. A part whose smoothers are at rest, and which already
 * holds for this length, is skipped through update, holds and wrote; a moving part is rewritten
 * for every sample. Drive gain, band-pass and user-filter designs are worked out per sample while
 * their inputs move, and as one broadcast design otherwise.
 */
#include "RampingControls.h"

#include "LaneMath.h"

#include <algorithm>

RampingControls::RampingControls (double rate, int maximumDelaySamples, StereoStateVariableFilter::Designer& designer) noexcept :
    sampleRate (rate), maxDelaySamples (maximumDelaySamples), userFilterDesigner (designer)
{
}

void RampingControls::next (const Smoothers& smoothers, int length) noexcept
{
    // step has to come first, because setControls reads only the values and moves arrays that step
    // fills.
    step (smoothers, length);
    setControls (length);
}

void RampingControls::step (const Smoothers& smoothers, int length) noexcept
{
    // This is read before fillNextValues advances the drive smoother, so it is the drive before
    // this run's first step; driveBefore gives it to sample 0.
    driveBeforeRun = smoothers[drive]->getCurrentValue();

    for (int v = 0; v < numValues; ++v)
    {
        auto* smoother = smoothers[(size_t) v];
        // This is checked before the run's steps, so a ramp that ends inside this run still counts
        // as moving and its part is rewritten for every sample.
        moves[(size_t) v] = smoother != nullptr && smoother->isSmoothing();

        // A null smoother (the mono unlink) fills 1.0 and never counts as moving.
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
    const auto at = [this] (Value v, int j) { return values[v][j]; };
    // Used only for values that do not move, where every sample of the run is equal to sample 0.
    const auto rest = [this] (Value v) { return values[v][0]; };

    update (inputGainPart, moves[inputGain], length, [&] (int j) { controls[j].inputGain = lanes (at (inputGain, j)); });
    update (outputGainPart, moves[outputGain], length, [&] (int j) { controls[j].outputGain = lanes (at (outputGain, j)); });
    update (polarityPart, moves[polarity], length, [&] (int j) { controls[j].polarity = lanes (at (polarity, j)); });
    update (amountPart, moves[amount], length, [&] (int j) { controls[j].amount = lanes (at (amount, j)); });

    update (weightsPart,
            moves[placement],
            length,
            [&] (int j)
            {
                controls[j].preWeight = lanes (Values::preWeight (at (placement, j)));
                controls[j].postWeight = lanes (at (placement, j));
            });

    update (filterSwitchesPart,
            moves[hpfOn] || moves[lpfOn],
            length,
            [&] (int j)
            {
                controls[j].hpfOn = lanes (at (hpfOn, j));
                controls[j].lpfOn = lanes (at (lpfOn, j));
            });

    update (limiterPart,
            moves[unlink] || moves[limiterOn] || moves[limiterRelease],
            length,
            [&] (int j)
            {
                // Keeps unlink within 0 to 1 even if its smoother overshoots.
                controls[j].unlink = lanes (juce::jlimit (0.0f, 1.0f, at (unlink, j)));
                controls[j].limiterOn = lanes (at (limiterOn, j));
                controls[j].limiterRelease = lanes (at (limiterRelease, j));
            });

    update (blendPart,
            moves[mix] || moves[engaged],
            length,
            [&] (int j)
            {
                // For example, mix 0.5 with engaged 1 gives blend 0.5 and a complement of 0.5,
                // while engaged 0 gives blend 0, so the output is the untouched input.
                const auto m = Values::blend (at (mix, j), at (engaged, j));
                controls[j].blend = lanes (m);
                controls[j].blendComplement = lanes (1.0f - m);
            });

    update (engagedPart, moves[engaged], length, [&] (int j) { controls[j].engaged = Values::engagedMask (at (engaged, j)); });

    update (delayPart,
            moves[delay],
            length,
            [&] (int j) { controls[j].delay = PhaseDelayLine::makeDelay (at (delay, j), maxDelaySamples); });

    // Conversions and designs that move take four samples at a time, one to a lane.
    const auto four = [length] (auto&& sampleValue, int j)
    {
        // Clamps reads to the last sample. With length 6 and j = 4, the lanes hold samples 4, 5, 5
        // and 5, and spreadFour then writes sample 5 three times with the same value.
        const auto k = [j, length] (int offset) { return std::min (j + offset, length - 1); };
        return ChannelLanes { _mm_setr_ps (sampleValue (j), sampleValue (k (1)), sampleValue (k (2)), sampleValue (k (3))) };
    };

    const auto spreadFour = [length, this] (auto field, int j, const auto& lanesOfFour)
    {
        const auto k = [j, length] (int offset) { return std::min (j + offset, length - 1); };
        controls[j].*field = lanesOfFour.template spread<0>();
        controls[k (1)].*field = lanesOfFour.template spread<1>();
        controls[k (2)].*field = lanesOfFour.template spread<2>();
        controls[k (3)].*field = lanesOfFour.template spread<3>();
    };

    if (moves[drive])
    {
        for (int j = 0; j < length; j += 4)
            spreadFour (&SignalChain::Controls::driveGain, j, LaneMath::decibelsToGain (four ([&] (int i) { return at (drive, i); }, j)));

        // Recording 0 makes the at-rest branch write the part again once the drive stops moving.
        wrote (driveGainPart, false, length);
    }
    else if (! holds (driveGainPart, length))
    {
        // Scalar conversion of the resting drive, broadcast to every sample.
        const auto gain = lanes (ChainRules::decibelsToGain (rest (drive)));
        update (driveGainPart, false, length, [&] (int j) { controls[j].driveGain = gain; });
    }

    // The band-pass takes the drive before each sample's step, the drive gain the one after it.
    const auto driveBefore = [this] (int j) { return j == 0 ? driveBeforeRun : values[drive][j - 1]; };

    // Designs that move go in two loops, the tan first, so that each loop's
    // chain of dependent steps stays short and many samples overlap.
    ChannelLanes tangents[SignalChain::runLength];

    // The band-pass design depends on the drive (through its Q) and on the centre frequency, so it
    // moves when either does.
    if (moves[drive] || moves[freq])
    {
        // Only every fourth slot of tangents is used; slot j holds the tangents for samples j to j
        // + 3.
        for (int j = 0; j < length; j += 4)
            tangents[j] = SignalChain::bandPassTangents (sampleRate, four ([&] (int i) { return at (freq, i); }, j));

        for (int j = 0; j < length; j += 4)
            spreadFour (&SignalChain::Controls::bandPass, j, SignalChain::bandPassFromTangents (tangents[j], four (driveBefore, j)));

        wrote (bandPassPart, false, length);
    }
    else if (! holds (bandPassPart, length))
    {
        // With drive at rest, driveBeforeRun equals every drive value of the run.
        const auto design = StereoBiquad::CoefficientLanes::of (SignalChain::bandPassDesign (sampleRate, driveBeforeRun, rest (freq)));
        update (bandPassPart, false, length, [&] (int j) { controls[j].bandPass = design; });
    }

    if (moves[hpfCutoff] || moves[lpfCutoff])
    {
        using Designs = StereoStateVariableFilter::DesignLanes;

        // For each sample, lane 0 holds the high-pass g and lane 1 holds the low-pass g.
        for (int j = 0; j < length; ++j)
            tangents[j] = Designs::gForCutoffs (at (hpfCutoff, j), at (lpfCutoff, j), sampleRate);

        for (int j = 0; j < length; ++j)
        {
            const auto both = Designs::fromG (tangents[j]);
            controls[j].highPass = both.spread<0>();
            controls[j].lowPass = both.spread<1>();
        }

        wrote (userFiltersPart, false, length);
    }
    else if (! holds (userFiltersPart, length))
    {
        // The designer works the designs out again only when a cutoff differs from its last
        // request.
        const auto& designs = userFilterDesigner.forCutoffs (rest (hpfCutoff), rest (lpfCutoff));
        const auto highPass = StereoStateVariableFilter::DesignLanes::of (designs.highPass);
        const auto lowPass = StereoStateVariableFilter::DesignLanes::of (designs.lowPass);
        update (userFiltersPart,
                false,
                length,
                [&] (int j)
                {
                    controls[j].highPass = highPass;
                    controls[j].lowPass = lowPass;
                });
    }
}
