#include "processor/SlotStateText.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock blockOf (std::initializer_list<int> bytes)
{
    juce::MemoryBlock block;

    for (auto b : bytes)
    {
        const auto byte = (char) b;
        block.append (&byte, 1);
    }

    return block;
}

juce::String textOfLength (size_t numBytes)
{
    juce::MemoryBlock block (numBytes, true);
    return SlotStateText::encode (block);
}
} // namespace

TEST (SlotStateText, WritesTheFrameworkTextFormBitForBit)
{
    // Six bits per character from the least significant bit of the first byte,
    // alphabet ".A-Za-z0-9+": not standard Base64.
    const struct
    {
        juce::MemoryBlock block;
        const char* text;
    } cases[] = {
        { blockOf ({ 0x01 }), "1.A." },
        { blockOf ({ 0xff }), "1.+C" },
        { blockOf ({ 0x12, 0x34, 0x56 }), "3.RPiU" },
        { blockOf ({ 'Z', 'E', 'L' }), "3.ZUDS" },
        { blockOf ({ 0, 0, 0, 0 }), "4......." },
        { {}, "0." },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (SlotStateText::encode (c.block), c.text);

        if (! c.block.isEmpty())
        {
            EXPECT_EQ (SlotStateText::decode (c.text), c.block) << c.text;
        }
    }
}

TEST (SlotStateText, RefusesEveryMalformedTextWithoutThrowing)
{
    const juce::String cases[] = {
        "",
        "   ",
        "0.",
        "-1.A",                   // the framework would size its block from this and throw
        "4294967295.A",           // or allocate gigabytes
        "99999999999999999999.A", //
        "1048577." + juce::String::repeatedString ("A", 1398103),
        "+1.A.",
        " 1 .A.",
        "1A.",
        "1",
        ".A.",
        "1.A",    // one character short
        "1.A..",  // one too many
        "1.A*",   // not in the alphabet
        "1.A\n.", // a break inside
        "3.RPiU3.RPiU",
    };

    for (const auto& text : cases)
        EXPECT_TRUE (SlotStateText::decode (text).isEmpty()) << text.substring (0, 40);
}

TEST (SlotStateText, AcceptsTheSizeLimitsAndSurroundingWhiteSpace)
{
    EXPECT_EQ (SlotStateText::decode ("\n  1.A.\t ").getSize(), 1u);
    EXPECT_EQ (SlotStateText::decode (textOfLength (SlotStateText::maxBlockBytes)).getSize(), SlotStateText::maxBlockBytes);

    const auto longText = juce::String::repeatedString ("A", SlotStateText::maxTextChars + 1);
    EXPECT_TRUE (SlotStateText::decode (longText).isEmpty());
}
