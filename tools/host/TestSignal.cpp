/*
 * Fills a buffer with a test signal chosen by a colon-separated description whose first field is
 * matched case-insensitively; it returns an empty string on success, an error text otherwise.
 */
#include "TestSignal.h"

juce::String TestSignal::generate (const juce::String& description, double sampleRate, juce::AudioBuffer<float>& buffer)
{
    const auto parts = juce::StringArray::fromTokens (description, ":", {});
    const auto kind = parts[0].trim().toLowerCase();
    // Cleared first, so silence needs nothing more and an error leaves the buffer silent.
    buffer.clear();

    if (kind == "sine")
    {
        const auto hz = parts.size() > 1 ? parts[1].getDoubleValue() : 440.0;
        // "sine:1000:-3" gives 1000 Hz at gain about 0.708; missing fields mean 440 Hz and -6
        // dBFS.
        const auto gain = juce::Decibels::decibelsToGain (parts.size() > 2 ? parts[2].getFloatValue() : -6.0f);

        // At 48000 Hz the frequency must lie strictly below 24000.
        if (hz <= 0.0 || hz >= sampleRate * 0.5)
            return "sine frequency must lie between 0 and half the sample rate";

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, gain * (float) std::sin (juce::MathConstants<double>::twoPi * hz * i / sampleRate));

        return {};
    }

    if (kind == "noise")
    {
        const auto gain = juce::Decibels::decibelsToGain (parts.size() > 1 ? parts[1].getFloatValue() : -12.0f);
        // A fixed seed repeats the same noise on every call; channels draw on in sequence, so they
        // differ.
        juce::Random random (1234);

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, gain * (random.nextFloat() * 2.0f - 1.0f));

        return {};
    }

    if (kind == "impulse")
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            buffer.setSample (ch, 0, 1.0f);

        return {};
    }

    if (kind == "silence")
        return {};

    return "unknown signal \"" + description + "\" (use sine:<Hz>:<dBFS>, noise:<dBFS>, impulse or silence)";
}
