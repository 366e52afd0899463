/*
 * Builds and parses the host state document. createXml puts the flags, the per-slot attributes,
 * the encoded slot states, the version and an optional footswitch on one root element, and write
 * wraps that element with BoundedXml. read checks the size and the root tag before it trusts
 * anything, fills a Contents with defaults wherever an attribute is missing, and decodes each
 * slot's text. Each slot then goes through cleanStoredSlotState, which parses the slot block again
 * as a ValueTree, drops two properties, lets the reader see the values and writes the tree back.
 */
#include "HostStateDocument.h"

#include "BoundedXml.h"
#include "NumberText.h"
#include "ParameterIds.h"
#include "ParameterState.h"
#include "SlotStateText.h"

namespace HostStateDocument
{
namespace
{
constexpr const char* defaultPresetId = "Factory/Default";
const std::array<const char*, 2> slotElementTags { "STATE_A", "STATE_B" };

const char* flagText (bool flag) noexcept { return flag ? "1" : "0"; }

juce::String attributeName (const char* stem, int slot) { return juce::String (stem) + (slot == 0 ? "A" : "B"); }

// The name gets a suffix after the slot letter, so slot 1 gives "slotBaselineB01".
juce::String baselineAttributeName (int slot) { return attributeName ("slotBaseline", slot) + "01"; }

/** Read as a stored parameter value is: a number, limited to the
    footswitch's range 0..1; anything else counts as missing. */
std::optional<float> readFootswitch (const juce::XmlElement& xml)
{
    // A stored 2.5 is read as 1. Text that NumberText::read gives no number for leaves the
    // footswitch empty, as if the attribute were absent.
    if (const auto value = NumberText::read (xml.getStringAttribute (ParameterIds::bypassOn)))
        return (float) juce::jlimit (0.0, 1.0, *value);

    return {};
}
} // namespace

std::unique_ptr<juce::XmlElement> createXml (const Contents& contents)
{
    auto root = std::make_unique<juce::XmlElement> (rootTag);

    root->setAttribute ("isStateA", flagText (contents.isStateA));
    root->setAttribute ("uiShortcutsEnabled", flagText (contents.shortcutsEnabled));

    for (int slot = 0; slot < 2; ++slot)
        root->setAttribute (attributeName ("slotPreset", slot), contents.presetIds[(size_t) slot]);

    for (int slot = 0; slot < 2; ++slot)
        root->setAttribute (attributeName ("slotDirty", slot), flagText (contents.dirty[(size_t) slot]));

    for (int slot = 0; slot < 2; ++slot)
        root->setAttribute (attributeName ("slotHasBaseline", slot), flagText (contents.hasBaseline[(size_t) slot]));

    for (int slot = 0; slot < 2; ++slot)
        root->setAttribute (baselineAttributeName (slot), BaselineList::format (contents.baselines[(size_t) slot]));

    for (int slot = 0; slot < 2; ++slot)
        root->createNewChildElement (slotElementTags[(size_t) slot])
            ->addTextElement (SlotStateText::encode (contents.slotStates[(size_t) slot]));

    root->setAttribute ("pluginVersion", pluginVersion);

    // Last, so that every attribute an earlier version wrote keeps its place.
    if (contents.bypassOn)
        root->setAttribute (ParameterIds::bypassOn, (double) *contents.bypassOn);

    return root;
}

void write (const Contents& contents, juce::MemoryBlock& dest) { BoundedXml::writeBlock (*createXml (contents), dest); }

std::optional<Contents> read (const void* data, int numBytes, const SlotValueReader& readValues)
{
    // The short-circuit rules out a negative numBytes before the cast to size_t, so a negative
    // count cannot wrap into a huge size that would pass the upper limit.
    if (data == nullptr || numBytes < 1 || (size_t) numBytes > maxStateBytes)
        return {};

    const auto xml = BoundedXml::readBlock (data, (size_t) numBytes);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (rootTag))
        return {};

    Contents contents;
    contents.isStateA = xml->getBoolAttribute ("isStateA", true);
    // This is read as an int, so any nonzero value counts as on, and a missing attribute gives 1.
    contents.shortcutsEnabled = xml->getIntAttribute ("uiShortcutsEnabled", 1) != 0;
    contents.bypassOn = readFootswitch (*xml);

    for (int slot = 0; slot < 2; ++slot)
    {
        const auto index = (size_t) slot;
        contents.presetIds[index] = xml->getStringAttribute (attributeName ("slotPreset", slot), defaultPresetId);
        contents.dirty[index] = xml->getIntAttribute (attributeName ("slotDirty", slot), 0) != 0;
        contents.hasBaseline[index] = xml->getIntAttribute (attributeName ("slotHasBaseline", slot), 0) != 0;
        contents.baselines[index] = BaselineList::parse (xml->getStringAttribute (baselineAttributeName (slot)));

        // If the slot element is missing, the slot keeps its default empty block, which
        // cleanStoredSlotState then leaves as it is.
        if (auto* element = xml->getChildByName (slotElementTags[index]))
            contents.slotStates[index] = SlotStateText::decode (element->getAllSubText());

        // This runs for both slots, whether or not they had an element, so readValues sees every
        // slot tree that parses.
        cleanStoredSlotState (contents.slotStates[index], readValues);
    }

    return contents;
}

void cleanStoredSlotState (juce::MemoryBlock& block, const SlotValueReader& readValues)
{
    // An empty block is never parsed and stays empty.
    if (block.isEmpty())
        return;

    const auto xml = BoundedXml::readBlock (block.getData(), block.getSize());

    if (xml == nullptr)
        return;

    auto tree = juce::ValueTree::fromXml (*xml);

    if (! tree.isValid())
        return;

    // Passing nullptr as the undo manager means these removals record no undo steps.
    tree.removeProperty (ParameterState::isStateAProperty, nullptr);
    tree.removeProperty (ParameterState::presetNameProperty, nullptr);

    if (readValues != nullptr)
        readValues (tree);

    // The block is rewritten only when the tree turns back into XML. Otherwise it keeps its
    // original bytes.
    if (const auto cleaned = tree.createXml())
        BoundedXml::writeBlock (*cleaned, block);
}
} // namespace HostStateDocument
