#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace NumberText
{
namespace
{
/** Exponents with more digits than this are far beyond a double's range
    whatever the digits before them, so they are decided without converting. */
constexpr int maxExponentDigits = 5;

bool isDigit (juce::juce_wchar c) noexcept { return c >= '0' && c <= '9'; }

/** The number's grammar checked character by character, as plain ASCII for
    the conversion, with the power of ten of its first significant digit. */
struct Scanned
{
    std::string ascii;
    bool hasSignificantDigit = false;
    bool hugeExponent = false;
    bool negativeExponent = false;
    /** Integer digits from the first significant one, or minus the zeros
        after the point before it, plus the exponent (when it is not huge). */
    long magnitude = 0;
};

std::optional<Scanned> scan (juce::String::CharPointerType p)
{
    Scanned s;

    if (*p == '+' || *p == '-')
        s.ascii += (char) p.getAndAdvance();

    long integerDigits = 0, leadingFractionZeros = 0;
    bool anyDigit = false;

    for (; isDigit (*p); ++p)
    {
        anyDigit = true;
        s.hasSignificantDigit = s.hasSignificantDigit || *p != '0';

        if (s.hasSignificantDigit)
            ++integerDigits;

        s.ascii += (char) *p;
    }

    if (*p == '.')
    {
        s.ascii += (char) p.getAndAdvance();

        for (; isDigit (*p); ++p)
        {
            anyDigit = true;

            if (! s.hasSignificantDigit && *p == '0')
                ++leadingFractionZeros;

            s.hasSignificantDigit = s.hasSignificantDigit || *p != '0';
            s.ascii += (char) *p;
        }
    }

    if (! anyDigit)
        return {};

    s.magnitude = integerDigits > 0 ? integerDigits : -leadingFractionZeros;

    if (*p == 'e' || *p == 'E')
    {
        ++p;

        if (*p == '+' || *p == '-')
            s.negativeExponent = p.getAndAdvance() == '-';

        if (! isDigit (*p))
            return {};

        while (*p == '0')
            ++p;

        long exponent = 0;
        int numDigits = 0;

        for (; isDigit (*p); ++p)
            if (++numDigits <= maxExponentDigits)
                exponent = exponent * 10 + (long) (*p - '0');

        s.hugeExponent = numDigits > maxExponentDigits;
        s.ascii += s.negativeExponent ? "e-" : "e";
        s.ascii += std::to_string (exponent);
        s.magnitude += s.negativeExponent ? -exponent : exponent;
    }

    if (*p != 0)
        return {};

    return s;
}
} // namespace

std::optional<double> read (const juce::String& text)
{
    const auto trimmed = text.trim();
    const auto scanned = scan (trimmed.getCharPointer());

    if (! scanned)
        return {};

    const auto negative = scanned->ascii.front() == '-';
    const auto zero = negative ? -0.0 : 0.0;

    if (! scanned->hasSignificantDigit)
        return zero;

    if (scanned->hugeExponent)
        return scanned->negativeExponent ? std::optional<double> (zero) : std::nullopt;

    // from_chars takes no leading '+'.
    const auto* first = scanned->ascii.data() + (scanned->ascii.front() == '+' ? 1 : 0);
    const auto* last = scanned->ascii.data() + scanned->ascii.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars (first, last, value);

    if (error == std::errc::result_out_of_range)
        return scanned->magnitude <= 0 ? std::optional<double> (zero) : std::nullopt;

    if (error != std::errc() || end != last || ! std::isfinite (value))
        return {};

    return value;
}

std::optional<double> read (const juce::var& value)
{
    if (value.isInt() || value.isInt64() || value.isBool() || value.isDouble())
    {
        const auto number = (double) value;
        return std::isfinite (number) ? std::optional<double> (number) : std::nullopt;
    }

    if (value.isString())
        return read (value.toString());

    return {};
}
} // namespace NumberText
