/*
 * Builds the plug-in's fourteen parameters in three groups, each wrapped in GatedParameter, with
 * the text and range conversions several of them use. Typed text goes through parseValueText,
 * which strips a unit, accepts only a plain decimal and reads it with NumberText, so unreadable
 * text becomes 0. The filters use custom ranges whose three functions share one fixed scale, with
 * an end region of the knob reserved for an off value.
 */
#include "ParameterLayout.h"

#include "GatedParameter.h"
#include "NumberText.h"
#include "ParameterIds.h"

#include <cmath>

namespace ParameterLayout
{
namespace
{
constexpr double lowestFilterHz = 10.0;
constexpr double highestFilterHz = 20000.0;
constexpr double hpfMidHz = 200.0;
constexpr double lpfMidHz = 2000.0;
// Share of the normalised range given to off: 0..0.02 on the high-pass scale and 0.98..1 on the
// low-pass one.
constexpr double offRegion = 0.02;

juce::String trimmedSuffixRemoved (const juce::String& text, int suffixLength) { return text.dropLastCharacters (suffixLength).trim(); }

juce::String withoutUnitSuffix (const juce::String& trimmed)
{
    if (trimmed.endsWithChar ('%'))
        return trimmedSuffixRemoved (trimmed, 1);

    // Two-letter suffixes come before "s", so "5 ms" loses both letters; with "s" first it would
    // become "5 m" and fail the decimal check. Matching ignores case.
    for (auto* suffix : { "db", "ms", "sec", "s", "x" })
        if (trimmed.endsWithIgnoreCase (suffix))
            return trimmedSuffixRemoved (trimmed, (int) std::strlen (suffix));

    return trimmed;
}

// A sign is allowed only first, at most one point, nothing else, and at least one digit is needed:
// "-4.5" and ".5" pass; "1e3", "." and "4 5" fail.
bool isPlainDecimal (const juce::String& text)
{
    bool seenDigit = false, seenPoint = false;
    int index = 0;

    for (auto c : text)
    {
        if (juce::CharacterFunctions::isDigit (c))
            seenDigit = true;
        else if ((c == '+' || c == '-') && index == 0)
            ;
        else if (c == '.' && ! seenPoint)
            seenPoint = true;
        else
            return false;

        ++index;
    }

    return seenDigit;
}

juce::ParameterID idOf (const char* id) { return { id, 0 }; }

// Wraps the plain function pointers in the lambdas the attribute builder takes.
juce::AudioParameterFloatAttributes textFunctions (juce::String (*toText) (float, int), float (*fromText) (const juce::String&))
{
    return juce::AudioParameterFloatAttributes()
        .withStringFromValueFunction ([toText] (float v, int maximumLength) { return toText (v, maximumLength); })
        .withValueFromStringFunction ([fromText] (const juce::String& text) { return fromText (text); });
}
} // namespace

// Text NumberText rejects gives 0, and so does a value beyond float's range; a 40-digit integer,
// for instance, is a finite double but gives 0.
float parseValueText (const juce::String& text)
{
    const auto number = withoutUnitSuffix (text.trim());

    if (! isPlainDecimal (number))
        return 0.0f;

    const auto value = NumberText::read (number);
    return value && std::abs (*value) <= std::numeric_limits<float>::max() ? (float) *value : 0.0f;
}

juce::String driveToText (float valueDb, int) { return juce::String (valueDb, 1) + " dB"; }

float driveFromText (const juce::String& text) { return parseValueText (text); }

// From 1000 Hz up this shows kHz with two decimals (1500 gives "1.50 kHz"); below that it
// truncates to whole Hz (440.7 gives "440 Hz").
juce::String frequencyToText (float valueHz, int)
{
    if (valueHz >= 1000.0f)
        return juce::String (valueHz / 1000.0f, 2) + " kHz";

    return juce::String ((int) valueHz) + " Hz";
}

float frequencyFromText (const juce::String& text)
{
    // The display writes "1.00 kHz" and "440 Hz", so both must read back.
    const auto trimmed = text.trim();

    // "khz" must be checked before "hz", which it also ends with: "1.50 kHz" gives "1.50" and then
    // 1500.
    if (trimmed.endsWithIgnoreCase ("khz"))
        return parseValueText (trimmedSuffixRemoved (trimmed, 3)) * 1000.0f;

    if (trimmed.endsWithIgnoreCase ("hz"))
        return parseValueText (trimmedSuffixRemoved (trimmed, 2));

    return parseValueText (trimmed);
}

// Shows the 0..1 fraction as a rounded percentage (0.504 gives "50 %"); amountFromText turns "50
// %" back into 0.5.
juce::String amountToText (float fraction, int) { return juce::String (juce::roundToInt (fraction * 100.0f)) + " %"; }

float amountFromText (const juce::String& text) { return parseValueText (text) * 0.01f; }

// Rounds first so the text agrees with hpfSnap: 9.4 rounds to 9 and shows OFF, while 9.5 rounds to
// 10 and shows "10".
juce::String hpfToText (float valueHz, int)
{
    if (std::round (valueHz) < 10.0f)
        return "OFF";

    return juce::String (juce::roundToInt (valueHz));
}

// Unreadable text parses as 0 and so is also off; readings above 20 kHz are capped at 20000.
float hpfFromText (const juce::String& text)
{
    if (text.trim().equalsIgnoreCase ("off"))
        return hpfOffHz;

    const auto rounded = std::round (parseValueText (text));

    if (rounded < 10.0f)
        return hpfOffHz;

    return juce::jmin (rounded, (float) highestFilterHz);
}

// Mirrors hpfToText at the top: anything rounding above 20000 shows OFF.
juce::String lpfToText (float valueHz, int)
{
    if (std::round (valueHz) > 20000.0f)
        return "OFF";

    return juce::String (juce::roundToInt (valueHz));
}

// Unreadable text (0) and readings below 10 Hz are raised to 10 Hz rather than turned off; only
// "off" or a reading above 20000 gives lpfOffHz.
float lpfFromText (const juce::String& text)
{
    if (text.trim().equalsIgnoreCase ("off"))
        return lpfOffHz;

    const auto rounded = std::round (parseValueText (text));

    if (rounded > 20000.0f)
        return lpfOffHz;

    return juce::jmax (rounded, (float) lowestFilterHz);
}

// Above 0.02 the rest of the knob is stretched to c in 0..1: linear from 10 to 200 Hz over the
// first half, exponential to 20 kHz over the second. For example, 0.755 gives c = 0.75 and 200 *
// 100^0.5 = 2000 Hz.
float hpfFrom0To1 (float normalised)
{
    const auto b = (double) juce::jlimit (0.0f, 1.0f, normalised);

    if (b <= offRegion)
        return hpfOffHz;

    const auto c = (b - offRegion) / (1.0 - offRegion);

    if (c <= 0.5)
        return (float) (lowestFilterHz + 2.0 * c * (hpfMidHz - lowestFilterHz));

    return (float) (hpfMidHz * std::pow (highestFilterHz / hpfMidHz, 2.0 * c - 1.0));
}

// The inverse, applied to the rounded frequency: below 10 Hz gives 0 (off), 10 Hz gives 0.02, 200
// Hz gives 0.51 and 20 kHz gives 1. Larger values are capped at 20 kHz first.
float hpfTo0To1 (float valueHz)
{
    auto a = (double) std::round (valueHz);

    if (a < lowestFilterHz)
        return 0.0f;

    a = juce::jmin (a, highestFilterHz);

    if (a <= hpfMidHz)
        return (float) ((a - lowestFilterHz) / juce::jmax (hpfMidHz - lowestFilterHz, 0.0001) * (1.0 - offRegion) * 0.5 + offRegion);

    const auto t = std::log (a / hpfMidHz) / std::log (highestFilterHz / hpfMidHz);
    return (float) juce::jlimit (offRegion, 1.0, (0.5 * t + 0.5) * (1.0 - offRegion) + offRegion);
}

// The snap the range applies, with the same whole-Hz and off rules as hpfFromText.
float hpfSnap (float valueHz)
{
    const auto rounded = std::round (valueHz);

    if (rounded < 10.0f)
        return hpfOffHz;

    return juce::jmin (rounded, (float) highestFilterHz);
}

// At 0.98 and above the filter is off; below that, t = b / 0.98 runs linearly from 10 to 2000 Hz,
// then exponentially to 20 kHz. For example, 0.49 gives t = 0.5 and 2000 Hz.
float lpfFrom0To1 (float normalised)
{
    const auto b = (double) juce::jlimit (0.0f, 1.0f, normalised);
    const auto c = 1.0 - offRegion;

    if (b >= c)
        return lpfOffHz;

    const auto t = b / c;

    if (t <= 0.5)
        return (float) (lowestFilterHz + 2.0 * t * (lpfMidHz - lowestFilterHz));

    return (float) (lpfMidHz * std::pow (highestFilterHz / lpfMidHz, 2.0 * t - 1.0));
}

// 10 Hz gives 0, 2000 Hz gives 0.49 and 20 kHz gives 0.98; only a frequency rounding above 20000
// reaches 1.
float lpfTo0To1 (float valueHz)
{
    const auto a = (double) std::round (valueHz);

    if (a > highestFilterHz)
        return 1.0f;

    const auto b = juce::jlimit (lowestFilterHz, highestFilterHz, a);

    if (b <= lpfMidHz)
        return (float) ((b - lowestFilterHz) / juce::jmax (lpfMidHz - lowestFilterHz, 0.0001) * (1.0 - offRegion) * 0.5);

    const auto t = std::log (b / lpfMidHz) / std::log (highestFilterHz / lpfMidHz);
    return (float) juce::jlimit (0.0, 1.0 - offRegion, (0.5 * t + 0.5) * (1.0 - offRegion));
}

// The range's snap: whole Hz, off above 20000, and at least 10 Hz.
float lpfSnap (float valueHz)
{
    const auto rounded = std::round (valueHz);

    if (rounded > 20000.0f)
        return lpfOffHz;

    return juce::jmax (rounded, (float) lowestFilterHz);
}

// The limits are the off value 0 and 20 kHz; the lambdas ignore the start and end they are passed
// and use the fixed scale.
juce::NormalisableRange<float> makeHpfRange()
{
    return { 0.0f,
             20000.0f,
             [] (float, float, float n) { return hpfFrom0To1 (n); },
             [] (float, float, float v) { return hpfTo0To1 (v); },
             [] (float, float, float v) { return hpfSnap (v); } };
}

// The range ends at lpfOffHz (20001), so the off value lies inside it.
juce::NormalisableRange<float> makeLpfRange()
{
    return { 10.0f,
             20001.0f,
             [] (float, float, float n) { return lpfFrom0To1 (n); },
             [] (float, float, float v) { return lpfTo0To1 (v); },
             [] (float, float, float v) { return lpfSnap (v); } };
}

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    using namespace ParameterIds;
    using Float = GatedParameter<juce::AudioParameterFloat>;
    using Choice = GatedParameter<juce::AudioParameterChoice>;
    using Bool = GatedParameter<juce::AudioParameterBool>;

