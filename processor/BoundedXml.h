#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** XML reading for bytes from outside (host state, slot states, preset
    files). The framework's parser can loop forever or run out of stack on
    crafted text, so outside text goes through expat instead, whose handlers
    build the element tree directly and stop at the first element, attribute
    or nesting level beyond the limits below. Document type declarations are
    refused, so no entity other than the predefined and numeric ones exists.
    Every document this plug-in writes reads back equal. */
namespace BoundedXml
{
/** Deeper than any document this plug-in writes. */
inline constexpr int maxDepth = 32;
/** Elements in one document, the root included. */
inline constexpr int maxElements = 1024;
/** Attributes in one document, over all its elements. */
inline constexpr int maxAttributes = 1024;

/** The document's root element, or null when the text is not a well-formed
    document within the limits. As with the framework's parser, whatever
    follows the root element is not read. */
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

/** Reads the framework's XML block ("VC2!", 32-bit length, UTF-8 text, zero
    byte), as AudioProcessor::getXmlFromBinary does, with the parser above. */
std::unique_ptr<juce::XmlElement> readBlock (const void* data, size_t numBytes);

/** Writes the element as the framework's XML block, replacing dest's content. */
void writeBlock (const juce::XmlElement& element, juce::MemoryBlock& dest);
} // namespace BoundedXml
