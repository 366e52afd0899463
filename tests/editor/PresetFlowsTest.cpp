/*
 * Checks the editor's preset flows end to end: loading into the active slot, failed loads and
 * their reports, saving with overwrite questions and name checks, failed saves, deleting, and
 * stepping with the previous and next buttons. Each test drives actions through the probe and
 * answers the top dialog by button index, where 1 confirms and 0 cancels. AudioDuringLoads hooks
 * parameter listeners and a replaced millisecond clock into the processor, so audio blocks run in
 * the middle of a load. Write protection is applied per case, and tests skip where the file system
 * cannot apply it.
 */
#include "EditorTestSupport.h"
#include "ScopedWriteProtection.h"

#include <gtest/gtest.h>

using namespace ParameterIds;
using Shown = EditorTestSupport::ShownDialog;
using EditorTestSupport::messageDialog;

namespace
{
/** Runs one audio block wherever a preset load could give way to the audio
    thread: at every parameter change, and when the processor reads its clock
    to record the loaded preset's baseline, which is after the new state is in
    place and before the load has returned. */
class AudioDuringLoads : private juce::AudioProcessorParameter::Listener
{
public:
    // Prepares the processor and publishes this object through the static running pointer. It
    // swaps in a clock that runs a block on every read and listens to every parameter; from here
    // on, a load runs blocks as it goes.
    explicit AudioDuringLoads (ZelAudioProcessor& processorToRun) : processor (processorToRun)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        running = this;
        processor.setMillisecondClock (&clockRunningABlock);

        for (auto* parameter : processor.getParameters())
            parameter->addListener (this);
    }

    // Undoes the constructor: listeners removed, the real millisecond counter restored and the
    // static pointer cleared, so later clock reads run no block.
    ~AudioDuringLoads() override
    {
        for (auto* parameter : processor.getParameters())
            parameter->removeListener (this);

        processor.setMillisecondClock (&juce::Time::getMillisecondCounter);
        running = nullptr;
        processor.releaseResources();
    }

    /** One block of a sine; records whether it left the audio untouched and
        the bypass the audio thread read. */
    void runBlock()
    {
        // A block can itself change a parameter or read the clock, which would call back into
        // runBlock; the flag makes those nested calls return at once.
        if (std::exchange (inBlock, true))
            return;

        // Two channels of 64 samples. The phase advances 0.05 rad per sample and carries over
        // between blocks, and both channels get the same value at each sample.
        juce::AudioBuffer<float> buffer (2, blockSize);

        for (int i = 0; i < blockSize; ++i, phase += 0.05)
            for (int channel = 0; channel < 2; ++channel)
                buffer.setSample (channel, i, 0.5f * (float) std::sin (phase));

        // This copy of the input is compared sample by sample after processing; any exact
        // difference counts the block as altered.
        const juce::AudioBuffer<float> input (buffer);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);

        auto untouched = true;

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                untouched = untouched && buffer.getSample (channel, i) == input.getSample (channel, i);

        ++blocks;
        alteredBlocks += untouched ? 0 : 1;
        // Records the raw bypass value held right after the block, once per distinct value, so a
        // single entry means every block saw the same bypass.
        bypassesRead.addIfNotAlreadyThere (processor.valueTreeState.getRawParameterValue (bypassOn)->load());
        inBlock = false;
    }

    int blocks = 0, alteredBlocks = 0;
    juce::Array<float> bypassesRead;

private:
    // Every parameter change during a load runs a block, the point where a partly applied state
    // could reach the audio.
    void parameterValueChanged (int, float) override { runBlock(); }
    void parameterGestureChanged (int, bool) override {}

    // Static so that it fits setMillisecondClock's plain function pointer; it reaches the instance
    // through running, then returns the real counter.
    static juce::uint32 clockRunningABlock() noexcept
    {
        if (running != nullptr)
            running->runBlock();

        return juce::Time::getMillisecondCounter();
    }

    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 64;
    // Only one AudioDuringLoads can be active at a time, because the clock callback finds its
    // instance only through this pointer.
    static inline AudioDuringLoads* running = nullptr;

    ZelAudioProcessor& processor;
    double phase = 0.0;
    bool inBlock = false;
};
} // namespace

using PresetFlowsInWindow = EditorTestSupport::PresetSceneTest;

