#pragma once

#include "BaselineList.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <functional>
#include <optional>

/** The host state: one "ZELStateV1" element holding both A/B slots with their
    bookkeeping, the editor's shortcuts switch and the footswitch, wrapped in
    the framework's XML block. Reading checks every size before parsing and
    decodes both slots up front, so the caller can decide before it changes
    anything. */
namespace HostStateDocument
{
inline constexpr const char* rootTag = "ZELStateV1";
inline constexpr const char* pluginVersion = "1.3.23";
/** Stored host states hold 1 to this many bytes. */
inline constexpr size_t maxStateBytes = 4194304;

/** What the document carries; index 0 is slot A, 1 slot B. */
struct Contents
{
    bool isStateA = true;
    bool shortcutsEnabled = true;
    std::array<juce::String, 2> presetIds { "Factory/Default", "Factory/Default" };
    std::array<bool, 2> dirty {};
    std::array<bool, 2> hasBaseline {};
    std::array<BaselineList::Values, 2> baselines {};
    std::array<juce::MemoryBlock, 2> slotStates;
    /** The footswitch (bypassOn) in real units, 0..1, kept apart from the
        slots, which never carry it. Nothing when the document holds no
        number for it, as states of earlier versions do not. */
    std::optional<float> bypassOn;
};

std::unique_ptr<juce::XmlElement> createXml (const Contents& contents);
void write (const Contents& contents, juce::MemoryBlock& dest);

/** Reads the values of a stored slot's tree in place. */
using SlotValueReader = std::function<void (juce::ValueTree&)>;

/** The document's contents, or nothing when the bytes are null, not 1 to
    maxStateBytes long, not a bounded XML block, or the root tag is not
    rootTag (in any case). Unusable slot texts give empty slot states;
    missing attributes take their defaults; a footswitch that is not a
    number counts as missing. Each stored slot is cleaned and, when
    readValues is given, has its values read in the same pass. */
std::optional<Contents> read (const void* data, int numBytes, const SlotValueReader& readValues = {});

/** Removes "isStateA" and "presetName" from a stored slot state that parses
    and lets readValues, when given, read its values; leaves any other block
    as it is. */
void cleanStoredSlotState (juce::MemoryBlock& block, const SlotValueReader& readValues = {});
} // namespace HostStateDocument
