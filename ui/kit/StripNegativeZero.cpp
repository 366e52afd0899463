/*
 * Drops a leading minus sign when every digit after it is zero, skipping separators and stopping
 * at the first other character.
 */
#include "StripNegativeZero.h"

juce::String stripNegativeZero (juce::String text)
{
    if (! text.startsWithChar ('-'))
        return text;

    const auto rest = text.substring (1);
    bool sawDigit = false;

    // For "-0.00 dB": rest "0.00 dB" yields zeros and a dot, then stops at the space; "-0.01"
    // meets '1' and returns unchanged.
    for (auto p = rest.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (c == '0')
            sawDigit = true;
        else if (c == ',' || c == '.')
            continue;
        else if (juce::CharacterFunctions::isDigit (c))
            return text;
        else
            break;
    }

    // A rest starting with a separator, such as "-.0", keeps its sign.
    if (sawDigit && rest.startsWithChar ('0'))
        return rest;

    return text;
}
