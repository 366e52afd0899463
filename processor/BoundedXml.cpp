#include "BoundedXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <expat.h>

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace BoundedXml
{
namespace
{
constexpr juce::uint32 xmlBlockMagic = 0x21324356; // "VC2!"

// The framework's writer turns every character outside printable ASCII into a
// numeric reference, also the control characters, U+FFFE and U+FFFF, which XML
// forbids and expat refuses. Such references travel through the parser as the
// marker U+FDD0 followed by the code in hex and ';', and are turned back in the
// handlers. The marker itself travels the same way, so texts read back as written.
constexpr juce::uint32 carryMarker = 0xfdd0;
constexpr std::string_view carryMarkerUtf8 { "\xef\xb7\x90" };

bool isCarried (juce::uint32 code) noexcept
{
    return (code >= 0x1 && code <= 0x8) || code == 0xb || code == 0xc || (code >= 0xe && code <= 0x1f) || code == 0xfffe ||
           code == 0xffff || code == carryMarker;
}

/** Reads up to eight digits and the ';' after them from the start of text:
    the number of characters read, or 0 when there are no digits or no ';'. */
size_t readCode (std::string_view text, bool hex, juce::uint32& code) noexcept
{
    code = 0;
    size_t i = 0;

    for (; i < text.size() && i < 8; ++i)
    {
        const auto c = (juce::juce_wchar) (juce::uint8) text[i];
        const auto digit =
            hex ? juce::CharacterFunctions::getHexDigitValue (c) : (juce::CharacterFunctions::isDigit (c) ? (int) (c - '0') : -1);

        if (digit < 0)
            break;

        code = code * (hex ? 16u : 10u) + (juce::uint32) digit;
    }

    return (i > 0 && i < text.size() && text[i] == ';') ? i + 1 : 0;
}

/** The length of the numeric reference ("&#65;" or "&#x41;") at the start of
    text, or 0 when there is none. */
size_t readReference (std::string_view text, juce::uint32& code) noexcept
{
    if (text.size() < 4 || text[0] != '&' || text[1] != '#')
        return 0;

    const auto prefix = text[2] == 'x' ? 3u : 2u;
    const auto length = readCode (text.substr (prefix), prefix == 3, code);
    return length > 0 ? prefix + length : 0;
}

void appendCarried (std::string& dest, juce::uint32 code)
{
    char digits[8];
    dest += carryMarkerUtf8;
    dest.append (digits, std::to_chars (digits, digits + sizeof (digits), code, 16).ptr);
    dest += ';';
}

void appendUtf8 (std::string& dest, juce::uint32 code)
{
    char bytes[8];
    juce::CharPointer_UTF8 end (bytes);
    end.write ((juce::juce_wchar) code);
    dest.append (bytes, end.getAddress());
}

/** The length of what stands for a carried code at the start of the
    parser's input: a reference to it, or the marker itself; else 0. */
size_t readCarriedInput (std::string_view text, juce::uint32& code) noexcept
{
    if (const auto length = readReference (text, code); length > 0)
        return isCarried (code) ? length : 0;

    code = carryMarker;
    return text.substr (0, carryMarkerUtf8.size()) == carryMarkerUtf8 ? carryMarkerUtf8.size() : 0;
}

/** The length of a carried code at the start of what the handlers receive:
    the marker, the code in hex and ';'; else 0. */
size_t readCarriedOutput (std::string_view text, juce::uint32& code) noexcept
{
    if (text.substr (0, carryMarkerUtf8.size()) != carryMarkerUtf8)
        return 0;

    const auto length = readCode (text.substr (carryMarkerUtf8.size()), true, code);
    return (length > 0 && isCarried (code)) ? carryMarkerUtf8.size() + length : 0;
}

/** A copy of text in which every code that read finds is written by append. */
template <typename Read, typename Append>
std::string replaceCodes (std::string_view text, Read&& read, Append&& append)
{
    std::string replaced;
    replaced.reserve (text.size());
    size_t copied = 0;

    for (size_t at = 0; at < text.size(); ++at)
    {
        juce::uint32 code = 0;
        const auto length = read (text.substr (at), code);

        if (length == 0)
            continue;

        replaced.append (text.substr (copied, at - copied));
        append (replaced, code);
        copied = at + length;
        at = copied - 1;
    }

    replaced.append (text.substr (copied));
    return replaced;
}

juce::String fromUtf8 (std::string_view text) { return juce::String::fromUTF8 (text.data(), (int) text.size()); }

juce::String restoreCarried (std::string_view text)
{
    if (text.find (carryMarkerUtf8) == std::string_view::npos)
        return fromUtf8 (text);

    return fromUtf8 (replaceCodes (text, readCarriedOutput, appendUtf8));
}

/** Builds the element tree from expat's handlers while the parser reads, and
    stops the parser at the first thing beyond the limits. Text runs are kept
    unless they hold only white space, as the framework's parser keeps them. */
class TreeBuilder
{
public:
    explicit TreeBuilder (XML_Parser parserToUse) : parser (parserToUse)
    {
        XML_SetUserData (parser, this);
        XML_SetElementHandler (parser, startElement, endElement);
        XML_SetCharacterDataHandler (parser, characterData);
        XML_SetStartDoctypeDeclHandler (parser, refuseDocumentType);
        XML_SetEntityDeclHandler (parser, refuseEntityDeclaration);
    }

    std::unique_ptr<juce::XmlElement> takeRoot() { return (refused || ! rootClosed) ? nullptr : std::move (root); }

private:
    XML_Parser parser;
    std::unique_ptr<juce::XmlElement> root;
    std::vector<juce::XmlElement*> openElements;
    std::string pendingText;
    int numElements = 0, numAttributes = 0;
    bool refused = false, rootClosed = false;

    void refuse()
    {
        refused = true;
        XML_StopParser (parser, XML_FALSE);
    }

    // The parser may still call a handler after being stopped, and nothing may
    // be thrown through its C frames.
    template <typename Step>
    static void handle (void* userData, Step&& step)
    {
        auto& builder = *static_cast<TreeBuilder*> (userData);

        if (builder.refused || builder.rootClosed)
            return;

        try
        {
            step (builder);
        }
        catch (...)
        {
            builder.refuse();
        }
    }

    void openElement (const XML_Char* name, const XML_Char** attributes)
    {
        addPendingText();

        if (++numElements > maxElements || (int) openElements.size() >= maxDepth)
            return refuse();

        const auto tagName = juce::String::fromUTF8 (name);

        if (! juce::XmlElement::isValidXmlName (tagName))
            return refuse();

        auto element = std::make_unique<juce::XmlElement> (tagName);

        for (auto* attribute = attributes; *attribute != nullptr; attribute += 2)
        {
            const auto attributeName = juce::String::fromUTF8 (attribute[0]);

            if (++numAttributes > maxAttributes || ! juce::XmlElement::isValidXmlName (attributeName))
                return refuse();

            element->setAttribute (juce::Identifier (attributeName), restoreCarried (attribute[1]));
        }

        openElements.push_back (element.get());

        if (root == nullptr)
            root = std::move (element);
        else
            openElements[openElements.size() - 2]->addChildElement (element.release());
    }

    void closeElement()
    {
        addPendingText();
        openElements.pop_back();

        // What follows the root is not read, as with the framework's parser.
        if (openElements.empty())
        {
            rootClosed = true;
            XML_StopParser (parser, XML_FALSE);
        }
    }

    void addPendingText()
    {
        if (pendingText.empty())
            return;

        const auto text = restoreCarried (pendingText);
        pendingText.clear();

        if (text.containsNonWhitespaceChars())
            openElements.back()->addTextElement (text);
    }

    static void XMLCALL startElement (void* userData, const XML_Char* name, const XML_Char** attributes)
    {
        handle (userData, [&] (TreeBuilder& builder) { builder.openElement (name, attributes); });
    }

    static void XMLCALL endElement (void* userData, const XML_Char*)
    {
        handle (userData, [] (TreeBuilder& builder) { builder.closeElement(); });
    }

    static void XMLCALL characterData (void* userData, const XML_Char* text, int length)
    {
        handle (userData,
                [&] (TreeBuilder& builder)
                {
                    if (! builder.openElements.empty())
                        builder.pendingText.append (text, (size_t) length);
                });
    }

    static void XMLCALL refuseDocumentType (void* userData, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        handle (userData, [] (TreeBuilder& builder) { builder.refuse(); });
    }

    static void XMLCALL refuseEntityDeclaration (
        void* userData, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*)
    {
        handle (userData, [] (TreeBuilder& builder) { builder.refuse(); });
    }

    JUCE_DECLARE_NON_COPYABLE (TreeBuilder)
};

std::unique_ptr<juce::XmlElement> parseUtf8 (std::string_view text)
{
    const auto carried = replaceCodes (text, readCarriedInput, appendCarried);

    if (carried.size() > (size_t) std::numeric_limits<int>::max())
        return {};

    // The encoding is fixed: a declaration in the text cannot change how its bytes are read.
    const std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype (&XML_ParserFree)> parser (XML_ParserCreate ("UTF-8"),
                                                                                                 &XML_ParserFree);

    if (parser == nullptr)
        return {};

    TreeBuilder builder (parser.get());
    XML_Parse (parser.get(), carried.data(), (int) carried.size(), XML_TRUE);
    return builder.takeRoot();
}
} // namespace

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    return parseUtf8 (std::string_view (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

std::unique_ptr<juce::XmlElement> readBlock (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != xmlBlockMagic)
        return {};

    const auto statedLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (statedLength <= 0)
        return {};

    // A stated length beyond the bytes reads the bytes there are. The zero
    // byte that ends the text lies after the root, where reading stops.
    return parseUtf8 ({ static_cast<const char*> (data) + 8, juce::jmin (numBytes - 8, (size_t) statedLength) });
}

void writeBlock (const juce::XmlElement& element, juce::MemoryBlock& dest)
{
    dest.reset();
    juce::AudioProcessor::copyXmlToBinary (element, dest);
}
} // namespace BoundedXml
