#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The plug-in's 14 parameters in their three groups, with the text
    conversions that the host and the editor show and accept. */
namespace ParameterLayout
{
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

/** The unit-aware number reader: strips one of "%", "db", "ms", "sec", "s",
    "x" and accepts only a plain signed decimal; anything else gives 0. */
float parseValueText (const juce::String& text);

juce::String driveToText (float valueDb, int maximumLength);
float driveFromText (const juce::String& text);
juce::String frequencyToText (float valueHz, int maximumLength);
/** Accepts the "Hz" and "kHz" forms that frequencyToText writes. */
float frequencyFromText (const juce::String& text);
juce::String amountToText (float fraction, int maximumLength);
float amountFromText (const juce::String& text);
juce::String hpfToText (float valueHz, int maximumLength);
float hpfFromText (const juce::String& text);
juce::String lpfToText (float valueHz, int maximumLength);
float lpfFromText (const juce::String& text);

/** Off values of the two user filters, outside the audible range. */
inline constexpr float hpfOffHz = 0.0f;
inline constexpr float lpfOffHz = 20001.0f;

/** High-pass scale: 0..0.02 off, then linear 10..200 Hz, then exponential to 20 kHz. */
float hpfFrom0To1 (float normalised);
float hpfTo0To1 (float valueHz);
float hpfSnap (float valueHz);

/** Low-pass scale: linear 10..2000 Hz, exponential to 20 kHz, 0.98..1 off. */
float lpfFrom0To1 (float normalised);
float lpfTo0To1 (float valueHz);
float lpfSnap (float valueHz);

juce::NormalisableRange<float> makeHpfRange();
juce::NormalisableRange<float> makeLpfRange();
} // namespace ParameterLayout
