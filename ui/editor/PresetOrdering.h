#pragma once

#include "PresetBrowserRow.h"
#include "processor/presets/PresetListEntry.h"

#include <map>
#include <vector>

/** The preset list grouped for the browser: one group per category, keyed by
    the plain (case-sensitive) String order, and the ids without a category. */
struct PresetGroups
{
    std::map<juce::String, std::vector<PresetListEntry>> byCategory;
    std::vector<PresetListEntry> ungrouped;
};

/** Splits a preset id at its first '/' into the category and the text after
    its last '/'; false when either would be empty or there is no '/'. */
bool splitPresetPath (const juce::String& path, juce::String& category, juce::String& name);

/** The name part of a preset id, or the whole id when it does not split. */
juce::String presetDisplayName (const juce::String& presetId);

/** Any id with a category other than "User" (any case) is a factory preset; a bare name is not. */
bool isFactoryPresetPath (const juce::String& path);

/** a before b, lower-cased, by the natural comparison. */
bool lowerCaseLess (const juce::String& a, const juce::String& b);

/** Order inside a group: "Factory/Default" first when pinDefault, then by
    lower-cased display name, natural. */
bool presetEntryLess (bool pinDefault, const PresetListEntry& a, const PresetListEntry& b);

namespace PresetOrdering
{
inline constexpr const char* defaultPresetId = "Factory/Default";

/** The default preset's entry. */
PresetListEntry defaultEntry();

/** The editor's preset list from the library's ids: trimmed, empty ids left
    out, sorted by id (natural), with the default preset appended last when the
    ids do not hold it. */
std::vector<PresetListEntry> buildPresetList (const juce::StringArray& ids);

/** The list grouped by category, each group and the ungrouped ids sorted; an
    empty list gives the default preset as the one ungrouped entry. */
PresetGroups group (const std::vector<PresetListEntry>& entries);

/** The browser's category order: lower-cased natural order, the first
    "Factory" (any case) moved to the front. */
juce::StringArray browserCategories (const PresetGroups& groups);

/** The browser's ungrouped entries: those named like a preset of the
    "Factory" group left out, the rest by lower-cased id, natural. */
std::vector<PresetListEntry> browserUngroupedEntries (const PresetGroups& groups);

/** The folder key of the browser's folder for the ungrouped entries. No
    category holds a '/', so it never shares its expanded state with one. */
inline constexpr const char* ungroupedFolderKey = "/";

/** The browser's rows: each category's folder and presets in browser order,
    a "USER" folder for the ungrouped entries when there are any, then the
    separator, "Save Preset" and "Delete Current Preset". The active preset's
    row is marked current. */
std::vector<PresetBrowserRow> browserRows (const PresetGroups& groups, const juce::String& activePresetId);
} // namespace PresetOrdering
