/*
 * Writes a fixed-length list of normalised values as comma-separated text and reads it back. Both
 * directions force every value into 0..1, so a round trip always returns limited values.
 */
#include "BaselineList.h"

#include "ParameterLayout.h"

#include <cmath>

namespace BaselineList
{
float limitToUnit (float value) noexcept
{
    // The negated comparison also sends NaN and -0 to 0, since NaN compares false.
    if (! (value > 0.0f))
        return 0.0f;

    return value > 1.0f ? 1.0f : value;
}

juce::String format (const Values& values)
{
    juce::String text;
    text.preallocateBytes (values.size() * 12);

    for (size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            text << ",";

        // Nine decimals, so 0.5 is written as "0.500000000".
        text << juce::String ((double) limitToUnit (values[i]), 9);
    }

    return text;
}

Values parse (const juce::String& text)
{
    Values values {};

    if (text.isEmpty())
        return values;

    // Only the first tokens matter, so a huge attribute is not split whole.
    auto tokenStart = text.getCharPointer();

    // Tokens beyond the array's size are never scanned, and a short text leaves the remaining
    // slots at 0.
    for (size_t i = 0; i < values.size(); ++i)
    {
        auto tokenEnd = tokenStart;

        while (*tokenEnd != 0 && *tokenEnd != ',')
            ++tokenEnd;

        const auto value = ParameterLayout::parseValueText (juce::String (tokenStart, tokenEnd));
        values[i] = std::isfinite (value) ? limitToUnit (value) : 0.0f;

        if (*tokenEnd == 0)
            break;

        // A trailing comma makes the next token empty, which parses to 0.
        tokenStart = tokenEnd + 1;
    }

    return values;
}
} // namespace BaselineList
