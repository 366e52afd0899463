/*
 * Checks BoundedXml, which writes XML into a framed memory block, reads it back and parses plain
 * text under fixed limits. One test writes elements with awkward attribute and text values and
 * requires both readBlock and parse to give an equivalent tree; another feeds malformed, oversized
 * and entity-laden texts and expects each to be refused or to yield a named root; the last
 * corrupts single header bytes of a good block. The helpers build inputs at or just past maxDepth,
 * maxElements and maxAttributes, and readBytes frames raw bytes for readBlock.
 */
#include "processor/BoundedXml.h"
#include "support/XmlBlockText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// 2^20 = 1,048,576 bytes, the size the large inputs aim for.
constexpr size_t mebibyte = 1 << 20;

std::string repeated (const std::string& piece, size_t times)
{
    std::string result;
    // One reservation keeps the mebibyte-sized inputs from regrowing; zero times gives an empty
    // string.
    result.reserve (piece.size() * times);

    while (times-- > 0)
        result += piece;

    return result;
}

// depth 2 gives "<a><a></a></a>".
std::string nested (int depth) { return repeated ("<a>", (size_t) depth) + repeated ("</a>", (size_t) depth); }

// The root counts as an element, so count 3 gives "<r><e/><e/></r>", three elements in all.
std::string withElements (int count) { return "<r>" + repeated ("<e/>", (size_t) count - 1) + "</r>"; }

// count 2 gives "<r a0='' a1=''/>"; numbered names keep every attribute distinct, so only the
// count is tested.
std::string withAttributes (int count)
{
    std::string element = "<r";

    for (int i = 0; i < count; ++i)
        element += " a" + std::to_string (i) + "=''";

    return element + "/>";
}

std::unique_ptr<juce::XmlElement> readBytes (const std::string& bytes)
{
    // Wraps the raw bytes in the helper's block framing so readBlock sees them as a block body.
    const auto block = blockOfBytes (bytes.data(), bytes.size());
    return BoundedXml::readBlock (block.getData(), block.getSize());
}
} // namespace

TEST (BoundedXml, ReadsBackWhatTheFrameworkWrites)
{
    juce::String controls;

    // Every code point from 1 to 31, tab, line feed and carriage return among them.
    for (juce::juce_wchar c = 1; c < 32; ++c)
        controls += juce::String::charToString (c);

    const juce::String values[] = {
        "User/My \"Best\" & Co <odd> 'name'",
        controls,
        // e acute, an emoji, U+FFFE, U+FFFF, U+FDD0, U+FDD1
        juce::CharPointer_UTF8 ("\xc3\xa9 \xf0\x9f\x98\x80 \xef\xbf\xbe \xef\xbf\xbf \xef\xb7\x90 \xef\xb7\x91"),
        // Texts that look like the reader's own escapes.
        juce::CharPointer_UTF8 ("\xef\xb7\x90"
                                "1; \xef\xb7\x90"
                                "fffe; &#1; &#x1; &amp;"),
        "  spaces around  ",
    };

    for (const auto& value : values)
    {
        juce::XmlElement root ("ZELStateV1");
        root.setAttribute ("slotPresetA", value);
        root.setAttribute ("pluginVersion", "1.3.23");
        // In text a carriage return reads as a line feed, with any parser.
        root.createNewChildElement ("STATE_A")->addTextElement (value.removeCharacters ("\r"));
        root.createNewChildElement ("EMPTY");

        juce::MemoryBlock block;
        // Both the framed block and the framework's own text form must read back.
        BoundedXml::writeBlock (root, block);
        const auto fromBlock = BoundedXml::readBlock (block.getData(), block.getSize());
        const auto fromFileText = BoundedXml::parse (root.toString()); // declaration, CR LF, wrapped attributes

        // isEquivalentTo with false also requires the attributes in the same order.
        for (const auto* read : { fromBlock.get(), fromFileText.get() })
        {
            ASSERT_NE (read, nullptr) << value;
            EXPECT_TRUE (read->isEquivalentTo (&root, false)) << value;
            EXPECT_EQ (read->getStringAttribute ("slotPresetA"), value);
        }
    }
}