    auto general = std::make_unique<juce::AudioProcessorParameterGroup> ("general", "General", "/");
    general->addChild (std::make_unique<Bool> (idOf (bypassOn), "Bypass", false));
    general->addChild (std::make_unique<Float> (idOf (inputGain), "Input", -30.0f, 30.0f, 0.0f));
    general->addChild (std::make_unique<Float> (idOf (outputGain), "Output", -30.0f, 30.0f, 0.0f));

    auto pedal = std::make_unique<juce::AudioProcessorParameterGroup> ("pedal", "Pedal", "/");
    pedal->addChild (std::make_unique<Float> (idOf (zelDriveDb),
                                              "ZEL Drive",
                                              juce::NormalisableRange<float> (0.0f, 36.0f, 0.01f),
                                              18.0f,
                                              textFunctions (driveToText, driveFromText)));
    pedal->addChild (std::make_unique<Float> (idOf (zelFreq),
                                              "ZEL Frequency",
                                              juce::NormalisableRange<float> (30.0f, 5000.0f, 1.0f, 0.42423409f),
                                              1000.0f,
                                              textFunctions (frequencyToText, frequencyFromText)));
    pedal->addChild (std::make_unique<Float> (idOf (zelAmount),
                                              "ZEL Amount",
                                              juce::NormalisableRange<float> (0.0f, 1.0f, 0.001f),
                                              0.5f,
                                              textFunctions (amountToText, amountFromText)));

