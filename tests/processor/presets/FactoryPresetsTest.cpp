/*
 * Tests for how PresetManager installs its embedded factory presets, through the PresetLibraryTest
 * fixture, which supplies a home folder, a processor and a library. The library writes each
 * embedded .mrv file into a Factory folder and creates a User folder beside it. It records every
 * installed relative path in a marker file. A later instance restores edited or deleted factory
 * files, deletes stale files the old marker listed, and keeps files the marker never named. The
 * tests pin the exact list and parameter values shipped. They show that marker lines or entries
 * reaching outside Factory are refused and that an install with any bad entry changes nothing.
 * They also check that byte writes go through a temporary file and how the default preset is
 * loaded or regenerated from live parameters.
 */
#include "PresetTestSupport.h"

#include "processor/BoundedXml.h"
#include "processor/ParameterIds.h"
#include "support/MessagePump.h"

using namespace PresetTestSupport;

namespace
{
// The fourteen shipped names, listed alphabetically in the order the marker and listPresetIds are
// expected to use. Tests index this list by position.
const juce::StringArray factoryNames { "Bass But Bigger", "Bass Grind",      "Clanky Bass",     "Default",    "El Basico",
                                       "Fat Snare",       "Guitar Presence", "Huge Drum Rooms", "Kick Click", "Kick Drum Enlarger",
                                       "Low End Mess",    "Push Dem Mids",   "Rat Parade",      "Zelageddon" };

// Plain, not normalised, parameter values expected in each shipped file. One row per preset.
struct ShippedValues
{
    const char* name;
    float inputGain, outputGain, zelDriveDb, zelFreq, zelAmount, limiterButton, channelMode, filterButton, hpfHz, lpfHz, msDelayForPhase,
        globalMix;
};

// Rows must follow factoryPresetList order, because the embedded-values test pairs them by index.
// Row 3, "Default", is also used by the fresh-processor test, which checks its name first.
const ShippedValues shippedValues[] = {
    { "Bass But Bigger", 0, -4.59f, 20.35f, 40, 1.0f, 1, 0, 0, 0, 20001, 0, 100 },
    { "Bass Grind", 0, -4.59f, 36, 1190, 0.5f, 1, 0, 0, 0, 20001, 0, 100 },
    { "Clanky Bass", 0, -4.59f, 36, 3817, 1.0f, 1, 0, 0, 0, 20001, 0, 100 },
    { "Default", 0, 0, 18, 1000, 0.5f, 0, 0, 0, 0, 20001, 0, 100 },
    { "El Basico", 0, 0, 16, 900, 0.4f, 0, 0, 0, 0, 20001, 0, 100 },
    { "Fat Snare", 0, 0, 18, 242, 0.5f, 1, 0, 0, 0, 20001, 0, 100 },
    { "Guitar Presence", 0, 0, 6.72f, 1000, 0.275f, 2, 0, 0, 0, 20001, 0, 100 },
    { "Huge Drum Rooms", 0, 0, 29.89f, 30, 0.5f, 1, 1, 0, 0, 20001, 0, 100 },
    { "Kick Click", 0, 0, 18, 4239, 0.418f, 1, 0, 0, 0, 20001, 0, 100 },
    { "Kick Drum Enlarger", 0, 0, 18, 30, 0.5f, 1, 1, 0, 0, 20001, 0, 100 },
    { "Low End Mess", 3, -1.5f, 29, 420, 0.8f, 1, 0, 0, 12, 14000, 0.12f, 100 },
    { "Push Dem Mids", 0, -0.5f, 22, 1800, 0.64f, 0, 0, 1, 20, 17000, 0, 96 },
    { "Rat Parade", 2, -1, 27, 1400, 0.68f, 0, 0, 0, 25, 19000, 0, 100 },
    { "Zelageddon", 4, -3.5f, 35, 2300, 0.92f, 1, 0, 1, 45, 17500, 0, 100 },
};

// Expands one row into the full id-to-value map a preset must hold: the twelve row values plus
// bypassOn and wetPolarity fixed at zero, fourteen entries in all. That count is also checked
// against each file's child elements.
std::map<juce::String, float> expectedValues (const ShippedValues& v)
{
    using namespace ParameterIds;
    return { { bypassOn, 0.0f },
             { wetPolarity, 0.0f },
             { inputGain, v.inputGain },
             { outputGain, v.outputGain },
             { zelDriveDb, v.zelDriveDb },
             { zelFreq, v.zelFreq },
             { zelAmount, v.zelAmount },
             { limiterButton, v.limiterButton },
             { channelMode, v.channelMode },
             { filterButton, v.filterButton },
             { hpfHz, v.hpfHz },
             { lpfHz, v.lpfHz },
             { msDelayForPhase, v.msDelayForPhase },
             { globalMix, v.globalMix } };
}

// True only when each listed file's bytes equal its embedded resource. Stops at the first
// mismatch.
bool allFilesHoldEmbeddedBytes (const juce::File& factoryFolder)
{
    for (const auto& name : factoryNames)
        if (bytesOf (factoryFolder.getChildFile (name + ".mrv")) != embeddedBytes (name + ".mrv"))
            return false;

    return true;
}
} // namespace