// Each is refused, or read, without a hang: a hang stops the run at its time limit.
TEST (BoundedXml, RefusesOrReadsHostileTextInBoundedTime)
{
    const std::string hang = "<1><?"
                             "?>></>"; // no trigraph
    // Each entity repeats the previous one ten times: a is 10 characters, b 100, c 1,000, d
    // 10,000, so the root would hold 20,000; a document type is refused on its own anyway.
    const std::string laughs = "<!DOCTYPE r [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
                               "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'><!ENTITY d '&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;'>]><r>&d;&d;</r>";

    // Sizes in the table: the hang text is 11 characters, so 95,325 copies fill a mebibyte;
    // 349,525 open tags lie far past maxDepth; 1,024 elements with four attributes make 4,096; the
    // 17-character run of references repeats 61,680 times. Text after the root is not read.
    const struct
    {
        const char* name;
        std::string text;
        const char* rootTag; // null when refused
    } cases[] = {
        { "the input that hung the framework's parser", hang, nullptr },
        { "its shape inside a valid root",
          "<r><?"
          "?>></r>",
          nullptr },
        { "it repeated to 1 MiB", repeated (hang, mebibyte / hang.size()), nullptr },
        { "nesting at the limit", nested (BoundedXml::maxDepth), "a" },
        { "nesting past the limit", nested (BoundedXml::maxDepth + 1), nullptr },
        { "1 MiB of open tags", repeated ("<a>", mebibyte / 3), nullptr },
        { "elements at the limit", withElements (BoundedXml::maxElements), "r" },
        { "elements past the limit", withElements (BoundedXml::maxElements + 1), nullptr },
        { "attributes at the limit", withAttributes (BoundedXml::maxAttributes), "r" },
        { "attributes past the limit", withAttributes (BoundedXml::maxAttributes + 1), nullptr },
        { "attributes past the limit over many elements", "<r>" + repeated ("<e a='' b='' c='' d=''/>", 1024) + "</r>", nullptr },
        { "1 MiB of attributes", withAttributes (100000), nullptr },
        { "a repeated attribute", "<r a='1' a='2'/>", nullptr },
        { "a 1 MiB attribute value", "<r a='" + std::string (mebibyte, 'x') + "'/>", "r" },
        { "1 MiB of character references", "<r>" + repeated ("&#1;&#65;&#xfffe;", mebibyte / 17) + "</r>", "r" },
        { "nested entities", laughs, nullptr },
        { "a document type alone", "<!DOCTYPE r><r/>", nullptr },
        { "an external entity", "<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><r>&e;</r>", nullptr },
        { "a parameter entity", "<!DOCTYPE r [<!ENTITY % p '<!ENTITY e \"x\">'> %p;]><r>&e;</r>", nullptr },
        { "an undeclared entity", "<r>&e;</r>", nullptr },
        { "a predefined entity in upper case", "<r>&LT;</r>", nullptr },
        { "a reference to character 0", "<r>&#0;</r>", nullptr },
        { "a reference past the last character", "<r>&#x110000;</r>", nullptr },
        { "a reference to a surrogate", "<r>&#xD800;</r>", nullptr },
        { "a reference to character 1 with leading zeros", "<r>&#000000001;</r>", nullptr },
        { "a reference without its ';'", "<r>&#65</r>", nullptr },
        { "truncated UTF-8 in text", "<r>\xc3</r>", nullptr },
        { "truncated UTF-8 in an attribute", "<r a='\xf0\x9f'/>", nullptr },
        { "truncated UTF-8 at the end", "<r>\xe2\x82", nullptr },
        { "an overlong UTF-8 form", "<r>\xc0\xaf</r>", nullptr },
        { "an encoded surrogate", "<r>\xed\xa0\x80</r>", nullptr },
        { "a declared encoding the bytes do not follow", "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xe9</r>", nullptr },
        { "a declared encoding that is not used", "<?xml version='1.0' encoding='UTF-16'?><r/>", "r" },
        { "a declaration after the start", "<r><?xml version='1.0'?></r>", nullptr },
        { "an instruction without a target", "<r><? ?></r>", nullptr },
        { "an unterminated instruction", "<r><?pi </r>", nullptr },
        { "instructions and comments", "<?xml version='1.0'?><!-- c --><?pi x?><r>a<?pi <a>?>b<!-- <a> --></r>", "r" },
        { "a comment inside a tag", "<r <!-- c -->/>", nullptr },
        { "an unknown declaration", "<r><!a></r>", nullptr },
        { "an unterminated comment", "<r><!-- c", nullptr },
        { "an unterminated CDATA section", "<r><![CDATA[<a>", nullptr },
        { "markup in a CDATA section", "<r><![CDATA[<a><!DOCTYPE]]></r>", "r" },
        { "a document type inside the root", "<r><!DOCTYPE r></r>", nullptr },
        { "anything after the root", "<r/><!DOCTYPE x><a><a>\xff", "r" },
        { "a tag name starting with a digit", "<1/>", nullptr },
        { "mismatched tags", "<r></s>", nullptr },
        { "an unquoted attribute", "<r a=1/>", nullptr },
        { "no root", "just text", nullptr },
        { "only white space", " \r\n\t", nullptr },
        { "nothing", "", nullptr },
    };

    for (const auto& c : cases)
    {
        const auto read = readBytes (c.text);

        // A null rootTag means readBlock must refuse.
        if (c.rootTag == nullptr)
        {
            EXPECT_EQ (read, nullptr) << c.name;
        }
        else
        {
            // ASSERT ends the test at the first case read as null, so the later cases do not run.
            ASSERT_NE (read, nullptr) << c.name;
            EXPECT_TRUE (read->hasTagName (c.rootTag)) << c.name;
        }
    }
}

TEST (BoundedXml, ReadsOnlyWellFramedBlocks)
{
    // A valid block holding "<r/>", the base every corrupted copy below starts from.
    const auto good = blockOfText ("<r/>");
    ASSERT_NE (BoundedXml::readBlock (good.getData(), good.getSize()), nullptr);
    // Null data is refused whatever size is stated, and a block cut to 8 bytes keeps its header
    // but no text.
    EXPECT_EQ (BoundedXml::readBlock (nullptr, 100), nullptr);
    EXPECT_EQ (BoundedXml::readBlock (good.getData(), 8), nullptr);

    // The offsets put a magic at byte 0 and a stated length in bytes 4 to 7 whose top bit lies in
    // byte 7: 0x80 there makes it negative, 0x7f makes it larger than the block, which is still
    // read, and 3 in byte 4 stops short of the four characters of "<r/>".
    const struct
    {
        const char* name;
        size_t at;
        char byte;
        bool read;
    } cases[] = {
        { "another magic", 0, 'X', false },
        { "a stated length of 0", 4, 0, false },
        { "a negative stated length", 7, (char) 0x80, false },
        { "a stated length beyond the bytes reads the bytes there are", 7, 0x7f, true },
        { "a stated length that cuts the text short", 4, 3, false },
    };

    for (const auto& c : cases)
    {
        // Each case patches one byte of a fresh copy, so no case builds on an earlier one.
        auto block = good;
        block[c.at] = c.byte;
        EXPECT_EQ (BoundedXml::readBlock (block.getData(), block.getSize()) != nullptr, c.read) << c.name;
    }
}