    auto advanced = std::make_unique<juce::AudioProcessorParameterGroup> ("advanced", "Advanced", "/");
    advanced->addChild (std::make_unique<Choice> (idOf (limiterButton), "Limiter Mode", juce::StringArray { "Off", "Safe", "Aggro" }, 0));
    advanced->addChild (
        std::make_unique<Choice> (idOf (channelMode), "Channel Mode (ignored in mono)", juce::StringArray { "Stereo", "Dual Mono" }, 0));
    advanced->addChild (std::make_unique<Float> (idOf (hpfHz), "HPF", makeHpfRange(), hpfOffHz, textFunctions (hpfToText, hpfFromText)));
    advanced->addChild (std::make_unique<Float> (idOf (lpfHz), "LPF", makeLpfRange(), lpfOffHz, textFunctions (lpfToText, lpfFromText)));
    advanced->addChild (
        std::make_unique<Choice> (idOf (filterButton), "Filters Placement", juce::StringArray { "Pre Pedal", "Post Pedal" }, 0));
    advanced->addChild (std::make_unique<Bool> (idOf (wetPolarity), "Phase Flip", false));
    advanced->addChild (
        std::make_unique<Float> (idOf (msDelayForPhase), "Delay (ms)", juce::NormalisableRange<float> (0.0f, 6.0f, 0.01f), 0.0f));
    advanced->addChild (std::make_unique<Float> (idOf (globalMix), "Global Mix", 0.0f, 100.0f, 100.0f));

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::move (general), std::move (pedal), std::move (advanced));
    return layout;
}
} // namespace ParameterLayout
