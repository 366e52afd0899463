/*
 * Tests the preset ordering rules on plain data. These cover splitting a path, the factory rule,
 * the natural-order list with the default appended and grouping by category. They also cover the
 * browser's category order, its hiding of root copies of factory presets and the rows it builds. A
 * fixture then runs an editor on a library in a temporary home to check the first scan and the
 * order in which a default preset is chosen. idsOf and namesOf flatten entries, so whole orders
 * compare in one assertion.
 */
#include "EditorTestSupport.h"
#include "support/ScopedTempHome.h"

#include <random>

namespace
{
juce::StringArray idsOf (const std::vector<PresetListEntry>& entries)
{
    juce::StringArray ids;

    for (const auto& entry : entries)
        ids.add (entry.id);

    return ids;
}

juce::StringArray namesOf (const std::vector<PresetListEntry>& entries)
{
    juce::StringArray names;

    for (const auto& entry : entries)
        names.add (entry.displayName);

    return names;
}
} // namespace

TEST (PresetPaths, SplitAndFactoryRules)
{
    // A path splits only with a non-empty first segment and a non-empty name after the last slash,
    // and backslashes never split. The factory rule is separate: /Crunch and Crunch/ count as
    // factory, plain Crunch does not, and User in any case marks a user path.
    const struct
    {
        juce::String path;
        bool splits;
        juce::String category, name;
        bool factory;
    } cases[] = {
        { "Factory/Crunch", true, "Factory", "Crunch", true },
        { "Factory/Sub/Crunch", true, "Factory", "Crunch", true },
        { "Factory/Sub/", false, {}, {}, true },
        { "Extra/Warm", true, "Extra", "Warm", true },
        { "User/Warm", true, "User", "Warm", false },
        { "user/Warm", true, "user", "Warm", false },
        { "USER/Warm", true, "USER", "Warm", false },
        { "/Crunch", false, {}, {}, true },
        { "Crunch/", false, {}, {}, true },
        { "Crunch", false, {}, {}, false },
        { " Factory\\Crunch ", false, {}, {}, true },
        { "User\\Warm", false, {}, {}, false },
    };

    for (const auto& c : cases)
    {
        juce::String category, name;
        EXPECT_EQ (splitPresetPath (c.path, category, name), c.splits) << c.path;

        if (c.splits)
        {
            EXPECT_EQ (category, c.category) << c.path;
            EXPECT_EQ (name, c.name) << c.path;
        }

        EXPECT_EQ (isFactoryPresetPath (c.path), c.factory) << c.path;
    }
}

TEST (PresetOrdering, ListIsNaturalByIdWithTheDefaultAppendedWhenMissing)
{
    const struct
    {
        const char* what;
        juce::StringArray ids;
        juce::StringArray expected;
    } cases[] = {
        { "empty folders", {}, { "Factory/Default" } },
        { "numbers by value, letters in any case",
          { "User/Preset 10", "User/preset 2", "User/Preset 1", "Factory/Default" },
          { "Factory/Default", "User/Preset 1", "User/preset 2", "User/Preset 10" } },
        { "default missing", { "User/B", "Factory/Crunch" }, { "Factory/Crunch", "User/B", "Factory/Default" } },
        { "default in another case", { "factory/default", "Factory/Crunch" }, { "Factory/Crunch", "factory/default" } },
        { "trimmed, blanks skipped", { "  User/X  ", "", "   ", "Factory/Default" }, { "Factory/Default", "User/X" } },
    };

    // Digit runs compare by value and letters without case: Preset 1, preset 2, Preset 10. A
    // missing default is appended rather than sorted in, and a default in another case counts as
    // present.
    for (const auto& c : cases)
        EXPECT_EQ (idsOf (PresetOrdering::buildPresetList (c.ids)), c.expected) << c.what;

    // Crunch/ cannot split, so its display name is the whole id; the appended default comes last
    // with the name Default.
    const auto entries = PresetOrdering::buildPresetList ({ "Factory/Sub/Crunch", "Crunch/", "User/Mine" });
    EXPECT_EQ (namesOf (entries), juce::StringArray ({ "Crunch/", "Crunch", "Mine", "Default" }));
    EXPECT_EQ (entries.back().isFactory, true);
    EXPECT_EQ (entries[2].isFactory, false);
}

