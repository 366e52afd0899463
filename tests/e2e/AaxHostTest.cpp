/*
 * Runs a separate host program against the built AAX library and checks the lines it prints, its
 * exit code and the audio it writes. runAaxHost gives the host the command, then the library, then
 * options, and linesStartingWith selects printed lines by prefix so most checks can demand exactly
 * one match. Several tests run the VST3 host with the same options and compare parameter listings
 * line by line or rendered audio sample by sample. The rest cover exported symbols, state chunks
 * restored into fresh instances, two load cycles in one process, unloadable libraries, and values
 * outside the parameter range.
 */
#include "e2e/HostRunner.h"
#include "support/FootswitchProjects.h"
#include "support/MovedProject.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
HostRun runAaxHost (const juce::String& command, const juce::StringArray& options = {})
{
    // The host program expects the command first and the library second; options follow them.
    juce::StringArray arguments { command, ZEL_AAX_LIBRARY };
    arguments.addArray (options);
    return runProgram (ZEL_AAX_HOST_PATH, arguments);
}

/** The lines of a run that start with the prefix. */
juce::StringArray linesStartingWith (const HostRun& run, const juce::String& prefix)
{
    juce::StringArray lines;
    // A prefix that begins several lines returns all of them, so callers check the count when
    // exactly one is required.
    for (const auto& line : juce::StringArray::fromLines (run.output))
        if (line.startsWith (prefix))
            lines.add (line);
    return lines;
}
} // namespace

// nm lists each exported symbol as address, type and name; each must be a text symbol T, and the
// sorted names must be exactly the seven ACF entry points.
TEST (AaxBuild, ExportsOnlyTheSevenEntryPoints)
{
    const auto run = runProgram ("nm", { "-D", "--defined-only", ZEL_AAX_LIBRARY });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    juce::StringArray exported;
    // trim drops the trailing newline so the last line is not an empty one failing the three-field
    // check.
    for (const auto& line : juce::StringArray::fromLines (run.output.trim()))
    {
        const auto fields = juce::StringArray::fromTokens (line, " ", {});
        ASSERT_EQ (fields.size(), 3) << line;
        EXPECT_EQ (fields[1], "T") << "not a function: " << line;
        exported.add (fields[2]);
    }

    // sort (false) compares case-sensitively, which fixes the order of the expected string.
    exported.sort (false);
    EXPECT_EQ (exported.joinIntoString (" "),
               "ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent ACFRegisterPlugin ACFShutdown ACFStartup");
}

// A session reopened: the state chunk restored into a fresh instance, its
// view opened and closed, and the chunk saved again holds what was restored.
TEST (AaxHost, ReopenedSessionKeepsEveryValueWhenTheViewOpensAndCloses)
{
    const juce::TemporaryFile project (".state");
    const auto state = movedProjectState();
    // An empty or unwritten state would leave nothing to restore, so the test stops here.
    ASSERT_TRUE (! state.isEmpty() && project.getFile().replaceWithData (state.getData(), state.getSize()));

    // --from names the saved state to restore; --view adds opening and closing the view.
    const auto run = runAaxHost ("state", { "--from", project.getFile().getFullPathName(), "--view" });
    EXPECT_EQ (run.exitCode, 0) << run.output;

    // Each expected line is checked on its own so a failure names the one that is missing.
    for (auto* line : { "view closed: no window left in the host's window",
                        "automation: none",
                        "slots saved: live A, A unchanged, B unchanged, bypass on; saved again: live A, A unchanged, B unchanged, "
                        "bypass on",
                        "state round trip: equal" })
        EXPECT_TRUE (run.printed (line)) << line << "\n" << run.output;
}