using FactoryPresets = PresetLibraryTest;

TEST_F (FactoryPresets, FirstRunCreatesFoldersPresetsAndMarker)
{
    // The preset root is built under the fixture's home folder, so these tests never touch a real
    // user's presets.
    const auto expectedRoot = home.getFolder().getChildFile (".config/Morvane/ZEL/Presets");
    EXPECT_EQ (root(), expectedRoot);
    EXPECT_TRUE (expectedRoot.getChildFile ("Factory").isDirectory());
    EXPECT_TRUE (expectedRoot.getChildFile ("User").isDirectory());

    EXPECT_EQ (library().getFactoryFolder().getNumberOfChildFiles (juce::File::findFiles, "*.mrv"), 14);
    EXPECT_TRUE (allFilesHoldEmbeddedBytes (library().getFactoryFolder()));

    const auto marker = root().getChildFile (".Morvane-shipped-presets-v1.txt");
    juce::StringArray expectedLines;

    for (const auto& name : factoryNames)
        expectedLines.add ("Factory/" + name + ".mrv");

    // The marker holds one "Factory/<name>.mrv" line per preset, in factoryNames order, joined by
    // "\n" and ending with a newline.
    EXPECT_EQ (marker.loadFileAsString(), expectedLines.joinIntoString ("\n") + "\n");
    EXPECT_EQ (expectedLines[0], "Factory/Bass But Bigger.mrv");
    EXPECT_EQ (expectedLines[13], "Factory/Zelageddon.mrv");

    // Ids keep the folder prefix and drop the .mrv extension, so the first is "Factory/Bass But
    // Bigger".
    const auto ids = library().listPresetIds();
    EXPECT_EQ (ids.size(), 14);
    EXPECT_EQ (ids[0], "Factory/Bass But Bigger");
}

