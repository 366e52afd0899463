#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** A render's result written as a 32-bit float WAV file. */
struct WavOutput
{
    /** Replaces the file; returns false when it cannot be written. */
    static bool write (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
    {
        file.deleteFile();
        auto stream = file.createOutputStream();

        if (stream == nullptr)
            return false;

        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (stream.get(), sampleRate, (unsigned int) audio.getNumChannels(), 32, {}, 0));

        if (writer == nullptr)
            return false;

        // The writer owns the stream from here on.
        stream.release();
        return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }
};