// The footswitch travels in the framework's state chunk as in the VST3
// build's state: as saved, into a fresh instance or one where it is on; a
// chunk that holds none keeps the live one. The master bypass is not in it.
TEST (AaxHost, FootswitchComesBackAsSaved)
{
    const struct
    {
        const char* what;
        juce::MemoryBlock state;
        juce::StringArray options;
        // The printed slot summary, expected both after the restore and after saving again.
        const char* slots;
    } cases[] = {
        { "on, into a fresh instance", FootswitchProjects::saved (true), {}, "live A, A changed, B unchanged, bypass on" },
        { "off, into an instance where it is on",
          FootswitchProjects::saved (false),
          { "--before-restore", "#0=On" },
          "live A, A changed, B unchanged, bypass off" },
        { "an earlier version's, into an instance where it is on",
          FootswitchProjects::savedByAnEarlierVersion(),
          { "--before-restore", "#0=On" },
          "live A, A changed, B unchanged, bypass on" },
        { "slots pasted and switched while on",
          FootswitchProjects::savedAfterPastesAndASwitch(),
          {},
          "live B, A unchanged, B unchanged, bypass on" },
        { "on, into an instance whose master bypass is on",
          FootswitchProjects::saved (true),
          { "--before-restore", "Master Bypass=On" },
          "live A, A changed, B unchanged, bypass on" },
    };

    for (const auto& c : cases)
    {
        const juce::TemporaryFile project (".state");
        ASSERT_TRUE (! c.state.isEmpty() && project.getFile().replaceWithData (c.state.getData(), c.state.getSize())) << c.what;

        // Case options go before --from, so a --before-restore setting reaches the instance ahead
        // of the state.
        auto options = c.options;
        options.addArray ({ "--from", project.getFile().getFullPathName() });
        const auto run = runAaxHost ("state", options);
        EXPECT_TRUE (run.printed (juce::String ("slots saved: ") + c.slots + "; saved again: " + c.slots)) << c.what << "\n" << run.output;

        // With the master bypass on before restore, the chunk brings it back as Off; the host
        // prints that mismatch and exits with 2 while the footswitch slots still match. Other
        // cases must exit 0 with an equal round trip.
        if (c.options.contains ("Master Bypass=On"))
        {
            EXPECT_EQ (run.exitCode, 2) << c.what << "\n" << run.output;
            EXPECT_TRUE (run.printed ("parameter \"Master Bypass\": On came back as Off")) << c.what << "\n" << run.output;
        }
        else
        {
            EXPECT_EQ (run.exitCode, 0) << c.what << "\n" << run.output;
            EXPECT_TRUE (run.printed ("state round trip: equal")) << c.what << "\n" << run.output;
        }
    }
}

// Every entry below is a prefix that must begin exactly one printed line; entries cut short, such
// as the view opened line, check only their opening words.
TEST (AaxHost, TakesEveryStepAHostTakes)
{
    const auto run = runAaxHost ("run");
    ASSERT_EQ (run.exitCode, 0) << run.output;

    for (
        auto* line : {
            "entry points: ACFGetSDKVersion 0x0000020901345D68, ACFStartup 0, ACFRegisterPlugin 0, ACFRegisterComponent 0 (no "
            "components), ACFGetClassFactory -20009 (no class factory)",
            "effect: com.Morvane.ZEL",
            "manufacturer: Morvane",
            "package names: ZEL, ZEL",
            "package version: 66327",
            "creators: 0 effect parameters, 1 view",
            "component Mono -> Mono: manufacturer MRVN, product KZEL, native id jcbb, AudioSuite id jybb, can bypass 1, multi-mono 1, 8 "
            "context fields",
            "component Stereo -> Stereo: manufacturer MRVN, product KZEL, native id jccc, AudioSuite id jycc, can bypass 1, multi-mono 1, "
            "8 context fields",
            "instance: 1 live objects, 15 parameters registered with the automation delegate",
            "parameters: 15 (master bypass MasterBypassID)",
            R"x(  #14 "Master Bypass" default 0.000000 "Off" id MasterBypassID)x",
            R"x(set "ZEL Drive" to "30.0 dB": automation touch zelDriveDb, set zelDriveDb 0.833333, release zelDriveDb; reads back 0.833333 "30.0 dB")x",
            "chunks: 2 (elck, juce)",
            R"x(elck "Complete Controls State": 308 bytes; compares equal, after a change different, read back equal)x",
            "view size: 512 x 528",
            "view opened: a child window of the host's window, painted with",
            "view closed: no window left in the host's window",
            "shut down: 0 live objects, 0 references on the host services; library unloaded",
            "every step passed",
        })
        EXPECT_EQ (linesStartingWith (run, line).size(), 1) << line << "\n" << run.output;

    // Both passes must leave the input unchanged: global mix at 0 and the master bypass each
    // report a largest difference of 0.
    for (auto* audio : { "audio, global mix 0:", "audio, master bypass:" })
        EXPECT_TRUE (linesStartingWith (run, audio)[0].endsWith ("largest difference from the input 0")) << run.output;
}

