#include "processor/BoundedXml.h"
#include "support/XmlBlockText.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

namespace
{
juce::String nested (int depth, const juce::String& inner = {})
{
    return juce::String::repeatedString ("<a>", depth) + inner + juce::String::repeatedString ("</a>", depth);
}
} // namespace

TEST (BoundedXml, PassesWhatThePluginWrites)
{
    juce::XmlElement root ("ZELStateV1");
    root.setAttribute ("slotPresetA", "User/<Odd> & \"quoted\" 'name'\n\t\x01");
    root.createNewChildElement ("STATE_A")->addTextElement ("12.ABC<>&\"");
    root.createNewChildElement ("EMPTY");

    const auto text = root.toString();
    ASSERT_TRUE (BoundedXml::isSafeToParse (text)) << text;

    juce::MemoryBlock block;
    BoundedXml::writeBlock (root, block);
    const auto read = BoundedXml::readBlock (block.getData(), block.getSize());
    ASSERT_NE (read, nullptr);
    EXPECT_TRUE (read->isEquivalentTo (&root, false));
}

TEST (BoundedXml, DecidesByNestingAndShape)
{
    const struct
    {
        juce::String text;
        bool safe;
    } cases[] = {
        { nested (BoundedXml::maxDepth), true },
        { nested (BoundedXml::maxDepth + 1), false },
        { "<?xml version=\"1.0\"?>\n<!-- note --><r a='1' b = \"2\"/>", true },
        { "<r><!-- <a><a> --><![CDATA[<a><a>]]><?pi <a> ?>&amp;&#60;&#x3C;&LT;</r>", true },
        { "<r/>" + nested (100), true }, // the parser stops after the root
        // Each of these could make the parser nest where a plain walk does not.
        { "<!DOCTYPE r [<!ENTITY e \"<a><a>\">]><r>&e;</r>", false },
        { "<r>&e;</r>", false },
        { "<r>&#;</r>", false },
        { "<r>&#1234567890123;</r>", false },
        { "<r><b x=y \"" + nested (100) + "\"></b></r>", false },
        { "<r><b x=\"&q\" />;\">" + nested (100) + "</b></r>", false },
        { "<r><b <!-- c -->></b></r>", false },
        { "<r>< b></b></r>", false },
        { "<r><b/ ></r>", false },
        { "<r><!a></r>", false },
        { "<r>unterminated", false },
        { "<r><!-- unterminated", false },
        { "no root", false },
        { "", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (BoundedXml::isSafeToParse (c.text), c.safe) << c.text.substring (0, 80);
}

TEST (BoundedXml, SurvivesDeepDocumentsThatWouldExhaustTheStack)
{
    const auto deep = nested (200000);
    EXPECT_FALSE (BoundedXml::isSafeToParse (deep));
    EXPECT_EQ (BoundedXml::parse (deep), nullptr);

    const auto block = blockOfText (deep);
    EXPECT_EQ (BoundedXml::readBlock (block.getData(), block.getSize()), nullptr);
}

TEST (BoundedXml, ReadsOnlyWellFramedBlocks)
{
    const auto good = blockOfText ("<r/>");
    ASSERT_NE (BoundedXml::readBlock (good.getData(), good.getSize()), nullptr);

    EXPECT_EQ (BoundedXml::readBlock (nullptr, 100), nullptr);
    EXPECT_EQ (BoundedXml::readBlock (good.getData(), 8), nullptr);

    auto badMagic = good;
    badMagic[0] = 'X';
    EXPECT_EQ (BoundedXml::readBlock (badMagic.getData(), badMagic.getSize()), nullptr);

    auto zeroLength = good;
    zeroLength[4] = zeroLength[5] = zeroLength[6] = zeroLength[7] = 0;
    EXPECT_EQ (BoundedXml::readBlock (zeroLength.getData(), zeroLength.getSize()), nullptr);

    // A stated length beyond the bytes reads only the bytes there are.
    auto overstated = blockOfText ("<r/>");
    overstated[7] = (char) 0x7f;
    EXPECT_NE (BoundedXml::readBlock (overstated.getData(), overstated.getSize()), nullptr);

    // Broken UTF-8 would let the parser step past the end of the text.
    for (const auto* bytes : { "<r>\xff</r>", "<r/\xbb\xff", "<r a='\xf0'/>", "<r/>\xc3" })
    {
        const auto block = blockOfText (juce::String::fromUTF8 (bytes, (int) std::strlen (bytes)));
        EXPECT_EQ (BoundedXml::readBlock (block.getData(), block.getSize()), nullptr) << bytes;
    }
}
