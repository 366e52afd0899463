/*
 * Measures peak, RMS and finiteness over every sample of every channel, and renders them as text
 * with decibel values.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Peak and RMS over all channels of a buffer, and whether every sample is finite. */
struct SignalStats
{
    float peak = 0.0f;
    float rms = 0.0f;
    bool finite = true;

    static SignalStats of (const juce::AudioBuffer<float>& buffer)
    {
        SignalStats stats;
        double sumOfSquares = 0.0;
        /* RMS divides by all samples of all channels together, so a constant 0.5 gives rms 0.5. An
           empty buffer gets rms 0, not a division by zero. */
        const auto count = (double) buffer.getNumChannels() * buffer.getNumSamples();

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        {
            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                const auto sample = buffer.getSample (ch, i);
                stats.finite = stats.finite && std::isfinite (sample);
                stats.peak = juce::jmax (stats.peak, std::abs (sample));
                sumOfSquares += (double) sample * sample;
            }
        }

        stats.rms = count > 0 ? (float) std::sqrt (sumOfSquares / count) : 0.0f;
        return stats;
    }

    juce::String describe() const
    {
        /* Silence and anything at or below -200 dB show as -200.00 dBFS. */
        auto db = [] (float gain) { return juce::String (juce::Decibels::gainToDecibels (gain, -200.0f), 2) + " dBFS"; };
        return "peak " + juce::String (peak, 6) + " (" + db (peak) + "), rms " + juce::String (rms, 6) + " (" + db (rms) + ")" +
               (finite ? "" : ", NON-FINITE SAMPLES");
    }
};
