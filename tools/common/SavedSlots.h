#pragma once

#include <juce_core/juce_core.h>

#include <cstring>

/** Which A/B slot the plug-in's own state bytes have live, whether each
    slot is marked changed and whether the footswitch is saved on or off
    (on above 0.5, as the plug-in bypasses), read from the framework's XML
    block they hold ("VC2!", the text's length, the text). "unreadable" for
    anything else. */
inline juce::String describeSavedSlots (const void* data, size_t size)
{
    constexpr size_t headerBytes = 8;
    const auto* bytes = static_cast<const char*> (data);

    if (data == nullptr || size < headerBytes || std::memcmp (bytes, "VC2!", 4) != 0)
        return "unreadable";

    const auto length = (size_t) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (length > size - headerBytes)
        return "unreadable";

    const auto xml = juce::parseXML (juce::String::fromUTF8 (bytes + headerBytes, (int) length));

    if (xml == nullptr)
        return "unreadable";

    const auto marked = [&xml] (const char* attribute) { return xml->getIntAttribute (attribute) != 0 ? "changed" : "unchanged"; };
    const auto footswitch = ! xml->hasAttribute ("bypassOn") ? "not saved" : xml->getDoubleAttribute ("bypassOn") > 0.5 ? "on" : "off";
    return juce::String ("live ") + (xml->getBoolAttribute ("isStateA", true) ? "A" : "B") + ", A " + marked ("slotDirtyA") + ", B " +
           marked ("slotDirtyB") + ", bypass " + footswitch;
}
