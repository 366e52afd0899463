/*
 * Tests for preset naming, id resolution, saving and loading in PresetManager. sanitisePresetName
 * drops a trailing .mrv and turns slashes, quotes, wildcard characters and control whitespace into
 * single spaces. It trims trailing dots and spaces, caps length at 64, and refuses reserved
 * Windows device names. Ids resolve only to files inside the preset root. Saving writes a
 * temporary file first, so a failure leaves the old file and reports a PresetResult code and
 * message. Loading accepts only bounded, well-formed files with the expected root tag. It raises
 * the applying and loading flags while the tree is replaced, clears them afterwards, and passes
 * the preset id to the load callback.
 */
#include "PresetTestSupport.h"

#include "processor/BoundedXml.h"
#include "processor/ParameterIds.h"

using namespace PresetTestSupport;

TEST (PresetNames, SanitisesNamesForEveryPlatform)
{
    // longName shows a plain cut at 64. sixtyThree shows that the cut is trimmed afterwards: 63
    // 'b's plus " tail" is cut to 63 'b's and a space, and the trailing space is removed, leaving
    // 63.
    const auto longName = juce::String::repeatedString ("a", 70);
    const auto sixtyThree = juce::String::repeatedString ("b", 63);

    // COM0, LPT10 and CONSOLE pass because only the exact device names and COM or LPT with 1 to 9
    // are reserved. "nul.mrv" is judged after the extension is dropped. Names that trimming
    // reduces to nothing are invalid.
    const struct
    {
        juce::String in;
        juce::String out;
        juce::String error;
    } cases[] = {
        { "  My: Tone?  .mrv", "My Tone", {} },
        { "Lead.MRV", "Lead", {} },
        { "a.mrv.mrv", "a.mrv", {} },
        { "a/b\\c", "a b c", {} },
        { "quote\"star*pipe|lt<gt>", "quote star pipe lt gt", {} },
        { juce::String ("tab\tnew\nline"), "tab new line", {} },
        { "Trailing... . ", "Trailing", {} },
        { "COM0", "COM0", {} },
        { "LPT10", "LPT10", {} },
        { "CONSOLE", "CONSOLE", {} },
        { "con", {}, "Preset name is reserved on Windows." },
        { "CON", {}, "Preset name is reserved on Windows." },
        { "Com1", {}, "Preset name is reserved on Windows." },
        { "lpt9", {}, "Preset name is reserved on Windows." },
        { "nul.mrv", {}, "Preset name is reserved on Windows." },
        { "", {}, "Preset name is invalid." },
        { "   ", {}, "Preset name is invalid." },
        { "..", {}, "Preset name is invalid." },
        { ". . ..", {}, "Preset name is invalid." },
        { "///", {}, "Preset name is invalid." },
        { longName, longName.substring (0, 64), {} },
        { sixtyThree + " tail", sixtyThree, {} },
        { sixtyThree + ". tail", sixtyThree, {} },
    };

    for (const auto& c : cases)
    {
        // The error starts as "stale", so each successful case proves the call clears it.
        juce::String error = "stale";
        EXPECT_EQ (PresetManager::sanitisePresetName (c.in, error), c.out) << c.in;
        EXPECT_EQ (error, c.error) << c.in;
    }
}

