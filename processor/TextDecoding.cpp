#include "TextDecoding.h"

namespace TextDecoding
{
juce::String fromBytes (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0 || numBytes > (size_t) std::numeric_limits<int>::max())
        return {};

    const auto* bytes = static_cast<const char*> (data);

    if (numBytes >= 2 &&
        (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes) || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes)))
        return juce::String::createStringFromData (bytes, (int) numBytes);

    if (numBytes >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes))
    {
        bytes += 3;
        numBytes -= 3;
    }

    if (numBytes == 0)
        return {};

    if (juce::CharPointer_UTF8::isValidString (bytes, (int) numBytes))
        return juce::String::fromUTF8 (bytes, (int) numBytes);

    // Not UTF-8: the framework reads it as Windows-1252, within the bytes
    // (what is left here is not a mark alone, which is valid UTF-8).
    return juce::String::createStringFromData (bytes, (int) numBytes);
}
} // namespace TextDecoding
