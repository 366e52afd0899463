#include "SlotStateText.h"

namespace SlotStateText
{
namespace
{
bool isTextFormChar (juce::juce_wchar c) noexcept
{
    return c == '.' || c == '+' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

/** The size stated before the '.', when it is plain decimal digits naming 1
    to maxBlockBytes; 0 otherwise. dot is left on the '.'. */
size_t readStatedSize (juce::String::CharPointerType& dot) noexcept
{
    size_t size = 0;
    int numDigits = 0;

    for (; *dot >= '0' && *dot <= '9'; ++dot)
    {
        // Seven digits cover the limit; more would only be leading zeros or too much.
        if (++numDigits > 7)
            return 0;

        size = size * 10 + (size_t) (*dot - '0');
    }

    if (numDigits == 0 || *dot != '.' || size < 1 || size > maxBlockBytes)
        return 0;

    return size;
}
} // namespace

juce::String encode (const juce::MemoryBlock& block) { return block.toBase64Encoding(); }

juce::MemoryBlock decode (const juce::String& untrimmed)
{
    const auto text = untrimmed.trim();

    if (text.isEmpty() || text.length() > maxTextChars)
        return {};

    // The framework sizes its block from the stated size before it checks
    // anything, so the size and the characters are checked here first.
    auto cursor = text.getCharPointer();
    const auto size = readStatedSize (cursor);

    if (size == 0)
        return {};

    ++cursor;
    size_t numChars = 0;

    for (; *cursor != 0; ++cursor, ++numChars)
        if (! isTextFormChar (*cursor))
            return {};

    if (numChars != (size * 8 + 5) / 6)
        return {};

    juce::MemoryBlock block;

    if (! block.fromBase64Encoding (text) || block.getSize() != size)
        return {};

    return block;
}
} // namespace SlotStateText
