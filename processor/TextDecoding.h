#pragma once

#include <juce_core/juce_core.h>

/** Text from outside (preset files, the preset marker file) as the
    framework's String::createStringFromData reads it: UTF-16 with its
    byte-order mark, else UTF-8 with or without one, else Windows-1252. The
    framework's reader looks one byte past the data when a UTF-8 byte-order
    mark is all there is, so the mark is taken off here and nothing beyond
    numBytes is ever read. */
namespace TextDecoding
{
juce::String fromBytes (const void* data, size_t numBytes);
} // namespace TextDecoding
