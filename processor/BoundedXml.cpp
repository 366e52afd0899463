#include "BoundedXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace BoundedXml
{
namespace
{
constexpr juce::uint32 xmlBlockMagic = 0x21324356; // "VC2!"

bool isSpace (juce::juce_wchar c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit (juce::juce_wchar c) noexcept { return c >= '0' && c <= '9'; }
bool isHexDigit (juce::juce_wchar c) noexcept { return isDigit (c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The ASCII part of the parser's name characters; a name running on into
// other characters is refused rather than guessed at.
bool isNameChar (juce::juce_wchar c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit (c) || c == '_' || c == '-' || c == ':' || c == '.';
}

juce::juce_wchar asciiLower (juce::juce_wchar c) noexcept { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

/** Walks the text the way the framework's parser would on well-formed input,
    counting element depth, and refuses every construct on which the parser
    could part ways with the walk (and so nest where the walk does not). */
class ShapeWalker
{
public:
    ShapeWalker (juce::String::CharPointerType start, int maxDepthToAllow) : p (start), limit (maxDepthToAllow) {}

    bool walk()
    {
        if (! skipProlog() || *p != '<' || ! isNameChar (p[1]))
            return false;

        int depth = 0;

        for (;;)
        {
            const auto c = *p;

            if (c == 0)
                return false;

            if (c == '&')
            {
                if (! skipEntity())
                    return false;
            }
            else if (c != '<')
            {
                ++p;
            }
            else if (startsWith ("<!--"))
            {
                if (! skipPast ("-->"))
                    return false;
            }
            else if (startsWith ("<![CDATA["))
            {
                if (! skipPast ("]]>"))
                    return false;
            }
            else if (startsWith ("<?"))
            {
                if (! skipPast ("?>"))
                    return false;
            }
            else if (startsWith ("<!"))
            {
                return false;
            }
            else if (startsWith ("</"))
            {
                if (! skipPast (">"))
                    return false;

                if (--depth == 0)
                    return true;
            }
            else
            {
                ++p;

                if (++depth > limit)
                    return false;

                bool isEmptyTag = false;

                if (! readTag (isEmptyTag))
                    return false;

                if (isEmptyTag && --depth == 0)
                    return true;
            }
        }
    }

private:
    juce::String::CharPointerType p;
    const int limit;

    // Compares character by character, so it never steps past the terminator.
    bool startsWith (const char* literal, bool ignoreCase = false) const noexcept
    {
        auto q = p;

        for (; *literal != 0; ++literal, ++q)
        {
            const auto c = *q;

            if (ignoreCase ? asciiLower (c) != (juce::juce_wchar) *literal : c != (juce::juce_wchar) *literal)
                return false;
        }

        return true;
    }

    void advance (size_t numChars) noexcept
    {
        while (numChars-- > 0)
            ++p;
    }

    bool skipPast (const char* literal) noexcept
    {
        for (; *p != 0; ++p)
        {
            if (startsWith (literal))
            {
                advance (std::strlen (literal));
                return true;
            }
        }

        return false;
    }

    void skipSpaces() noexcept
    {
        while (isSpace (*p))
            ++p;
    }

    bool skipProlog() noexcept
    {
        for (;;)
        {
            skipSpaces();

            if (startsWith ("<!--"))
            {
                if (! skipPast ("-->"))
                    return false;
            }
            else if (startsWith ("<?"))
            {
                if (! skipPast ("?>"))
                    return false;
            }
            else
            {
                return true;
            }
        }
    }

    // Only the forms the parser reads to exactly their ';': anything else may
    // make it jump elsewhere, or expand into markup.
    bool skipEntity() noexcept
    {
        ++p;

        for (auto* name : { "amp;", "quot;", "apos;", "lt;", "gt;" })
        {
            if (startsWith (name, true))
            {
                advance (std::strlen (name));
                return true;
            }
        }

        if (*p != '#')
            return false;

        ++p;
        const bool hex = (*p == 'x' || *p == 'X');
        const int maxDigits = hex ? 8 : 12;
        int numDigits = 0;

        if (hex)
            ++p;

        while (hex ? isHexDigit (*p) : isDigit (*p))
        {
            if (++numDigits > maxDigits)
                return false;

            ++p;
        }

        if (numDigits == 0 || *p != ';')
            return false;

        ++p;
        return true;
    }

    bool readQuotedValue() noexcept
    {
        const auto quote = *p;

        if (quote != '"' && quote != '\'')
            return false;

        ++p;

        for (;;)
        {
            const auto c = *p;

            if (c == 0)
                return false;

            if (c == quote)
            {
                ++p;
                return true;
            }

            if (c == '&')
            {
                if (! skipEntity())
                    return false;
            }
            else
            {
                ++p;
            }
        }
    }

    // From the first character of the element name to just past its '>'.
    bool readTag (bool& isEmptyTag) noexcept
    {
        if (! isNameChar (*p))
            return false;

        while (isNameChar (*p))
            ++p;

        for (;;)
        {
            skipSpaces();
            const auto c = *p;

            if (c == '>')
            {
                ++p;
                isEmptyTag = false;
                return true;
            }

            if (c == '/')
            {
                if (p[1] != '>')
                    return false;

                advance (2);
                isEmptyTag = true;
                return true;
            }

            if (! isNameChar (c))
                return false;

            while (isNameChar (*p))
                ++p;

            skipSpaces();

            if (*p != '=')
                return false;

            ++p;
            skipSpaces();

            if (! readQuotedValue())
                return false;
        }
    }
};
} // namespace

bool isSafeToParse (const juce::String& text, int maxDepthToAllow)
{
    // Stepping over a broken UTF-8 sequence can step past the terminator, in
    // the parser as in the walk, so only well-formed text goes on.
    if (! juce::CharPointer_UTF8::isValidString (text.toRawUTF8(), (int) text.getNumBytesAsUTF8()))
        return false;

    return ShapeWalker (text.getCharPointer(), maxDepthToAllow).walk();
}

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    if (! isSafeToParse (text))
        return {};

    return juce::parseXML (text);
}

std::unique_ptr<juce::XmlElement> readBlock (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes <= 8 || numBytes > (size_t) std::numeric_limits<int>::max())
        return {};

    if (juce::ByteOrder::littleEndianInt (data) != xmlBlockMagic)
        return {};

    const auto statedLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (statedLength <= 0)
        return {};

    const auto textBytes = juce::jmin ((int) numBytes - 8, statedLength);
    return parse (juce::String::fromUTF8 (static_cast<const char*> (juce::addBytesToPointer (data, 8)), textBytes));
}

void writeBlock (const juce::XmlElement& element, juce::MemoryBlock& dest)
{
    dest.reset();
    juce::AudioProcessor::copyXmlToBinary (element, dest);
}
} // namespace BoundedXml