TEST_F (PresetFlowsInWindow, ALoadKeepsTheLiveBypassEvenForOneBlock)
{
    writePreset ("User/Bypassed", { { bypassOn, 1.0f }, { zelDriveDb, 30.0f } });
    writePreset ("User/Engaged", { { bypassOn, 0.0f }, { zelDriveDb, 30.0f } });

    // Each case loads a preset whose bypass is the opposite of the live one, so a bypass taken
    // from the file would show up in bypassesRead.
    for (const auto& [liveBypass, presetId] : { std::pair { 1.0f, "User/Engaged" }, { 0.0f, "User/Bypassed" } })
    {
        SCOPED_TRACE (presetId);
        // Set before the audio hook exists, so this change runs no block and every recorded bypass
        // must equal this value.
        scene->setParameter (bypassOn, liveBypass);
        AudioDuringLoads audio (processor());
        audio.runBlock();

        probe().loadPresetIntoActiveSlot (presetId);
        audio.runBlock();

        EXPECT_EQ (activePreset(), presetId);
        EXPECT_FLOAT_EQ (valueOf (zelDriveDb), 30.0f);
        EXPECT_EQ (valueOf (bypassOn), liveBypass);
        // One block before and one after the load make two, so more than three means at least two
        // ran inside the load.
        EXPECT_GT (audio.blocks, 3);
        EXPECT_EQ (audio.bypassesRead, juce::Array<float> ({ liveBypass })) << "the audio thread only ever read the live bypass";

        // Bypassed, every block leaves the audio exactly as it came.
        if (liveBypass > 0.5f)
        {
            EXPECT_EQ (audio.alteredBlocks, 0);
        }
    }
}