TEST (PresetNames, ReservedWindowsNamesReadTheNumberLikeAtoi)
{
    // The number after COM or LPT is read like atoi: leading spaces and a plus sign are accepted
    // and trailing junk ignored, so "COM 5", "COM+3" and "COM7X" are reserved. Zero, 10, no
    // digits, a negative number or a huge one are not. CONX and XCON show the three-letter names
    // must match whole.
    const struct
    {
        const char* upperCase;
        bool reserved;
    } cases[] = {
        { "CON", true },    { "PRN", true },   { "AUX", true },    { "NUL", true },   { "COM1", true },
        { "LPT9", true },   { "COM 5", true }, { "COM7X", true },  { "COM+3", true }, { "COM0", false },
        { "COM10", false }, { "COM", false },  { "COM-1", false }, { "COMX", false }, { "COM99999999999999999999", false },
        { "CONX", false },  { "XCON", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PresetManager::isReservedWindowsName (c.upperCase), c.reserved) << c.upperCase;
}

using PresetFiles = PresetLibraryTest;

TEST_F (PresetFiles, ResolvesIdsToFilesInsideThePresetRoot)
{
    // Ids may carry spaces, a ".mrv" suffix, backslashes or subfolders, and all map into the
    // preset root.
    EXPECT_EQ (library().presetFileForId ("Factory/Default"), factoryFile ("Default"));
    EXPECT_EQ (library().presetFileForId (" Factory/Default.mrv "), factoryFile ("Default"));
    EXPECT_EQ (library().presetFileForId ("Factory\\Default"), factoryFile ("Default"));
    EXPECT_EQ (library().presetFileForId ("User/Sub/Tone"), library().getUserFolder().getChildFile ("Sub/Tone.mrv"));

    // A bare name prefers the user folder, then the factory folder, else the user folder.
    EXPECT_EQ (library().presetFileForId ("Default"), factoryFile ("Default"));
    writeText (userFile ("Default"), "x");
    EXPECT_EQ (library().presetFileForId ("Default"), userFile ("Default"));
    EXPECT_EQ (library().presetFileForId ("Nowhere"), userFile ("Nowhere"));

    // An id that climbs out of the root, is absolute, starts with "~" or contains a colon resolves
    // to an empty File.
    for (auto* outside :
         { "../Outside", "User/../../Outside", "Factory/../../x", "..", "/etc/passwd", "~/x", "C:/x", "User/a:b", "\\..\\x" })
        EXPECT_EQ (library().presetFileForId (outside).getFullPathName(), "") << outside;
}

TEST_F (PresetFiles, SaveListResolveAndLoadRoundTrip)
{
    auto* drive = processor.valueTreeState.getParameter (ParameterIds::zelDriveDb);
    auto* bypass = processor.valueTreeState.getParameter (ParameterIds::bypassOn);
    // Set through convertTo0to1, so 27.5 is the plain drive value checked after reloading.
    drive->setValueNotifyingHost (drive->convertTo0to1 (27.5f));
    bypass->setValueNotifyingHost (1.0f);

    const auto saved = processor.valueTreeState.copyState().createXml();
    juce::String savedId = "stale";
    // The surrounding spaces are trimmed, and savedId receives the id under User.
    const auto result = library().saveUserPreset ("  My Tone ", savedId);
    ASSERT_TRUE (result.wasOk()) << result.message;
    EXPECT_EQ (result.message, "");
    EXPECT_EQ (savedId, "User/My Tone");
    EXPECT_TRUE (library().listPresetIds().contains ("User/My Tone"));

    const auto file = library().presetFileForId (savedId);
    EXPECT_EQ (file, userFile ("My Tone"));
    // Saved files start with the XML declaration and a CRLF, and parse back equivalent to the tree
    // captured before saving.
    EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    const auto read = BoundedXml::parse (file.loadFileAsString());
    ASSERT_NE (read, nullptr);
    EXPECT_TRUE (read->isEquivalentTo (saved.get(), false));
    // Only the preset remains in User, with no temporary file left beside it.
    EXPECT_EQ (library().getUserFolder().getNumberOfChildFiles (juce::File::findFiles), 1);

    drive->setValueNotifyingHost (drive->convertTo0to1 (3.0f));
    bypass->setValueNotifyingHost (0.0f);

    std::atomic<bool> applying { false }, loading { false };
    juce::StringArray loadedIds;
    // A second manager over the same tree, with its own flags and a callback that records ids,
    // loads the file the first manager saved.
    PresetManager another (processor.valueTreeState,
                           "Morvane",
                           "ZEL",
                           &applying,
                           &loading,
                           [&] (const juce::String& id) { loadedIds.add (id); });

    EXPECT_TRUE (another.loadPresetFile (file));
    EXPECT_NEAR (valueOf (ParameterIds::zelDriveDb), 27.5f, 1.0e-4f);
    EXPECT_EQ (valueOf (ParameterIds::bypassOn), 1.0f);
    EXPECT_EQ (loadedIds, juce::StringArray ("User/My Tone"));
    EXPECT_FALSE (applying.load());
    EXPECT_FALSE (loading.load());
}

TEST_F (PresetFiles, ListsEveryPresetFileBelowTheRoot)
{
    // Nested, hidden and loose .mrv files all count but the .txt does not: 14 factory presets plus
    // 3 gives 17.
    writeText (library().getUserFolder().getChildFile ("Sub/Nested.mrv"), "x");
    writeText (library().getUserFolder().getChildFile (".hidden.mrv"), "x");
    writeText (root().getChildFile ("Loose.mrv"), "x");
    writeText (library().getUserFolder().getChildFile ("notes.txt"), "x");

    const auto ids = library().listPresetIds();
    EXPECT_EQ (ids.size(), 17);

    for (auto* id : { "User/Sub/Nested", "User/.hidden", "Loose", "Factory/Zelageddon" })
        EXPECT_TRUE (ids.contains (id)) << id;
}

TEST_F (PresetFiles, RefusesNamesOutsideTheUserFolder)
{
    // A name that is empty after trimming, starts with "Factory/" in any case, or climbs out of
    // User is refused with invalidName before any file is written. savedId is cleared.
    const struct
    {
        const char* name;
        const char* message;
    } cases[] = {
        { "", "Preset name cannot be empty." },          { "   ", "Preset name cannot be empty." },
        { "Factory/Mine", "Cannot save into Factory." }, { "fAcToRy/Mine", "Cannot save into Factory." },
        { "../Escaped", "Invalid user preset path." },   { "Sub/../../Factory/Default", "Invalid user preset path." },
    };

    for (const auto& c : cases)
    {
        juce::String savedId = "stale";
        const auto result = library().saveUserPreset (c.name, savedId);
        EXPECT_EQ (result.code, (int) PresetResultCode::invalidName) << c.name;
        EXPECT_EQ (result.message, c.message) << c.name;
        EXPECT_EQ (savedId, "") << c.name;
    }

    EXPECT_EQ (root().getChildFile ("Escaped.mrv").exists(), false);
    EXPECT_EQ (bytesOf (factoryFile ("Default")), embeddedBytes ("Default.mrv"));
}

TEST_F (PresetFiles, SavingOverAPresetReplacesItWhole)
{
    const auto target = userFile ("Tone");
    // The old file is far larger than a preset, so a partial overwrite would leave trailing text.
    // The result must parse, and User must hold just that file.
    writeText (target, juce::String::repeatedString ("old ", 2000));

    juce::String savedId;
    ASSERT_TRUE (library().saveUserPreset ("Tone", savedId).wasOk());

    EXPECT_TRUE (library().isCompatiblePresetData (target.loadFileAsString()));
    EXPECT_EQ (library().getUserFolder().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (PresetFiles, FailedSaveLeavesTheOldFile)
{
    const auto target = userFile ("Tone");
    writeText (target, "old bytes");

    juce::String savedId;
    PresetResult result;
    {
        // A 64-byte file size limit makes the temporary write fail. The result is writeFailed, the
        // old bytes stay, and no temporary file is left.
        const ScopedFileSizeLimit limit (64);
        result = library().saveUserPreset ("Tone", savedId);
    }

    EXPECT_EQ (result.code, (int) PresetResultCode::writeFailed);
    EXPECT_EQ (result.message, "Failed while writing temporary preset file.");
    EXPECT_EQ (savedId, "");
    EXPECT_EQ (target.loadFileAsString(), "old bytes");
    EXPECT_EQ (library().getUserFolder().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (PresetFiles, ReportsTargetsThatCannotBeWritten)
{
    const auto blocker = library().getUserFolder().getChildFile ("Blocker");
    // A file named Blocker sits where a folder is needed, so saving beneath it reports
    // folderNotCreated.
    writeText (blocker, "a file where a folder is needed");

    const auto noFolder = library().savePresetFile (blocker.getChildFile ("Tone.mrv"));
    EXPECT_EQ (noFolder.code, (int) PresetResultCode::folderNotCreated);
    EXPECT_EQ (noFolder.message, "Failed to create preset parent directory.");

    const auto folderInTheWay = userFile ("Folder");
    writeText (folderInTheWay.getChildFile ("inside.txt"), "keep");
    // A folder at the target path cannot be replaced. The result is replaceFailed, and the
    // folder's content is kept.
    const auto notReplaced = library().savePresetFile (folderInTheWay);
    EXPECT_EQ (notReplaced.code, (int) PresetResultCode::replaceFailed);
    EXPECT_EQ (notReplaced.message, "Failed to replace preset target with temporary file.");
    EXPECT_EQ (folderInTheWay.getChildFile ("inside.txt").loadFileAsString(), "keep");
    EXPECT_EQ (library().getUserFolder().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (PresetFiles, LoadChangesNothingForFilesThatAreNotPresets)
{
    auto* drive = processor.valueTreeState.getParameter (ParameterIds::zelDriveDb);
    drive->setValueNotifyingHost (drive->convertTo0to1 (5.0f));

    // 100000 unclosed open tags, nesting deep enough that the bounded parser must refuse it.
    const auto deep = juce::String::repeatedString ("<a>", 100000);

    const auto driveElement = juce::String ("<PARAM id=\"zelDriveDb\" value=\"30\"/>");
    // Each text must be refused by both loadPresetFile and isCompatiblePresetData. The cases are a
    // foreign root, an unclosed root, plain text, an empty file, deep nesting, a DOCTYPE declaring
    // an entity, and a comment that pushes the file past maxPresetFileBytes.
    const struct
    {
        const char* why;
        juce::String text;
    } cases[] = {
        { "foreign root", "<Other>" + driveElement + "</Other>" },
        { "malformed", "<ZELParamsV1>" + driveElement },
        { "not xml", "hello" },
        { "empty", "" },
        { "deeply nested", "<ZELParamsV1>" + deep },
        { "document type", "<!DOCTYPE ZELParamsV1 [<!ENTITY e \"x\">]><ZELParamsV1>" + driveElement + "</ZELParamsV1>" },
        { "oversized",
          "<ZELParamsV1>" + driveElement + "<!--" + juce::String::repeatedString (" ", (int) PresetManager::maxPresetFileBytes) +
              "--></ZELParamsV1>" },
    };

    int calls = 0;
    // Both flag pointers may be null. The callback only counts, to show that no rejected file
    // reaches it.
    PresetManager another (processor.valueTreeState, "Morvane", "ZEL", nullptr, nullptr, [&] (const juce::String&) { ++calls; });

    for (const auto& c : cases)
    {
        const auto file = userFile (c.why);
        file.replaceWithText (c.text);
        EXPECT_FALSE (another.loadPresetFile (file)) << c.why;
        EXPECT_FALSE (another.isCompatiblePresetData (c.text)) << c.why;
    }

    EXPECT_FALSE (another.loadPresetFile (userFile ("missing")));
    EXPECT_FALSE (another.loadPresetFile (juce::File()));
    // A missing file, a default-constructed File and a directory are all refused.
    EXPECT_FALSE (another.loadPresetFile (library().getUserFolder()));
    EXPECT_EQ (calls, 0);
    // Drive is still 5, so none of the rejected loads changed a parameter.
    EXPECT_NEAR (valueOf (ParameterIds::zelDriveDb), 5.0f, 1.0e-4f);
}

TEST_F (PresetFiles, LoadRaisesBothFlagsWhileTheTreeIsReplaced)
{
    // Records, at each change of zelFreq, whether both flags were raised at that moment.
    struct FlagRecorder : juce::AudioProcessorValueTreeState::Listener
    {
        std::atomic<bool>* applying = nullptr;
        std::atomic<bool>* loading = nullptr;
        int calls = 0, raised = 0;

        void parameterChanged (const juce::String&, float) override
        {
            ++calls;
            raised += (applying->load() && loading->load()) ? 1 : 0;
        }
    };

    std::atomic<bool> applying { false }, loading { false };
    FlagRecorder recorder;
    recorder.applying = &applying;
    recorder.loading = &loading;
    processor.valueTreeState.addParameterListener (ParameterIds::zelFreq, &recorder);

    PresetManager another (processor.valueTreeState, "Morvane", "ZEL", &applying, &loading, {});
    const auto file = factoryFile ("Kick Click");
    // The root carries isStateA and presetName attributes, which must not end up as properties on
    // the loaded tree.
    writeText (file,
               "<ZELParamsV1 filterOffSentinelsVersion=\"1\" isStateA=\"0\" presetName=\"x\">"
               "<PARAM id=\"zelFreq\" value=\"4239\"/></ZELParamsV1>");
    EXPECT_TRUE (another.loadPresetFile (file));

    processor.valueTreeState.removeParameterListener (ParameterIds::zelFreq, &recorder);
    EXPECT_GE (recorder.calls, 1);
    // Every change seen happened while both flags were raised, and both are lowered again
    // afterwards.
    EXPECT_EQ (recorder.raised, recorder.calls);
    EXPECT_FALSE (applying.load());
    EXPECT_FALSE (loading.load());
    EXPECT_FALSE (processor.valueTreeState.state.hasProperty ("isStateA"));
    EXPECT_FALSE (processor.valueTreeState.state.hasProperty ("presetName"));
}

TEST_F (PresetFiles, CallbackNamesFilesOutsideTheRootRelativeToIt)
{
    const auto outside = home.getFolder().getChildFile ("Elsewhere.mrv");
    // A valid preset outside the preset root. The callback id is its path relative to the root, so
    // it starts with ".." and ends with the name without its extension.
    outside.replaceWithData (embeddedBytes ("Default.mrv").getData(), embeddedBytes ("Default.mrv").getSize());

    juce::String loadedId;
    PresetManager another (processor.valueTreeState, "Morvane", "ZEL", nullptr, nullptr, [&] (const juce::String& id) { loadedId = id; });
    EXPECT_TRUE (another.loadPresetFile (outside));
    EXPECT_TRUE (loadedId.startsWith ("..")) << loadedId;
    EXPECT_TRUE (loadedId.endsWith ("/Elsewhere")) << loadedId;
}
