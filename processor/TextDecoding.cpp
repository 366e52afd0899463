#include "TextDecoding.h"

namespace
{
juce::String fromWindows1252 (const char* bytes, size_t numBytes)
{
    juce::HeapBlock<juce::juce_wchar> unicode (numBytes + 1);

    for (size_t i = 0; i < numBytes; ++i)
        unicode[i] = juce::CharacterFunctions::getUnicodeCharFromWindows1252Codepage ((juce::uint8) bytes[i]);

    unicode[numBytes] = 0;
    return juce::String (juce::CharPointer_UTF32 (unicode.get()));
}
} // namespace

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

    // Not UTF-8: Windows-1252, as the framework reads it. Not through the
    // framework's reader: bytes after a UTF-8 mark that look like a UTF-16
    // mark would send it to read UTF-16 at an odd address.
    return fromWindows1252 (bytes, numBytes);
}
} // namespace TextDecoding
