#pragma once

#include <juce_core/juce_core.h>

/** The framework's XML block ("VC2!", length, text, zero byte) around any
    text, parsable or not. */
inline juce::MemoryBlock blockOfText (const juce::String& text)
{
    juce::MemoryBlock block;
    {
        juce::MemoryOutputStream out (block, false);
        out.writeInt (0x21324356);
        out.writeInt ((int) text.getNumBytesAsUTF8() + 1);
        out << text;
        out.writeByte (0);
    }
    return block;
}