TEST (PresetOrdering, GroupsPinTheDefaultAndSortByDisplayName)
{
    // Categories are keyed exactly, so Factory and factory form separate groups. Within a group
    // entries sort by display name with the default first; /Crunch and Crunch do not split and
    // stay ungrouped.
    const auto groups = PresetOrdering::group (PresetOrdering::buildPresetList (
        { "Factory/Acid", "Factory/zed", "Factory/Sub/Crunch", "factory/Crunch", "User/Preset 10", "User/preset 2", "/Crunch", "Crunch" }));

    // The default was missing on disk: appended last to the list, first in its group.
    ASSERT_EQ (groups.byCategory.count ("Factory"), 1u);
    EXPECT_EQ (namesOf (groups.byCategory.at ("Factory")), juce::StringArray ({ "Default", "Acid", "Crunch", "zed" }));
    EXPECT_EQ (idsOf (groups.byCategory.at ("Factory"))[2], "Factory/Sub/Crunch");
    ASSERT_EQ (groups.byCategory.count ("factory"), 1u);
    EXPECT_EQ (idsOf (groups.byCategory.at ("factory")), juce::StringArray ({ "factory/Crunch" }));
    EXPECT_EQ (namesOf (groups.byCategory.at ("User")), juce::StringArray ({ "preset 2", "Preset 10" }));
    EXPECT_EQ (idsOf (groups.ungrouped), juce::StringArray ({ "/Crunch", "Crunch" }));

    // An empty list passed straight to group, not through buildPresetList, still yields
    // Factory/Default, but as an ungrouped entry.
    const auto none = PresetOrdering::group ({});
    EXPECT_TRUE (none.byCategory.empty());
    EXPECT_EQ (idsOf (none.ungrouped), juce::StringArray ({ "Factory/Default" }));

    const auto onlyDefault = PresetOrdering::group (PresetOrdering::buildPresetList ({}));
    ASSERT_EQ (onlyDefault.byCategory.count ("Factory"), 1u);
    EXPECT_EQ (namesOf (onlyDefault.byCategory.at ("Factory")), juce::StringArray ({ "Default" }));
}

TEST (PresetOrdering, BrowserPutsFactoryFirstAndHidesRootCopiesOfFactoryPresets)
{
    PresetGroups groups;

    for (auto* category : { "User", "Zed", "extra", "Factory", "factory" })
        groups.byCategory[category].push_back ({ juce::String (category) + "/Crunch", "Crunch", true });

    // Factory comes first; the rest follow without regard to case.
    EXPECT_EQ (PresetOrdering::browserCategories (groups), juce::StringArray ({ "Factory", "extra", "factory", "User", "Zed" }));

    groups.byCategory.erase ("Factory");
    // Without an exact Factory group, the lower-case factory group moves to the front.
    EXPECT_EQ (PresetOrdering::browserCategories (groups), juce::StringArray ({ "factory", "extra", "User", "Zed" }));

    // Only a group named exactly "Factory" hides root-level presets of its names.
    groups.byCategory["Factory"] = { { "Factory/Crunch", "Crunch", true }, { "Factory/Sub/Warm", "Warm", true } };
    groups.ungrouped = { { "Other", "Other", false },
                         { "crunch", "crunch", false },
                         { "WARM", "WARM", false },
                         { "another", "another", false } };
    // Root entries whose names match a Factory group name in any case are hidden, including a name
    // from a nested folder such as Sub/Warm. The rest sort without regard to case.
    EXPECT_EQ (idsOf (PresetOrdering::browserUngroupedEntries (groups)), juce::StringArray ({ "another", "Other" }));

    groups.byCategory.erase ("Factory");
    EXPECT_EQ (idsOf (PresetOrdering::browserUngroupedEntries (groups)), juce::StringArray ({ "another", "crunch", "Other", "WARM" }));
}

TEST (PresetOrdering, BrowserRowsMarkTheActivePresetAndKeepFolderKeysApart)
{
    PresetGroups groups;
    groups.byCategory["Factory"] = { { "Factory/Default", "Default", true }, { "Factory/Crunch", "Crunch", true } };
    groups.byCategory["User"] = { { "User/Kick", "Kick", false } };
    // User/ cannot split, so it is ungrouped; its folder row uses ungroupedFolderKey but still
    // reads USER, so keys and texts are compared separately.
    groups.ungrouped = { { "User/", "User/", false } };

    struct Expected
    {
        PresetBrowserRowKind kind;
        const char* key;
        const char* text;
        bool current, factory;
    };

    // Folder texts are the category in capitals, and the folder rows here are not marked factory;
    // the three action rows end the list.
    const Expected expected[] = {
        { PresetBrowserRowKind::folder, "Factory", "FACTORY", false, false },
        { PresetBrowserRowKind::preset, "Factory/Default", "Default", false, true },
        { PresetBrowserRowKind::preset, "Factory/Crunch", "Crunch", false, true },
        { PresetBrowserRowKind::folder, "User", "USER", false, false },
        { PresetBrowserRowKind::preset, "User/Kick", "Kick", true, false },
        { PresetBrowserRowKind::folder, PresetOrdering::ungroupedFolderKey, "USER", false, false },
        { PresetBrowserRowKind::preset, "User/", "User/", false, false },
        { PresetBrowserRowKind::separator, "", "", false, false },
        { PresetBrowserRowKind::savePreset, "", "", false, false },
        { PresetBrowserRowKind::deleteCurrentPreset, "", "", false, false },
    };

    // The active id is matched trimmed and ignoring case.
    const auto rows = PresetOrdering::browserRows (groups, "  user/KICK ");
    ASSERT_EQ (rows.size(), std::size (expected));

    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (rows[i].kind, expected[i].kind);
        EXPECT_EQ (rows[i].key, expected[i].key);
        EXPECT_EQ (rows[i].text, expected[i].text);
        EXPECT_EQ (rows[i].isCurrent, expected[i].current);
        EXPECT_EQ (rows[i].isFactory, expected[i].factory);
    }

    // Without ungrouped entries there is one USER folder.
    groups.ungrouped.clear();
    // Two folders, three presets and three action rows make 8; row 2 is Factory/Crunch.
    EXPECT_EQ (PresetOrdering::browserRows (groups, "Factory/Crunch").size(), 8u);
    EXPECT_TRUE (PresetOrdering::browserRows (groups, "Factory/Crunch")[2].isCurrent);
}

