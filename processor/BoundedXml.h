#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** XML reading for bytes from outside (host state, slot states): the
    framework's parser descends one call level per nested element and expands
    document-type entities into elements, so crafted text could run it out of
    stack. Text is walked once without recursion first; only text whose shape
    the parser reads exactly as the walk does, no deeper than the limit, is
    handed on. Every document this plug-in writes passes. */
namespace BoundedXml
{
/** Deeper than any document this plug-in writes. */
inline constexpr int maxDepth = 32;

/** True when the text is well-formed UTF-8 and a plain document (no document
    type declaration, no entity other than the predefined and numeric ones,
    well-formed tags and quoted attributes) whose elements nest at most
    maxDepthToAllow deep. */
bool isSafeToParse (const juce::String& text, int maxDepthToAllow = maxDepth);

/** The framework's parser behind isSafeToParse; null when refused or unparsable. */
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

/** Reads the framework's XML block ("VC2!", 32-bit length, UTF-8 text, zero
    byte) like AudioProcessor::getXmlFromBinary, but refuses text that
    isSafeToParse refuses. */
std::unique_ptr<juce::XmlElement> readBlock (const void* data, size_t numBytes);

/** Writes the element as the framework's XML block, replacing dest's content. */
void writeBlock (const juce::XmlElement& element, juce::MemoryBlock& dest);
} // namespace BoundedXml
