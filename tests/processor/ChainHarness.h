/*
 * Test support for running the processor through its public processing path. ChainHarness owns a
 * processor that lives inside a temporary home folder. It sets parameters by their real-world
 * values, prepares the processor, and runs per-channel vectors through processBlock in place.
 * settings() reads the same parameter values back into a Reference::Settings, so the reference
 * model can compute what the chain should output. SignalChainProbe exposes smoother, limiter and
 * peak state that output samples cannot show, and can raise the applying-state flag. testSignal
 * and sineSignal build repeatable input, so every run processes identical audio.
 */
#pragma once

#include "ReferenceChain.h"
#include "processor/ZelAudioProcessor.h"
#include "support/ScopedTempHome.h"

#include <cstdint>
#include <vector>

/** Reaches the processor's private chain state for the few checks that
    cannot be seen in its output. */
struct SignalChainProbe
{
    static bool isRamping (const ZelAudioProcessor& processor) { return processor.anySmootherRamping(); }
    static void setApplyingState (ZelAudioProcessor& processor, bool raised) { processor.applyingState.store (raised); }
    static float limiterGainLeft (const ZelAudioProcessor& processor) { return processor.limiterGains.left; }
    static float inputPeak (const ZelAudioProcessor& processor) { return processor.inputPeak.load(); }
    static float outputPeak (const ZelAudioProcessor& processor) { return processor.outputPeak.load(); }
};

using Audio = std::vector<std::vector<float>>;

/** A processor in a temporary home folder, with helpers to set parameters,
    prepare it and run audio held as one vector per channel. */
class ChainHarness
{
public:
    /* Stores the rate and block size in the processor before prepareToPlay, as a host would, so
       the processor's own queries for them agree with the arguments it is prepared with. */
    void prepare (double sampleRate, int blockSize)
    {
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    void set (const char* id, float value)
    {
        auto* parameter = processor.valueTreeState.getParameter (id);
        /* Parameters take normalised values; convertTo0to1 maps the given value into 0..1 first,
           so callers pass values in the parameter's own units, such as decibels or hertz. */
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    /* Reads the denormalised value that the processor itself loads, not the host's 0..1 form. */
    float raw (const char* id) const { return processor.valueTreeState.getRawParameterValue (id)->load(); }

    /** The parameter values as the processor will read them, for the reference model. */
    Reference::Settings settings() const
    {
        using namespace ParameterIds;
        Reference::Settings s;
        /* Switches count as on above 0.5 and choices are rounded to the nearest index, so a stored
           0.9999 for a choice still reads as index 1. */
        s.bypass = raw (bypassOn) > 0.5f;
        s.inputGainDb = raw (inputGain);
        s.outputGainDb = raw (outputGain);
        s.mixPercent = raw (globalMix);
        s.limiterMode = (int) std::round (raw (limiterButton));
        s.channelMode = (int) std::round (raw (channelMode));
        s.driveDb = raw (zelDriveDb);
        s.freqHz = raw (zelFreq);
        s.amount = raw (zelAmount);
        s.placement = (int) std::round (raw (filterButton));
        s.polarityFlipped = raw (wetPolarity) > 0.5f;
        s.hpfHz = raw (hpfHz);
        s.lpfHz = raw (lpfHz);
        s.delayMs = raw (msDelayForPhase);
        return s;
    }

    /** Processes audio[.][offset, offset + length) as one host block. */
    void process (Audio& audio, int offset, int length)
    {
        /* Holds at most two channel pointers; a mono Audio leaves the second null and the buffer
           reports one channel. The buffer wraps the vectors' memory instead of copying it, so
           processBlock writes its output straight back into audio: process (audio, 256, 128)
           processes and overwrites samples 256 to 383 of each channel. */
        float* channels[2] = { audio[0].data() + offset, audio.size() > 1 ? audio[1].data() + offset : nullptr };
        juce::AudioBuffer<float> buffer (channels, (int) audio.size(), length);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    void process (Audio& audio) { process (audio, 0, (int) audio[0].size()); }

    /* Declared before the processor, so the temporary home exists before the processor is built
       and is removed only after the processor is destroyed. */
    ScopedTempHome home;
    ZelAudioProcessor processor;
};

/** Deterministic programme material: a few sines and some noise, different per channel. */
inline Audio testSignal (int channels, int length, double sampleRate, float level = 0.5f)
{
    Audio audio ((size_t) channels, std::vector<float> ((size_t) length));
    /* One linear congruential generator runs through all channels without being reseeded, so each
       channel gets different noise yet every call yields the same samples. */
    std::uint32_t noise = 12345u;

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < length; ++i)
        {
            noise = noise * 1664525u + 1013904223u;
            const auto t = i / sampleRate;
            /* The top 24 bits divided by 2^24 give 0..1, and centring and scaling turn that into
               noise in -0.1..0.1. The sine weights 0.5, 0.3 and 0.2 plus this noise peak at 1.1,
               so the default level of 0.5 keeps samples within about ±0.55. */
            const auto n = ((double) (noise >> 8) / 16777216.0 - 0.5) * 0.2;
            /* The lowest tone shifts by 30 Hz per channel and the highest by one radian of phase,
               while the 1234 Hz tone is shared, so channels are related but not identical. */
            const auto v = 0.5 * std::sin (2.0 * M_PI * (110.0 + 30.0 * c) * t) + 0.3 * std::sin (2.0 * M_PI * 1234.0 * t) +
                           0.2 * std::sin (2.0 * M_PI * 5678.0 * t + c) + n;
            audio[(size_t) c][(size_t) i] = (float) (level * v);
        }

    return audio;
}

inline Audio sineSignal (int channels, int length, double sampleRate, double hz, float level)
{
    Audio audio ((size_t) channels, std::vector<float> ((size_t) length));

    /* Every channel receives the same sine, starting at zero phase at sample 0. */
    for (auto& channel : audio)
        for (int i = 0; i < length; ++i)
            channel[(size_t) i] = (float) (level * std::sin (2.0 * M_PI * hz * i / sampleRate));

    return audio;
}