TEST_F (PresetFlowsInWindow, APresetThatCannotBeLoadedIsReportedAndNothingPretends)
{
    // Rat Parade is the starting point; cases that load nothing must leave its drive value in
    // place.
    probe().loadPresetIntoActiveSlot ("Factory/Rat Parade");
    const auto ratParadeDrive = valueOf (zelDriveDb);

    struct Case
    {
        const char* name;
        std::function<void (PresetFlowsInWindow&)> prepare;
        const char* requested;
        const char* loaded;
        Shown report;
    };

    // The cases build on each other. User/Gone, deleted in the first case, stays missing for the
    // third and fourth, and the fourth deletes the Default.mrv that the third garbled.
    const Case cases[] = {
        { "a file gone from the disk",
          [] (PresetFlowsInWindow& t) { t.writePreset ("User/Gone").deleteFile(); },
          "User/Gone",
          "Factory/Default",
          messageDialog ("Preset Not Found", "The preset file of \"Gone\" could not be found. \"Default\" was loaded instead.") },
        { "a file that holds no preset",
          [] (PresetFlowsInWindow& t) { t.writePreset ("User/Garbled").replaceWithText ("<NotAPreset/>"); },
          "User/Garbled",
          nullptr,
          messageDialog ("Preset Not Loaded", "The preset file of \"Garbled\" could not be read.") },
        { "a file gone, and the default preset unreadable",
          [] (PresetFlowsInWindow& t) { t.library().getFactoryFolder().getChildFile ("Default.mrv").replaceWithText ("<NotAPreset/>"); },
          "User/Gone",
          nullptr,
          messageDialog ("Preset Not Loaded", "The preset file of \"Default\" could not be read.") },
        { "a file gone, and the default presets too",
          [] (PresetFlowsInWindow& t) { t.library().getFactoryFolder().getChildFile ("Default.mrv").deleteFile(); },
          "User/Gone",
          nullptr,
          messageDialog ("Preset Not Found", "The preset file of \"Gone\" could not be found.") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case starts again from Rat Parade, so an expected fallback to it is never left over
        // from an earlier case.
        probe().loadPresetIntoActiveSlot ("Factory/Rat Parade");
        c.prepare (*this);
        probe().loadPresetIntoActiveSlot (c.requested);

        EXPECT_EQ (topDialog(), c.report);
        answer (1);

        // A null loaded means nothing was loaded and Rat Parade stays active; in the first case
        // the missing file gives way to Factory/Default.
        const auto expected = juce::String (c.loaded != nullptr ? c.loaded : "Factory/Rat Parade");
        EXPECT_EQ (activePreset(), expected);
        // For Factory/Default the display shows " Default ": the text after the last slash with
        // one space on each side.
        EXPECT_EQ (probe().presetDisplay().getButtonText(), " " + expected.fromLastOccurrenceOf ("/", false, false) + " ");
        juce::String names[2];
        processor().getSlotPresetNames (names[0], names[1]);
        EXPECT_EQ (names[0], expected);

        if (c.loaded == nullptr)
        {
            EXPECT_FLOAT_EQ (valueOf (zelDriveDb), ratParadeDrive) << "the parameters stay";
        }
    }
}

TEST_F (PresetFlowsInWindow, SavingAsksBeforeReplacingTheFileItWrites)
{
    // Written before the drive is raised, so its content differs from any save made from the live
    // state below.
    const auto kickTight = writePreset ("User/Kick Tight");
    const auto original = kickTight.loadFileAsString();
    scene->setParameter (zelDriveDb, 33.0f);

    struct Case
    {
        const char* typed;
        const char* asksAbout;
        int answer;
        const char* savedAs;
    };

    // Kick Tight.mrv.mrv and " Kick:Tight? " both resolve to the existing Kick Tight, as the
    // question shows. Both are cancelled; only the last case overwrites.
    const Case cases[] = {
        { "Snare Crack", nullptr, 1, "User/Snare Crack" },    { "Kick Tight", "Kick Tight", 0, nullptr },
        { "Kick Tight.mrv.mrv", "Kick Tight", 0, nullptr },   { " Kick:Tight? ", "Kick Tight", 0, nullptr },
        { "Kick Tight", "Kick Tight", 1, "User/Kick Tight" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        // Each case starts from Factory/Default with the drive at 33, so a cancelled save shows as
        // the active preset staying put.
        probe().loadPresetIntoActiveSlot ("Factory/Default");
        scene->setParameter (zelDriveDb, 33.0f);
        saveAs (c.typed);

        if (c.asksAbout != nullptr)
        {
            EXPECT_EQ (topDialog(),
                       (Shown { "Overwrite Preset",
                                "\"" + juce::String (c.asksAbout) + "\" already exists. Overwrite it?",
                                "OVERWRITE",
                                "CANCEL" }));
            answer (c.answer);
        }

        EXPECT_EQ (probe().dialogCount(), 0);

        if (c.savedAs == nullptr)
        {
            EXPECT_EQ (kickTight.loadFileAsString(), original) << "left untouched";
            EXPECT_EQ (activePreset(), "Factory/Default");
            continue;
        }

        // Saved, rescanned and loaded with a clean baseline.
        EXPECT_EQ (activePreset(), c.savedAs);
        // After a save, slot 0 is not dirty, since its baseline comes from the state just written.
        EXPECT_FALSE (probe().cachedDirty (0));
        EXPECT_TRUE (probe().presetFlash().isVisible());
        EXPECT_FLOAT_EQ (valueOf (zelDriveDb), 33.0f);
        EXPECT_NE (library().presetFileForId (c.savedAs).loadFileAsString(), original) << "written from the live state";
        EXPECT_NE (probe().presetEntries().end(),
                   std::find_if (probe().presetEntries().begin(),
                                 probe().presetEntries().end(),
                                 [&c] (const PresetListEntry& e) { return e.id == c.savedAs; }));
    }

    // Only Kick Tight and Snare Crack are in the user folder, so the variant names wrote no extra
    // file.
    EXPECT_EQ (library().getUserFolder().findChildFiles (juce::File::findFiles, true).size(), 2);
}

TEST_F (PresetFlowsInWindow, TheSaveDialogOffersTheActivePresetsName)
{
    writePreset ("User/Drums/Kick Tight");

    // The default gets a stock name; any other preset gets its name after the last slash, even
    // inside a nested user folder.
    for (const auto& [active, offered] : { std::pair { "Factory/Default", "My Preset" },
                                           { "Factory/Rat Parade", "Rat Parade" },
                                           { "User/Drums/Kick Tight", "Kick Tight" } })
    {
        probe().loadPresetIntoActiveSlot (active);
        probe().showSavePresetDialog();
        EXPECT_EQ (topDialog(), (Shown { "Save Preset", offered, "SAVE", "CANCEL" })) << active;
        answer (0);
        EXPECT_EQ (probe().dialogCount(), 0);
    }
}

TEST_F (PresetFlowsInWindow, InvalidNamesAreReportedBeforeAnyFileIsTouched)
{
    // Empty and blank names, dots and spaces only, device names in any case with or without .mrv,
    // reserved characters and .mrv alone must all give the same report.
    for (const auto* typed : { "", "   ", "..", ". . .", "CON", "com1.mrv", "lpt9", "\"*?\"", ".mrv" })
    {
        SCOPED_TRACE (typed);
        saveAs (typed);
        EXPECT_EQ (topDialog(),
                   messageDialog ("Invalid Name",
                                  "That preset name is not valid on macOS/Windows. Remove reserved characters or trailing dots/spaces."));
        answer (1);
        EXPECT_EQ (probe().dialogCount(), 0);
        // Nothing appears in the user folder, so each name was rejected before anything was
        // written.
        EXPECT_EQ (library().getUserFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    }
}

TEST_F (PresetFlowsInWindow, AFailedSaveShowsWhatFailedAndLoadsNothing)
{
    const auto kickTight = writePreset ("User/Kick Tight");
    probe().loadPresetIntoActiveSlot ("Factory/Rat Parade");

    struct Case
    {
        const char* name;
        juce::File protectedFolder;
        std::function<void()> prepare;
        const char* typed;
        Shown report;
    };

    // In the first case the overwrite question is confirmed, then no temporary file can be made in
    // the protected folder. In the second the user folder is removed, and the protected root
    // cannot take it again.
    const Case cases[] = {
        { "over a preset in a folder that takes no new file",
          library().getUserFolder(),
          [] {},
          "Kick Tight",
          messageDialog ("Temporary File Error", "A temporary preset file could not be created.") },
        { "without a user folder, in a preset root that takes none",
          library().getPresetsFolder(),
          [this] { library().getUserFolder().deleteRecursively(); },
          "Snare Crack",
          messageDialog ("Preset Folder Error", "The preset folder could not be created.") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.prepare();
        // The protection lasts for this iteration only and is lifted when the object goes out of
        // scope.
        const ScopedWriteProtection protection (c.protectedFolder);

        // GTEST_SKIP returns from the whole test, so a skip in the first case skips the second
        // too.
        if (! protection.isInEffect())
            GTEST_SKIP() << "the file system here does not let a folder be protected";

        saveAs (c.typed);

        // Only the first case reaches the overwrite question, because Kick Tight exists;
        // confirming it lets the save go on to the failing step.
        if (topDialog().title == "Overwrite Preset")
            answer (1);

        EXPECT_EQ (topDialog(), c.report);
        answer (1);
        EXPECT_EQ (activePreset(), "Factory/Rat Parade");
    }
}

TEST (PresetDialogTexts, EverySaveFailureHasItsText)
{
    // Codes 1 to 7 each have their own text; 0, 8 and -1 fall back to Save Failed with an empty
    // message.
    const std::pair<int, PresetDialogText> cases[] = {
        { 1, { "Invalid Name", "That preset name is not valid on macOS/Windows. Remove reserved characters or trailing dots/spaces." } },
        { 2, { "Preset Folder Error", "The preset folder could not be created." } },
        { 3, { "No Write Access", "This preset location is not writable. Check folder permissions." } },
        { 4, { "Temporary File Error", "A temporary preset file could not be created." } },
        { 5, { "Write Error", "The preset data could not be written to disk." } },
        { 6, { "Commit Error", "The preset file could not replace the target file." } },
        { 7, { "Save Failed", "The preset could not be saved." } },
        { 0, { "Save Failed", "" } },
        { 8, { "Save Failed", "" } },
        { -1, { "Save Failed", "" } },
    };

    for (const auto& [code, text] : cases)
    {
        const auto shown = PresetDialogTexts::saveFailure (code);
        EXPECT_EQ (shown.title, text.title) << code;
        EXPECT_EQ (shown.message, text.message) << code;
    }

    EXPECT_EQ (PresetDialogTexts::invalidName(), PresetDialogTexts::saveFailure (1));
}

TEST_F (PresetFlowsInWindow, DeleteIsRefusedOutsideTheUserFolder)
{
    writePreset ("Extra/Warm");

    // Extra/Warm is outside User, so it counts as factory and is refused with the same message.
    for (const auto* active : { "Factory/Rat Parade", "Extra/Warm" })
    {
        probe().loadPresetIntoActiveSlot (active);
        probe().confirmDeletePreset();
        EXPECT_EQ (topDialog(), messageDialog ("Delete Preset", "Factory presets cannot be deleted.")) << active;
        answer (1);
        EXPECT_TRUE (library().presetFileForId (active).existsAsFile());
        EXPECT_EQ (activePreset(), active);
    }
}

TEST_F (PresetFlowsInWindow, DeleteActsOnThePresetItsDialogNames)
{
    const auto kickTight = writePreset ("User/Kick Tight");
    const auto snareCrack = writePreset ("User/Drums/Snare Crack");
    scene->playSine (-20.0f, 32);
    // Slot 1 gets Snare Crack and slot 0 gets Kick Tight, leaving slot 0 active.
    probe().clickSlot (1);
    probe().loadPresetIntoActiveSlot ("User/Drums/Snare Crack");
    probe().clickSlot (0);
    probe().loadPresetIntoActiveSlot ("User/Kick Tight");

    // Cancelled, nothing goes.
    probe().confirmDeletePreset();
    EXPECT_EQ (topDialog(),
               (Shown { "Delete Preset", "Are you sure you want to permanently delete\n\"Kick Tight\"?", "DELETE", "CANCEL" }));
    answer (0);
    EXPECT_TRUE (kickTight.existsAsFile());

    // The slot changes while the question is open: the named preset goes
    // all the same, and the slot made live keeps its preset and parameters.
    probe().confirmDeletePreset();
    // Switching slots while the question is open makes Snare Crack active; the answer below still
    // deletes Kick Tight, the preset the dialog named.
    probe().clickSlot (1);
    ASSERT_EQ (activePreset(), "User/Drums/Snare Crack");
    scene->setParameter (zelDriveDb, 31.0f);
    answer (1);

    EXPECT_FALSE (kickTight.existsAsFile());
    EXPECT_TRUE (snareCrack.existsAsFile());
    EXPECT_EQ (activePreset(), "User/Drums/Snare Crack");
    EXPECT_FLOAT_EQ (valueOf (zelDriveDb), 31.0f);
    // 14 factory presets plus Snare Crack, so the list was rescanned after Kick Tight went.
    EXPECT_EQ (probe().presetEntries().size(), 15u) << "rescanned";

    // Deleting the live slot's preset puts the default in its place.
    probe().confirmDeletePreset();
    answer (1);
    EXPECT_FALSE (snareCrack.existsAsFile());
    // The live slot's preset is gone, so Factory/Default replaces it and only the 14 factory
    // presets remain listed.
    EXPECT_EQ (activePreset(), "Factory/Default");
    EXPECT_EQ (probe().presetEntries().size(), 14u);
}

TEST_F (PresetFlowsInWindow, AFailedDeleteIsReportedAndLoadsNothing)
{
    const auto kickTight = writePreset ("User/Kick Tight");
    probe().loadPresetIntoActiveSlot ("User/Kick Tight");
    // Protected after the file is written, so the file exists but cannot be removed.
    const ScopedWriteProtection protection (library().getUserFolder());

    if (! protection.isInEffect())
        GTEST_SKIP() << "the file system here does not let a folder be protected";

    probe().confirmDeletePreset();
    answer (1);

    EXPECT_EQ (topDialog(), messageDialog ("Delete Failed", "\"Kick Tight\" could not be deleted. Check folder permissions."));
    answer (1);
    EXPECT_TRUE (kickTight.existsAsFile());
    EXPECT_EQ (activePreset(), "User/Kick Tight");
}

TEST_F (PresetFlowsInWindow, PreviousAndNextStepAcrossFoldersAndWrapAtBothEnds)
{
    writePreset ("Extra/Warm");
    writePreset ("User/Kick Tight");
    auto p = probe();

    // The list: Extra/Warm, the 14 factory presets, User/Kick Tight.
    const struct
    {
        const char* from;
        BarButton& button;
        const char* to;
    } cases[] = {
        { "Extra/Warm", p.previousPreset(), "User/Kick Tight" },         { "User/Kick Tight", p.nextPreset(), "Extra/Warm" },
        { "Extra/Warm", p.nextPreset(), "Factory/Bass But Bigger" },     { "Factory/Bass But Bigger", p.previousPreset(), "Extra/Warm" },
        { "Factory/Zelageddon", p.nextPreset(), "User/Kick Tight" },     { "factory/rat PARADE", p.nextPreset(), "Factory/Zelageddon" },
        { "User/Elsewhere", p.nextPreset(), "Factory/Bass But Bigger" }, { "User/Elsewhere", p.previousPreset(), "User/Kick Tight" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.from) + (&c.button == &p.nextPreset() ? " >" : " <"));
        // Sets the slot name and pushes the state to the editor without loading, so ids that are
        // not on disk, or are in another case, can be the starting point.
        processor().setSlotPresetName (0, c.from);
        processor().notifyStateChanged();
        scene->deliverMessages();
        ASSERT_EQ (activePreset(), c.from);

        p.click (c.button);
        // Matching is case-insensitive: factory/rat PARADE steps to Zelageddon. From Extra/Warm,
        // previous wraps to User/Kick Tight, and from User/Kick Tight, next wraps back to
        // Extra/Warm.
        EXPECT_EQ (activePreset(), c.to);
        EXPECT_EQ (p.buttonFlash().getBounds(), c.button.getBounds());
    }
}