// Parameters 0 to 13 must print exactly as in the VST3 host's info output, with the AAX line
// adding only an id suffix; #14 is not compared.
TEST (AaxHost, ShowsTheParametersAsTheVst3BuildDoes)
{
    const auto aax = runAaxHost ("run");
    const auto vst3 = runHostOnBundle ("info");
    ASSERT_EQ (aax.exitCode, 0) << aax.output;
    ASSERT_EQ (vst3.exitCode, 0) << vst3.output;

    // The VST3 build's host bypass is the wrapper's own; the AAX wrapper adds its master bypass.
    for (int i = 0; i < 14; ++i)
    {
        const auto prefix = "  #" + juce::String (i) + " ";
        const auto expected = linesStartingWith (vst3, prefix);
        const auto actual = linesStartingWith (aax, prefix);
        ASSERT_EQ (expected.size(), 1) << vst3.output;
        ASSERT_EQ (actual.size(), 1) << aax.output;
        // Requiring the VST3 line followed by " id " makes everything before the id identical, so
        // only the id, as in "id MasterBypassID" for #14, may differ.
        EXPECT_TRUE (actual[0].startsWith (expected[0] + " id ")) << actual[0] << "\n" << expected[0];
    }
}

// Both hosts render half a second of the same signal with the same settings to WAV, and every
// sample must agree within 1e-6.
TEST (AaxHost, SoundsLikeTheVst3BuildSampleForSample)
{
    const struct
    {
        const char* what;
        // common goes to both hosts; vst3Only and aaxOnly hold what the two hosts spell
        // differently, as host bypass is "#14=On" for the VST3 host but --bypass for the AAX host.
        juce::StringArray common, vst3Only, aaxOnly;
    } cases[] = {
        { "driven sine at the defaults", { "--signal", "sine:1000:-12" }, {}, {} },
        { "mono", { "--signal", "sine:220:-6", "--channels", "1" }, {}, {} },
        { "noise through a worked setting",
          { "--signal",
            "noise:-9",
            "--set",
            "ZEL Drive=30",
            "--set",
            "HPF=120",
            "--set",
            "Limiter Mode=Aggro",
            "--set",
            "Delay (ms)=2.5",
            "--set",
            "Phase Flip=On",
            "--set",
            "Global Mix=70" },
          {},
          {} },
        { "global mix 0", { "--signal", "sine:440:-6", "--set", "Global Mix=0" }, {}, {} },
        { "host bypass", { "--signal", "sine:440:-6" }, { "--set", "#14=On" }, { "--bypass" } },
        { "odd block size", { "--signal", "sine:3000:-3", "--block", "300" }, {}, {} },
    };

    for (const auto& c : cases)
    {
        const juce::TemporaryFile aaxOut (".wav"), vst3Out (".wav");
        // Each host writes its own temporary WAV file, and the output path follows the shared
        // options.
        auto aaxOptions = c.common, vst3Options = c.common;
        aaxOptions.addArray ({ "--seconds", "0.5", "--out", aaxOut.getFile().getFullPathName() });
        aaxOptions.addArray (c.aaxOnly);
        vst3Options.addArray ({ "--seconds", "0.5", "--out", vst3Out.getFile().getFullPathName() });
        vst3Options.addArray (c.vst3Only);

        const auto aaxRun = runAaxHost ("render", aaxOptions);
        const auto vst3Run = runHostOnBundle ("render", vst3Options);
        ASSERT_EQ (aaxRun.exitCode, 0) << c.what << "\n" << aaxRun.output;
        ASSERT_EQ (vst3Run.exitCode, 0) << c.what << "\n" << vst3Run.output;

        const auto aax = readWav (aaxOut.getFile());
        const auto vst3 = readWav (vst3Out.getFile());
        // Channel and sample counts must match and be non-zero first, so the sample loop cannot
        // pass on empty output.
        ASSERT_EQ (aax.getNumChannels(), vst3.getNumChannels()) << c.what;
        ASSERT_EQ (aax.getNumSamples(), vst3.getNumSamples()) << c.what;
        ASSERT_GT (aax.getNumSamples(), 0) << c.what;

        for (int ch = 0; ch < aax.getNumChannels(); ++ch)
            for (int i = 0; i < aax.getNumSamples(); ++i)
                ASSERT_NEAR (aax.getSample (ch, i), vst3.getSample (ch, i), 1.0e-6f) << c.what << ", channel " << ch << ", sample " << i;
    }
}

// The describe command loads, describes and unloads the library twice in one process; each round
// must start from and return to zero live objects.
TEST (AaxHost, LoadsDescribesAndUnloadsTwiceInOneProcess)
{
    const auto run = runAaxHost ("describe");
    ASSERT_EQ (run.exitCode, 0) << run.output;

    // Joining with "|" checks the number and order of rounds in one comparison.
    EXPECT_EQ (linesStartingWith (run, "round ").joinIntoString ("|"), "round 1|round 2") << run.output;
    const auto loads = linesStartingWith (run, "loaded with 0 live objects; started with ");
    ASSERT_EQ (loads.size(), 2) << run.output;

    for (const auto& line : loads)
    {
        // getIntValue reads the leading number after "started with", the references held on the
        // host services once started, which must be positive.
        EXPECT_GT (line.fromFirstOccurrenceOf ("started with ", false, false).getIntValue(), 0) << line;
        EXPECT_TRUE (line.endsWith ("references on the host services; 0 live objects after describing")) << line;
    }

    // Both rounds must end with nothing alive, nothing referenced and the library unloaded.
    EXPECT_EQ (linesStartingWith (run, "shut down: 0 live objects, 0 references on the host services; library unloaded").size(), 2)
        << run.output;
}

