/*
 * Turns the library's preset ids into the browser's ordered list, its category groups and its
 * rows. buildPresetList trims the ids, sorts them and makes sure a default entry exists. group
 * splits each id at its category and sorts inside each group. browserCategories and
 * browserUngroupedEntries fix the display order, and browserRows walks both to emit folder and
 * preset rows, followed by the fixed action rows. Every sort goes through sortSafely, so entries
 * that compare equal keep their input order.
 */
#include "PresetOrdering.h"

#include <algorithm>

namespace
{
// The natural comparison orders runs of digits by their value, so "Preset 2" sorts before "Preset
// 10".
bool naturalLess (const juce::String& a, const juce::String& b) { return a.compareNatural (b) < 0; }

// Case-insensitive, so "factory/default" also counts as the default preset.
bool isDefaultId (const juce::String& id) { return id.equalsIgnoreCase (PresetOrdering::defaultPresetId); }

/** The text after the last '/', or the whole id when there is none or it ends the id. */
juce::String leafOf (const juce::String& id)
{
    const auto slash = id.lastIndexOfChar ('/');
    // For example, "Factory/Bass/Warm" gives "Warm" and "Warm" stays "Warm". "Factory/" is
    // returned whole because its slash ends the id.
    return slash < 0 || slash == id.length() - 1 ? id : id.substring (slash + 1);
}

// The natural comparison is not a strict weak order for every pair of texts
// (white space and punctuation rank oddly), and preset names come from disk.
// A merge sort stays inside the range whatever the comparison answers.
template <typename Range, typename Less>
void sortSafely (Range& range, Less less)
{
    std::stable_sort (range.begin(), range.end(), less);
}
} // namespace

bool splitPresetPath (const juce::String& path, juce::String& category, juce::String& name)
{
    // The first slash fixes the category and the name starts after the last slash. So
    // "Factory/Bass/Warm" splits into "Factory" and "Warm", and the middle part is dropped.
    const auto firstSlash = path.indexOfChar ('/');

    // Rejects an id without a slash, one starting with a slash (empty category) and one whose only
    // slash ends it. "A//" passes this test but gets an empty name below and fails there.
    if (firstSlash <= 0 || firstSlash == path.length() - 1)
        return false;

    category = path.substring (0, firstSlash);
    name = path.substring (path.lastIndexOfChar ('/') + 1);
    // The outputs have already been written when this returns false, so callers must not read them
    // on failure.
    return category.isNotEmpty() && name.isNotEmpty();
}

juce::String presetDisplayName (const juce::String& presetId)
{
    juce::String category, name;
    return splitPresetPath (presetId, category, name) ? name : presetId;
}

bool isFactoryPresetPath (const juce::String& path)
{
    // Backslashes count as separators and surrounding spaces are ignored. So " User\Lead " is a
    // user preset, "Factory\Lead" is a factory preset, and "Lead" is neither.
    const auto normalised = path.trim().replaceCharacter ('\\', '/');
    return normalised.containsChar ('/') && ! normalised.startsWithIgnoreCase ("User/");
}

// Both sides are lower-cased first, so the order ignores case.
bool lowerCaseLess (const juce::String& a, const juce::String& b) { return naturalLess (a.toLowerCase(), b.toLowerCase()); }

bool presetEntryLess (bool pinDefault, const PresetListEntry& a, const PresetListEntry& b)
{
    if (pinDefault)
    {
        // Only the default id is pinned. It sorts before every other entry, while two non-default
        // entries, or two defaults, fall through to the name order.
        const auto aIsDefault = isDefaultId (a.id);

        if (aIsDefault != isDefaultId (b.id))
            return aIsDefault;
    }

    return lowerCaseLess (a.displayName, b.displayName);
}