TEST_F (FactoryPresets, EveryEmbeddedPresetHoldsItsShippedValues)
{
    const auto list = PresetManager::factoryPresetList();
    // ASSERT rather than EXPECT, because a list longer than shippedValues would index past the
    // array below.
    ASSERT_EQ ((int) list.size(), 14);
    EXPECT_EQ (library().listEmbeddedPresets().size(), 14);

    for (size_t i = 0; i < list.size(); ++i)
    {
        const auto& shipped = shippedValues[i];
        SCOPED_TRACE (shipped.name);
        EXPECT_EQ (list[i].fileName, juce::String (shipped.name) + ".mrv");
        EXPECT_EQ (list[i].relativePath, "Factory/" + juce::String (shipped.name) + ".mrv");

        const auto text = library().embeddedPresetData (list[i].fileName);
        ASSERT_TRUE (library().isCompatiblePresetData (text));
        // The bounded parser is compared with juce::parseXML, so it cannot read a shipped file
        // differently from the framework.
        const auto xml = BoundedXml::parse (text);
        ASSERT_NE (xml, nullptr);
        EXPECT_TRUE (xml->isEquivalentTo (juce::parseXML (text).get(), false)) << "reads as the framework reads it";
        // The fallback of -1 makes a missing attribute fail instead of matching by accident.
        EXPECT_EQ (xml->getIntAttribute ("filterOffSentinelsVersion", -1), 1);

        auto expected = expectedValues (shipped);
        EXPECT_EQ (xml->getNumChildElements(), (int) expected.size());

        // Each PARAM id must appear exactly once in the expected map, so an unknown id fails. The
        // child count above catches missing ones.
        for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        {
            const auto id = param->getStringAttribute ("id");
            ASSERT_EQ (expected.count (id), 1u) << id;
            EXPECT_EQ (param->getStringAttribute ("value").getFloatValue(), expected[id]) << id;
        }

        // Loaded, every value is one the parameter can hold.
        ASSERT_TRUE (library().loadPresetFile (factoryFile (shipped.name)));

        // Reading each value back after a real load, within 1e-3, shows that a value outside a
        // parameter's range or off its step would appear as a mismatch.
        for (const auto& [id, value] : expected)
            EXPECT_NEAR (valueOf (id.toRawUTF8()), value, 1.0e-3f) << id;
    }
}

TEST_F (FactoryPresets, EmbeddedPresetsAreFoundByFileNameIgnoringCase)
{
    // Lookup by file name ignores case, and an unknown name yields an empty string.
    EXPECT_EQ (library().embeddedPresetData ("default.MRV"), library().embeddedPresetData ("Default.mrv"));
    EXPECT_TRUE (library().embeddedPresetData ("Default.mrv").isNotEmpty());
    EXPECT_TRUE (library().embeddedPresetData ("Missing.mrv").isEmpty());
}

TEST_F (FactoryPresets, EditedOrDeletedPresetsAreRestoredByTheNextInstance)
{
    const auto edited = factoryFile ("Kick Click");
    // The replacement is a valid preset with different content, so restoration is judged by bytes
    // rather than by whether the file parses.
    writeText (edited, "<ZELParamsV1 filterOffSentinelsVersion=\"1\"><PARAM id=\"zelDriveDb\" value=\"3\"/></ZELParamsV1>");
    ASSERT_TRUE (factoryFile ("Rat Parade").deleteFile());

    // A second library over the same root installs again, rewriting both the edited and the
    // deleted file from the embedded bytes.
    const auto another = constructAnotherLibrary();

    EXPECT_EQ (bytesOf (edited), embeddedBytes ("Kick Click.mrv"));
    EXPECT_EQ (bytesOf (factoryFile ("Rat Parade")), embeddedBytes ("Rat Parade.mrv"));
    EXPECT_EQ (markerLines (root()).size(), 14);
}

TEST_F (FactoryPresets, StaleListedPresetIsDeletedAndUnlistedOneKept)
{
    const auto stale = factoryFile ("Old Preset");
    const auto unlisted = factoryFile ("Someone Put This Here");
    writeText (stale, "old");
    writeText (unlisted, "mine");
    // The old marker uses CRLF endings and a backslash-led path. "\Factory\Old Preset.mrv" still
    // normalises to Factory/Old Preset.mrv, so that file is deleted and the marker is rewritten
    // with the current 14 lines.
    writeText (root().getChildFile (PresetManager::markerFileName), "Factory/Bass Grind.mrv\r\n\\Factory\\Old Preset.mrv\r\n");

    const auto another = constructAnotherLibrary();

    EXPECT_FALSE (stale.exists());
    // A file the marker never named survives, even inside the Factory folder.
    EXPECT_TRUE (unlisted.existsAsFile());
    EXPECT_EQ (markerLines (root()).size(), 14);
    EXPECT_FALSE (markerLines (root()).contains ("Factory/Old Preset.mrv"));
}

