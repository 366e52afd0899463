#pragma once

#include <juce_core/juce_core.h>

/** Whether a parameter value differs from its baseline in what the user can
    see: two values count as the same when their compare texts are equal.
    compareKey gives the same answer without building text, so change
    tracking can run on the audio thread. */
namespace DirtyComparison
{
enum class Kind
{
    highPass,   // "OFF" below 10 Hz, else whole hertz
    lowPass,    // "OFF" above 20000 Hz, else whole hertz
    wholeValue, // whole numbers: mix percent and the switches
    hundredths  // two decimals
};

Kind kindFor (juce::StringRef parameterId) noexcept;

/** The compare text of a value in real units: "OFF" for a filter that is off,
    whole values rounded half to even, everything else with two decimals. */
juce::String valueToCompareText (juce::StringRef parameterId, float value);

/** What a compare text stands for. */
struct CompareKey
{
    enum class Form
    {
        off,
        whole,
        hundredths,
        notFinite
    };

    Form form;
    double magnitude; // whole units or hundredths, rounded half to even
    bool negative;    // the text carries a minus sign

    bool operator== (const CompareKey& other) const noexcept
    {
        return form == other.form && magnitude == other.magnitude && negative == other.negative;
    }

    bool operator!= (const CompareKey& other) const noexcept { return ! operator== (other); }
};

CompareKey compareKey (Kind kind, float value) noexcept;

inline bool looksTheSame (Kind kind, float a, float b) noexcept { return compareKey (kind, a) == compareKey (kind, b); }
} // namespace DirtyComparison