namespace PresetOrdering
{
PresetListEntry defaultEntry() { return { defaultPresetId, "Default", true }; }

std::vector<PresetListEntry> buildPresetList (const juce::StringArray& ids)
{
    std::vector<PresetListEntry> list;

    for (const auto& rawId : ids)
    {
        // Ids are trimmed but duplicates are kept.
        const auto id = rawId.trim();

        if (id.isEmpty())
            continue;

        // The factory flag comes from the path alone: any category except "User".
        list.push_back ({ id, presetDisplayName (id), isFactoryPresetPath (id) });
    }

    sortSafely (list, [] (const PresetListEntry& a, const PresetListEntry& b) { return naturalLess (a.id, b.id); });

    // Appended after the sort, so a synthesised default sits last rather than in its sorted place.
    if (std::none_of (list.begin(), list.end(), [] (const PresetListEntry& e) { return isDefaultId (e.id); }))
        list.push_back (defaultEntry());

    return list;
}

PresetGroups group (const std::vector<PresetListEntry>& entries)
{
    PresetGroups groups;

    for (const auto& entry : entries)
    {
        juce::String category, name;

        // An id that does not split goes to the ungrouped list unchanged. A grouped entry takes
        // its leaf as its display name and keeps its factory flag.
        if (splitPresetPath (entry.id, category, name))
            groups.byCategory[category].push_back ({ entry.id, name, entry.isFactory });
        else
            groups.ungrouped.push_back (entry);
    }

    for (auto& [category, members] : groups.byCategory)
    {
        // Map keys are case-sensitive, so "Factory" and "factory" form separate groups. Each of
        // them pins the default, because this test ignores case.
        const auto pinDefault = category.equalsIgnoreCase ("Factory");
        sortSafely (members,
                    [pinDefault] (const PresetListEntry& a, const PresetListEntry& b) { return presetEntryLess (pinDefault, a, b); });
    }

    sortSafely (groups.ungrouped, [] (const PresetListEntry& a, const PresetListEntry& b) { return naturalLess (a.id, b.id); });

    // Only empty input reaches this; it yields the default preset as the one ungrouped entry.
    if (groups.byCategory.empty() && groups.ungrouped.empty())
        groups.ungrouped.push_back (defaultEntry());

    return groups;
}

juce::StringArray browserCategories (const PresetGroups& groups)
{
    juce::StringArray names;

    for (const auto& [category, members] : groups.byCategory)
        names.add (category);

    // The map already iterates in case-sensitive order, so the names are sorted again with case
    // ignored.
    sortSafely (names, lowerCaseLess);

    for (int i = 0; i < names.size(); ++i)
    {
        // Only the first case-insensitive match moves to the front; any other spelling keeps its
        // sorted place.
        if (names[i].equalsIgnoreCase ("Factory"))
        {
            names.move (i, 0);
            break;
        }
    }

    return names;
}

std::vector<PresetListEntry> browserUngroupedEntries (const PresetGroups& groups)
{
    auto entries = groups.ungrouped;

    // The lookup is exact, so only a group keyed exactly "Factory" hides ungrouped entries.
    if (const auto factory = groups.byCategory.find ("Factory"); factory != groups.byCategory.end())
    {
        juce::StringArray factoryLeaves;

        // Leaves are collected ignoring case. For example, "Factory/Bass/Warm" contributes "Warm",
        // which hides an ungrouped "warm".
        for (const auto& entry : factory->second)
            factoryLeaves.addIfNotAlreadyThere (leafOf (entry.id), true);

        entries.erase (std::remove_if (entries.begin(),
                                       entries.end(),
                                       [&factoryLeaves] (const PresetListEntry& e)
                                       { return factoryLeaves.contains (leafOf (e.id), true); }),
                       entries.end());
    }

    // Sorted by id rather than by display name, ignoring case.
    sortSafely (entries, [] (const PresetListEntry& a, const PresetListEntry& b) { return lowerCaseLess (a.id, b.id); });
    return entries;
}

std::vector<PresetBrowserRow> browserRows (const PresetGroups& groups, const juce::String& activePresetId)
{
    std::vector<PresetBrowserRow> rows;
    // Only reserves capacity; the row count is not limited.
    rows.reserve (256);
    const auto active = activePresetId.trim();

    const auto addPresets = [&rows, &active] (const std::vector<PresetListEntry>& entries)
    {
        for (const auto& entry : entries)
            rows.push_back ({ PresetBrowserRowKind::preset,
                              entry.id,
                              entry.displayName,
                              entry.id == active || entry.id.equalsIgnoreCase (active),
                              isFactoryPresetPath (entry.id) });
    };

    for (const auto& category : browserCategories (groups))
    {
        rows.push_back ({ PresetBrowserRowKind::folder, category, category.toUpperCase(), false, false });
        // at() always finds the name, because browserCategories took every name from this same
        // map.
        addPresets (groups.byCategory.at (category));
    }

    if (const auto ungrouped = browserUngroupedEntries (groups); ! ungrouped.empty())
    {
        // The ungrouped folder uses the "/" key and shows as "USER".
        rows.push_back ({ PresetBrowserRowKind::folder, ungroupedFolderKey, "USER", false, false });
        addPresets (ungrouped);
    }

    // The three action rows always close the list and carry no id or text.
    for (const auto kind : { PresetBrowserRowKind::separator, PresetBrowserRowKind::savePreset, PresetBrowserRowKind::deleteCurrentPreset })
        rows.push_back ({ kind, {}, {}, false, false });

    return rows;
}
} // namespace PresetOrdering
