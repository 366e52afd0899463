#pragma once

#include <juce_core/juce_core.h>

/** The framework's XML block ("VC2!", length, text, zero byte) around any
    bytes, parsable or not. */
inline juce::MemoryBlock blockOfBytes (const void* text, size_t numBytes)
{
    juce::MemoryBlock block;
    {
        juce::MemoryOutputStream out (block, false);
        out.writeInt (0x21324356);
        out.writeInt ((int) numBytes + 1);
        out.write (text, numBytes);
        out.writeByte (0);
    }
    return block;
}

inline juce::MemoryBlock blockOfText (const juce::String& text) { return blockOfBytes (text.toRawUTF8(), text.getNumBytesAsUTF8()); }
