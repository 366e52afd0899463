#include "DirtyComparison.h"

#include "ParameterIds.h"

#include <cmath>

namespace DirtyComparison
{
namespace
{
// Exact for every float (and every double below 2^52); ties go to the even
// neighbour like the formatted text, whatever the FPU rounding mode.
double roundHalfEven (double x) noexcept
{
    auto whole = std::floor (x);
    const auto fraction = x - whole;

    if (fraction > 0.5 || (fraction == 0.5 && std::fmod (whole, 2.0) != 0.0))
        whole += 1.0;

    return whole;
}

bool isFilterOff (Kind kind, float value) noexcept
{
    if (kind == Kind::highPass)
        return std::round (value) < 10.0f;

    if (kind == Kind::lowPass)
        return std::round (value) > 20000.0f;

    return false;
}
} // namespace

Kind kindFor (juce::StringRef parameterId) noexcept
{
    using namespace ParameterIds;

    if (parameterId == juce::StringRef (hpfHz))
        return Kind::highPass;

    if (parameterId == juce::StringRef (lpfHz))
        return Kind::lowPass;

    for (auto* id : { globalMix, limiterButton, filterButton, wetPolarity, channelMode })
        if (parameterId == juce::StringRef (id))
            return Kind::wholeValue;

    return Kind::hundredths;
}

juce::String valueToCompareText (juce::StringRef parameterId, float value)
{
    const auto kind = kindFor (parameterId);

    if (! std::isfinite (value) || kind == Kind::hundredths)
        return juce::String (value, 2);

    if (isFilterOff (kind, value))
        return "OFF";

    return juce::String (juce::roundToInt (value));
}

CompareKey compareKey (Kind kind, float value) noexcept
{
    using Form = CompareKey::Form;

    if (! std::isfinite (value))
        return { Form::notFinite, std::isnan (value) ? 0.0 : 1.0, std::signbit (value) };

    if (kind == Kind::hundredths)
    {
        // A float times 100 is exact in a double, so rounding it matches the
        // text's correctly rounded two decimals; the text keeps the sign of
        // values that round to zero ("-0.00").
        return { Form::hundredths, std::abs (roundHalfEven ((double) value * 100.0)), std::signbit (value) };
    }

    if (isFilterOff (kind, value))
        return { Form::off, 0.0, false };

    const auto whole = roundHalfEven ((double) value);
    return { Form::whole, std::abs (whole), whole < 0.0 };
}
} // namespace DirtyComparison