TEST (PresetOrdering, NamesThatConfuseTheNaturalOrderStillSortSafely)
{
    // White space, digits and punctuation make the natural comparison
    // inconsistent; sorting names from disk must never leave the list.
    std::mt19937 random (7);
    // The fixed seed makes the 3000 ids the same on every run; 1 to 9 characters from this
    // alphabet give many duplicates, ids without a slash and ids with several.
    const juce::String alphabet (" a1/.-A0 9z_");
    juce::StringArray ids;

    for (int i = 0; i < 3000; ++i)
    {
        juce::String id;
        const auto length = 1 + (int) (random() % 9);

        for (int j = 0; j < length; ++j)
            id += alphabet[(int) (random() % (unsigned) alphabet.length())];

        ids.add (id);
    }

    const auto list = PresetOrdering::buildPresetList (ids);
    const auto groups = PresetOrdering::group (list);
    size_t grouped = groups.ungrouped.size();

    for (const auto& [category, members] : groups.byCategory)
        grouped += members.size();

    // Equal counts show grouping neither dropped nor added entries.
    EXPECT_EQ (grouped, list.size());
    EXPECT_LE (PresetOrdering::browserUngroupedEntries (groups).size(), groups.ungrouped.size());
}

namespace
{
/** An editor on a preset library of its own, in a fresh home. */
class EditorPresetList : public testing::Test
{
protected:
    // The timer is stopped, so the tests trigger the scan themselves.
    EditorPresetList() { probe.stopTimer(); }

    PresetManager& library() { return *processor.presetManager; }

    void writeUserPreset (const juce::String& name)
    {
        const auto file = library().getUserFolder().getChildFile (name + ".mrv");
        // Copies the factory Default.mrv text, so every user preset holds loadable content.
        ASSERT_TRUE (file.replaceWithText (library().getFactoryFolder().getChildFile ("Default.mrv").loadFileAsString()));
    }

    // Declared first, so it is built before the processor and its library and destroyed after
    // them.
    ScopedTempHome home;
    ZelAudioProcessor processor;
    ZelAudioProcessorEditor editor { processor };
    EditorProbe probe { editor };
};
} // namespace

TEST_F (EditorPresetList, ScansOnFirstUseAndListsDiskPresetsInOrder)
{
    EXPECT_FALSE (probe.presetListScanned());
    writeUserPreset ("Preset 10");
    writeUserPreset ("preset 2");

    probe.rescanPresetList();
    ASSERT_TRUE (probe.presetListScanned());

    const auto ids = idsOf (probe.presetEntries());
    // 14 factory presets plus two user ones; Default is fourth, after Bass But Bigger, Bass Grind
    // and Clanky Bass, and preset 2 comes before Preset 10.
    ASSERT_EQ (ids.size(), 16);
    EXPECT_EQ (ids[0], "Factory/Bass But Bigger");
    EXPECT_EQ (ids.indexOf ("Factory/Default"), 3);
    EXPECT_EQ (ids[14], "User/preset 2");
    EXPECT_EQ (ids[15], "User/Preset 10");

    const auto groups = probe.groupPresetEntries();
    EXPECT_EQ (namesOf (groups.byCategory.at ("Factory"))[0], "Default");
}

TEST_F (EditorPresetList, DefaultPresetFallsBackInOrder)
{
    const auto factoryDefault = library().getFactoryFolder().getChildFile ("Default.mrv");
    EXPECT_TRUE (probe.presetFileExists ("Factory/Default"));
    EXPECT_FALSE (probe.presetFileExists (""));
    EXPECT_FALSE (probe.presetFileExists ("Factory/Nothing"));
    EXPECT_EQ (probe.defaultPresetPath(), "Factory/Default");

    writeUserPreset ("Default");
    ASSERT_TRUE (factoryDefault.deleteFile());
    // With the factory default deleted and a Default.mrv in the user folder, the result is the
    // bare name Default.
    EXPECT_EQ (probe.defaultPresetPath(), "Default");

    // The list was scanned while the factory default was there; the first
    // existing entry of it serves.
    ASSERT_TRUE (library().getUserFolder().getChildFile ("Default.mrv").deleteFile());
    // With no default on disk at all, the first entry of the earlier scan that still exists is
    // chosen.
    EXPECT_EQ (probe.defaultPresetPath(), "Factory/Bass But Bigger");

    for (const auto& file : library().getPresetsFolder().findChildFiles (juce::File::findFiles, true, "*.mrv"))
        file.deleteFile();

    // With no preset file left, the result falls back to Factory/Default, even though that file is
    // gone too.
    EXPECT_EQ (probe.defaultPresetPath(), "Factory/Default");
}