TEST_F (FactoryPresets, CraftedMarkerLinesNeverReachUserPresets)
{
    const auto mine = userFile ("Mine");
    const auto nested = library().getUserFolder().getChildFile ("Sub/Deep.mrv");
    const auto loose = root().getChildFile ("Loose.mrv");
    const auto outside = home.getFolder().getChildFile ("Outside.mrv");

    for (const auto& file : { mine, nested, loose, outside })
        writeText (file, "keep " + file.getFileName());

    // Each line names something outside Factory: the User folder spelled several ways, climbs
    // through "..", loose root files, a colon segment, an absolute path and an empty line. None of
    // the four files written above may be deleted or changed.
    const juce::StringArray lines { "User/Mine.mrv",
                                    "user/Mine.mrv",
                                    "/User/Mine.mrv",
                                    "\\User\\Mine.mrv",
                                    "./User/Mine.mrv",
                                    "Factory/../User/Mine.mrv",
                                    "Factory/./../User/Sub/Deep.mrv",
                                    "Factory/Sub/../../User/Mine.mrv",
                                    "Factory/../../../../Outside.mrv",
                                    "Loose.mrv",
                                    "./Loose.mrv",
                                    "Factory/:/Mine.mrv",
                                    outside.getFullPathName(),
                                    "" };
    writeText (root().getChildFile (PresetManager::markerFileName), lines.joinIntoString ("\n"));

    // Installs directly rather than through a new instance, so this call is the one that reads the
    // crafted marker.
    ASSERT_TRUE (library().installFactoryPresets (PresetManager::factoryPresetList(), root()));

    for (const auto& file : { mine, nested, loose, outside })
        EXPECT_EQ (file.loadFileAsString(), "keep " + file.getFileName()) << file.getFullPathName();

    // None of the crafted lines is carried over. The marker is rewritten with just the 14 shipped
    // paths.
    EXPECT_EQ (markerLines (root()).size(), 14);
}

