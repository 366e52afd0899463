#pragma once

#include <juce_core/juce_core.h>

/** The text form of a slot state block inside the host state: the
    framework's memory-block text form (size in bytes, '.', six bits per
    character from an alphabet of its own), read with every limit checked
    before anything is allocated. */
namespace SlotStateText
{
/** A slot state block holds 1 to this many bytes. */
inline constexpr size_t maxBlockBytes = 1048576;
/** Longest slot text accepted, in characters. */
inline constexpr int maxTextChars = 2097152;

/** The block's text form (MemoryBlock::toBase64Encoding). */
juce::String encode (const juce::MemoryBlock& block);

/** The block a text form stands for, or an empty block when the text is
    empty, too long, malformed, or its stated size is not 1 to maxBlockBytes
    or disagrees with its character count. Never throws. */
juce::MemoryBlock decode (const juce::String& text);
} // namespace SlotStateText