TEST (AaxHost, RefusesAMissingOrBrokenLibrary)
{
    // A text file with a shared-object suffix, so loading fails after the file is found.
    const juce::TemporaryFile broken (".so");
    ASSERT_TRUE (broken.getFile().replaceWithText ("not a shared object"));
    const auto brokenPath = broken.getFile().getFullPathName();

    const struct
    {
        juce::String library, message;
    } cases[] = {
        { "/nonexistent/ZEL.so", "zel_aax_host: no AAX library at /nonexistent/ZEL.so" },
        { brokenPath, "zel_aax_host: cannot load " + brokenPath + ": " + brokenPath },
    };

    for (const auto& c : cases)
    {
        // Calls the host directly because each case passes its own library path instead of the
        // built one.
        const auto run = runProgram (ZEL_AAX_HOST_PATH, { "describe", c.library });
        EXPECT_NE (run.exitCode, 0) << run.output;
        // Each case must fail and print its error line exactly once.
        EXPECT_EQ (linesStartingWith (run, c.message).size(), 1) << run.output;
    }
}

// A baseline run with only the settings records the 15 "value" lines; then each way of sending a
// value delivers each out-of-range value, and every printed value and restored value must match
// what the baseline and the case predict.
TEST (AaxHost, KeepsOrLimitsValuesAHostSendsThatAreNotInRange)
{
    const auto& targets = OutOfRangeValues::targets();
    const auto settings = OutOfRangeValues::settings();

    const auto before = runAaxHost ("values", settings);
    ASSERT_EQ (before.exitCode, 0) << before.output;
    const auto kept = linesStartingWith (before, "value ");
    ASSERT_EQ (kept.size(), 15) << before.output;

    struct Case
    {
        const char* sent;
        const char* held; // empty: the value the parameter had
    };
    // Absolute values are clamped into 0 to 1, infinities included, and NaN keeps the old value;
    // 1.5 is held as 1.000000 and -inf as 0.000000.
    const Case absolute[] = { { "nan", "" }, { "inf", "1.000000" }, { "-inf", "0.000000" }, { "1.5", "1.000000" }, { "-0.5", "0.000000" } };
    // Relative changes of 2 and -2 push any start value past an end of the range, so they land on
    // 1 and 0.
    const Case relative[] = { { "nan", "" }, { "2", "1.000000" }, { "-2", "0.000000" } };

    // Set and update take absolute values; relative and update-relative take changes.
    const std::pair<const char*, std::vector<Case>> calls[] = { { "set", { std::begin (absolute), std::end (absolute) } },
                                                                { "update", { std::begin (absolute), std::end (absolute) } },
                                                                { "relative", { std::begin (relative), std::end (relative) } },
                                                                { "update-relative", { std::begin (relative), std::end (relative) } } };

    for (const auto& [via, cases] : calls)
    {
        for (const auto& c : cases)
        {
            const auto run = runAaxHost ("values", OutOfRangeValues::options (via, c.sent));
            ASSERT_EQ (run.exitCode, 0) << run.output;
            const auto values = linesStartingWith (run, "value ");
            const auto restored = linesStartingWith (run, "restored ");
            ASSERT_EQ (values.size(), kept.size()) << run.output;
            ASSERT_EQ (restored.size(), kept.size()) << run.output;

            for (int i = 0; i < kept.size(); ++i)
            {
                // The parameter name is the text between the first and the last double quote of
                // the baseline line.
                const auto name = kept[i].fromFirstOccurrenceOf ("\"", false, false).upToLastOccurrenceOf ("\"", false, false);
                const auto expected =
                    targets.contains (name) && *c.held != 0 ? kept[i].upToLastOccurrenceOf (": ", true, false) + c.held : kept[i];
                EXPECT_EQ (values[i], expected) << via << " " << c.sent;
                // The saved state holds what the parameters hold.
                EXPECT_EQ (restored[i], "restored " + expected.fromFirstOccurrenceOf ("value ", false, false)) << via << " " << c.sent;
            }
        }
    }
}
