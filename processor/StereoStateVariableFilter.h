#pragma once

#include "ChannelLanes.h"
#include "LaneMath.h"
#include "SecondOrderState.h"

#include <array>

/** A pair of topology-preserving-transform state-variable filters (left,
    right), giving the high-pass or the low-pass output. Same arithmetic as
    juce::dsp::StateVariableTPTFilter<float> with resonance 1/sqrt(2). The
    coefficients of a cutoff live apart in a Design, so that filters with
    the same cutoff share one. */
class StereoStateVariableFilter
{
public:
    /** The coefficients for one cutoff. */
    struct Design
    {
        float g = 0.0f, h = 0.0f, gPlusR2 = 0.0f;
    };

    /** A design in every lane or, where each lane k holds a design of its own, several side by side. */
    struct DesignLanes
    {
        ChannelLanes g, h, gPlusR2;

        static DesignLanes of (const Design& design) noexcept
        {
            return { ChannelLanes::broadcast (design.g), ChannelLanes::broadcast (design.h), ChannelLanes::broadcast (design.gPlusR2) };
        }

        /** The designs for cutoffs in lanes 0 and 1. Callers keep the cutoffs below half the sample rate. */
        static DesignLanes forCutoffs (float firstHz, float secondHz, double sampleRate) noexcept
        {
            return fromG (gForCutoffs (firstHz, secondHz, sampleRate));
        }

        /** The first step of forCutoffs: g for the cutoffs, in lanes 0 and 1. */
        static ChannelLanes gForCutoffs (float firstHz, float secondHz, double sampleRate) noexcept
        {
            constexpr double pi = 3.141592653589793238;
            // A cutoff at or above Nyquist would make the filter unstable.
            const auto hz = _mm_min_pd (_mm_setr_pd (firstHz, secondHz), _mm_set1_pd (0.49 * sampleRate));
            return { _mm_cvtpd_ps (LaneMath::tan (_mm_mul_pd (hz, _mm_set1_pd (pi / sampleRate)))) };
        }

        /** The second step: the designs for the g in lanes 0 and 1. */
        static DesignLanes fromG (ChannelLanes g) noexcept
        {
            constexpr float resonance = 0.70710678118654752f;
            const auto r2 = ChannelLanes::broadcast (static_cast<float> (1.0 / resonance));
            const auto rg = _mm_cvtps_pd ((r2 * g).v);
            const auto gg = _mm_cvtps_pd ((g * g).v);
            const auto h = _mm_cvtpd_ps (_mm_div_pd (_mm_set1_pd (1.0), _mm_add_pd (_mm_add_pd (_mm_set1_pd (1.0), rg), gg)));
            return { g, { h }, g + r2 };
        }

        template <int k>
        DesignLanes spread() const noexcept
        {
            return { g.spread<k>(), h.spread<k>(), gPlusR2.spread<k>() };
        }

        Design get (int k) const noexcept { return { g.lane (k), h.lane (k), gPlusR2.lane (k) }; }
    };

    /** The designs of the user high-pass and low-pass, worked out together. */
    struct Designs
    {
        Design highPass, lowPass;

        static Designs forCutoffs (float highPassHz, float lowPassHz, double sampleRate) noexcept
        {
            const auto both = DesignLanes::forCutoffs (highPassHz, lowPassHz, sampleRate);
            return { both.get (0), both.get (1) };
        }
    };

    /** The designs of the last cutoffs asked for, worked out again only
        when a cutoff changes, so asking every sample costs nothing while
        the cutoffs hold still. */
    class Designer
    {
    public:
        void prepare (float highPassHz, float lowPassHz, double newSampleRate) noexcept
        {
            sampleRate = newSampleRate;
            highPassCutoff = highPassHz;
            lowPassCutoff = lowPassHz;
            designs = Designs::forCutoffs (highPassCutoff, lowPassCutoff, sampleRate);
        }

        const Designs& forCutoffs (float highPassHz, float lowPassHz) noexcept
        {
            if (highPassHz != highPassCutoff || lowPassHz != lowPassCutoff)
                prepare (highPassHz, lowPassHz, sampleRate);

            return designs;
        }

    private:
        double sampleRate = 44100.0;
        float highPassCutoff = 10.0f, lowPassCutoff = 20000.0f;
        Designs designs = Designs::forCutoffs (highPassCutoff, lowPassCutoff, sampleRate);
    };

    void reset() noexcept { state = {}; }

    /** Each channel's state in its own lane, for a run of samples. */
    struct Lanes : SecondOrderState::Lanes
    {

        ChannelLanes highPass (const DesignLanes& design, ChannelLanes input) noexcept { return process (design, input).highPass; }
        ChannelLanes lowPass (const DesignLanes& design, ChannelLanes input) noexcept { return process (design, input).lowPass; }

    private:
        struct Outputs
        {
            ChannelLanes highPass, lowPass;
        };

        Outputs process (const DesignLanes& design, ChannelLanes input) noexcept
        {
            const auto& g = design.g;
            const auto highPass = design.h * (input - state1 * design.gPlusR2 - state2);
            const auto bandPass = highPass * g + state1;
            state1 = highPass * g + bandPass;
            const auto lowPass = bandPass * g + state2;
            state2 = bandPass * g + lowPass;
            return { highPass, lowPass };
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
    SecondOrderState state;
};