TEST_F (FactoryPresets, IncompleteInstallationDeletesNothingAndKeepsMarker)
{
    const auto stale = factoryFile ("Old Preset");
    writeText (stale, "old");
    const auto marker = root().getChildFile (PresetManager::markerFileName);
    writeText (marker, "Factory/Old Preset.mrv\n");

    // Each case appends one bad entry to the real list: a resource that is not embedded, or a
    // relative path that lands outside Factory.
    const struct
    {
        const char* why;
        FactoryPresetEntry extra;
    } cases[] = {
        { "missing resource", { "Not Shipped.mrv", "Factory/Not Shipped.mrv" } },
        { "path under User", { "Default.mrv", "User/Default.mrv" } },
        { "path climbing up", { "Default.mrv", "Factory/../Default.mrv" } },
        { "path without folder", { "Default.mrv", "Default.mrv" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.why);
        auto entries = PresetManager::factoryPresetList();
        entries.push_back (c.extra);

        // One bad entry makes the whole install return false before the stale file is removed or
        // the marker is rewritten.
        EXPECT_FALSE (library().installFactoryPresets (entries, root()));
        EXPECT_TRUE (stale.existsAsFile());
        EXPECT_EQ (marker.loadFileAsString(), "Factory/Old Preset.mrv\n");
    }

    // The targets the bad entries pointed at were never written.
    EXPECT_FALSE (library().getUserFolder().getChildFile ("Default.mrv").exists());
    EXPECT_FALSE (root().getChildFile ("Default.mrv").exists());
}

TEST_F (FactoryPresets, FailedPresetWriteKeepsOldFileAndMarker)
{
    const auto edited = factoryFile ("Fat Snare");
    writeText (edited, "edited");
    const auto marker = root().getChildFile (PresetManager::markerFileName);
    writeText (marker, "Factory/Fat Snare.mrv\n");

    {
        // Under a 64-byte file size limit the preset writes cannot complete. The edited file and
        // the marker stay as they were, and no "_temp" file is left.
        const ScopedFileSizeLimit limit (64);
        EXPECT_FALSE (library().installFactoryPresets (PresetManager::factoryPresetList(), root()));
    }

    EXPECT_EQ (edited.loadFileAsString(), "edited");
    EXPECT_EQ (marker.loadFileAsString(), "Factory/Fat Snare.mrv\n");
    EXPECT_EQ (library().getFactoryFolder().getNumberOfChildFiles (juce::File::findFiles, "*_temp*"), 0);
}

TEST_F (FactoryPresets, NormalisesRelativePaths)
{
    // Normalisation trims spaces, turns backslashes into slashes, collapses repeated slashes and
    // drops leading ones. It keeps a trailing slash and leaves an empty path empty.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        { "  Factory/A.mrv  ", "Factory/A.mrv" },
        { "\\Factory\\A.mrv", "Factory/A.mrv" },
        { "///Factory////A.mrv", "Factory/A.mrv" },
        { "Factory/Sub/", "Factory/Sub/" },
        { "", "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PresetManager::normalisePresetPath (c.in), c.out) << c.in;
}

TEST_F (FactoryPresets, WritesBytesThroughATemporaryFile)
{
    // The parent folders do not exist yet, so writeBytesToFile has to create them.
    const auto target = root().getChildFile ("sub/folder/bytes.bin");
    const char data[] = "abc";

    EXPECT_TRUE (PresetManager::writeBytesToFile (target, data, 3));
    EXPECT_EQ (target.loadFileAsString(), "abc");
    // A zero length or a null pointer is refused, and the "abc" already written stays.
    EXPECT_FALSE (PresetManager::writeBytesToFile (target, data, 0));
    EXPECT_FALSE (PresetManager::writeBytesToFile (target, nullptr, 3));

    // A write that cannot finish leaves the old bytes and no temporary file.
    juce::MemoryBlock large (4096);
    large.fillWith ('x');
    {
        const ScopedFileSizeLimit limit (1024);
        EXPECT_FALSE (PresetManager::writeBytesToFile (target, large.getData(), large.getSize()));
    }

    EXPECT_EQ (target.loadFileAsString(), "abc");
    // Only bytes.bin remains in its folder, so the failed 4096-byte write removed its temporary
    // file.
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (FactoryPresets, SeedingWritesOnlyWhatIsMissingUnlessForced)
{
    const auto target = factoryFile ("El Basico");
    writeText (target, "edited");
    const auto text = library().embeddedPresetData ("El Basico.mrv");

    // Without force, an existing file keeps its edited content, yet the call still reports
    // success.
    EXPECT_TRUE (library().writeEmbeddedPreset ("El Basico.mrv", text, false));
    EXPECT_EQ (target.loadFileAsString(), "edited");

    EXPECT_TRUE (library().writeEmbeddedPreset ("El Basico.mrv", text, true));
    EXPECT_EQ (bytesOf (target), embeddedBytes ("El Basico.mrv"));

    ASSERT_TRUE (target.deleteFile());
    // Empty data is refused even when the file is missing, so a blank preset is never seeded.
    EXPECT_FALSE (library().writeEmbeddedPreset ("El Basico.mrv", {}, false));
    EXPECT_TRUE (library().writeEmbeddedPreset ("El Basico.mrv", text, false));
    EXPECT_EQ (bytesOf (target), embeddedBytes ("El Basico.mrv"));
}

TEST_F (FactoryPresets, DefaultPresetLoadReportsWhetherItWasApplied)
{
    juce::String loadedId;
    int calls = 0;
    auto another = constructAnotherLibrary (
        [&] (const juce::String& id)
        {
            loadedId = id;
            ++calls;
        });

    // Loading the default applies it, calls the load callback once with the id "Factory/Default",
    // and returns true.
    EXPECT_TRUE (another->loadDefaultPreset());
    EXPECT_EQ (loadedId, "Factory/Default");
    EXPECT_EQ (calls, 1);

    const auto defaultFile = factoryFile ("Default");
    writeText (defaultFile, "<NotAPreset/>");
    // A file with a foreign root, and then a missing file, both return false, and the callback
    // count stays at 1.
    EXPECT_FALSE (another->loadDefaultPreset());
    ASSERT_TRUE (defaultFile.deleteFile());
    EXPECT_FALSE (another->loadDefaultPreset());
    EXPECT_EQ (calls, 1);
}

TEST_F (FactoryPresets, MissingDefaultIsWrittenFromTheLiveParameters)
{
    const auto defaultFile = factoryFile ("Default");
    ASSERT_TRUE (defaultFile.deleteFile());
    // Sets a normalised 0.25. The written preset stores the plain value, which the check below
    // expects near 9.0.
    processor.valueTreeState.getParameter (ParameterIds::zelDriveDb)->setValueNotifyingHost (0.25f);

    // With Default.mrv deleted, writeDefaultPreset recreates it from the current parameter tree.
    library().writeDefaultPreset();

    const auto xml = BoundedXml::parse (defaultFile.loadFileAsString());
    ASSERT_NE (xml, nullptr);
    EXPECT_TRUE (xml->hasTagName ("ZELParamsV1"));
    // Fourteen PARAM children, matching the fourteen ids in expectedValues.
    EXPECT_EQ (xml->getNumChildElements(), 14);
    EXPECT_NEAR (xml->getChildByAttribute ("id", ParameterIds::zelDriveDb)->getDoubleAttribute ("value"), 9.0, 1.0e-4);
}

namespace
{
// Same counting listener as in the processor tests, declared again in this file's own anonymous
// namespace.
struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};
} // namespace

TEST (FactoryPresetsOnAProcessor, NewProcessorOnACleanMachineStartsFromTheFactoryDefault)
{
    // A temporary home, so the new processor finds no existing preset folders and installs from
    // scratch.
    const ScopedTempHome home;
    ZelAudioProcessor fresh;

    ASSERT_NE (fresh.presetManager, nullptr);
    EXPECT_TRUE (fresh.presetManager->getFactoryFolder().getChildFile ("Default.mrv").existsAsFile());

    juce::String presetA, presetB;
    // Both slots start named after the factory default with slot A active. Only slot A has a
    // baseline recorded, and it is not dirty.
    fresh.getSlotPresetNames (presetA, presetB);
    EXPECT_EQ (presetA, "Factory/Default");
    EXPECT_EQ (presetB, "Factory/Default");
    EXPECT_TRUE (fresh.isStateA.load());
    EXPECT_TRUE (fresh.slotHasBaseline[0].load());
    EXPECT_FALSE (fresh.slotHasBaseline[1].load());
    EXPECT_FALSE (fresh.slotDirty[0].load());

    const auto& defaults = shippedValues[3];
    ASSERT_STREQ (defaults.name, "Default");

    for (const auto& [id, value] : expectedValues (defaults))
    {
        auto* parameter = fresh.valueTreeState.getParameter (id);
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValue()), value, 1.0e-3f) << id;
    }

    // Slot A's baseline holds normalised values, as getValue returns them, one per id in
    // ParameterIds::tracked, in the same order.
    for (size_t i = 0; i < ParameterIds::tracked.size(); ++i)
        EXPECT_FLOAT_EQ (fresh.slotBaseline[0][i].load(), fresh.valueTreeState.getParameter (ParameterIds::tracked[i])->getValue())
            << ParameterIds::tracked[i];

    // The load callback posted the processor's notification during construction.
    ChangeCounter counter;
    fresh.addChangeListener (&counter);
    deliverPostedMessages();
    fresh.removeChangeListener (&counter);
    // Exactly one delivery, so the construction-time load posted a single notification.
    EXPECT_EQ (counter.count, 1);
}
