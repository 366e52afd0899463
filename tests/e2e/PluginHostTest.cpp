/*
 * End-to-end tests that run the headless host executable on the built bundle and judge it only by
 * the lines it prints and the WAV files it writes. Each test picks one host command, such as info,
 * state, values, render, editor, views or buses, and passes options. It then matches exact printed
 * lines through printed(), or counts or parses them. Saved states come from support helpers and
 * are written to temporary files, which the host reads through --from.
 */
#include "e2e/HostRunner.h"
#include "support/FootswitchProjects.h"
#include "support/MovedProject.h"

#include <gtest/gtest.h>

TEST (PluginHost, ShowsTheBuiltPlugin)
{
    const auto run = runHostOnBundle ("info");
    ASSERT_EQ (run.exitCode, 0) << run.output;

    // Each line must appear exactly as the info command prints it; the failure message names the
    // missing line and shows the whole output.
    for (auto* line : { "name: ZEL", "vendor: Morvane", "version: 1.3.23", "category: Fx|Distortion", "format: VST3" })
        EXPECT_TRUE (run.printed (line)) << line << "\n" << run.output;
}

TEST (PluginHost, AcceptsOnlyMatchingMonoOrStereoLayouts)
{
    const auto run = runHostOnBundle ("info");
    ASSERT_EQ (run.exitCode, 0) << run.output;

    // Only equal layouts of one or two channels are accepted; the LCR case shows that a matched
    // three-channel layout is still refused.
    for (auto* line : { "layout Mono -> Mono: accepted",
                        "layout Stereo -> Stereo: accepted",
                        "layout Mono -> Stereo: refused",
                        "layout Stereo -> Mono: refused",
                        "layout LCR -> LCR: refused" })
        EXPECT_TRUE (run.printed (line)) << line << "\n" << run.output;
}

TEST (PluginHost, ExposesFourteenParametersAndTheHostBypass)
{
    const auto run = runHostOnBundle ("info");
    ASSERT_EQ (run.exitCode, 0) << run.output;
    // The count of 15 takes in both entries named Bypass, #0 and #14, as the test's name counts
    // fourteen parameters plus the host bypass.
    EXPECT_TRUE (run.printed ("parameters: 15")) << run.output;

    // Each line gives the index, the name, the normalised default and that default's text; raw
    // strings keep the quotes without escapes.
    const char* expected[] = {
        R"x(  #0 "Bypass" default 0.000000 "Off")x",
        R"x(  #1 "Input" default 0.500000 "0.00")x",
        R"x(  #2 "Output" default 0.500000 "0.00")x",
        R"x(  #3 "ZEL Drive" default 0.500000 "18.0 dB")x",
        R"x(  #4 "ZEL Frequency" default 0.500000 "1.00 kHz")x",
        R"x(  #5 "ZEL Amount" default 0.500000 "50 %")x",
        R"x(  #6 "Limiter Mode" default 0.000000 "Off")x",
        R"x(  #7 "Channel Mode (ignored in mono)" default 0.000000 "Stereo")x",
        R"x(  #8 "HPF" default 0.000000 "OFF")x",
        R"x(  #9 "LPF" default 1.000000 "OFF")x",
        R"x(  #10 "Filters Placement" default 0.000000 "Pre Pedal")x",
        R"x(  #11 "Phase Flip" default 0.000000 "Off")x",
        R"x(  #12 "Delay (ms)" default 0.000000 "0.00")x",
        R"x(  #13 "Global Mix" default 1.000000 "100.00")x",
        R"x(  #14 "Bypass" default 0.000000 "Off")x",
    };

    for (auto* line : expected)
        EXPECT_TRUE (run.printed (line)) << line << "\n" << run.output;
}

TEST (PluginHost, StateComesBackEqualInAFreshInstance)
{
    // Four parameters moved off their defaults, set by value text or by choice name, so a round
    // trip that dropped any of them would not compare equal.
    const auto run =
        runHostOnBundle ("state",
                         { "--set", "ZEL Drive=30", "--set", "HPF=120", "--set", "Limiter Mode=Aggro", "--set", "Delay (ms)=2.5" });
    EXPECT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.printed ("state round trip: equal")) << run.output;
}

// A project reopened: the host restores the state into a fresh instance and
// makes the editor through the plug-in's view, as hosts do at load, perhaps
// without showing it; saved again, nothing has moved.
TEST (PluginHost, ReopenedProjectKeepsEveryValueWhenTheEditorIsMadeAndDropped)
{
    const juce::TemporaryFile project (".state");
    const auto state = movedProjectState();
    // Every later run reads this file, so an empty state or a failed write stops the test here.
    ASSERT_TRUE (! state.isEmpty() && project.getFile().replaceWithData (state.getData(), state.getSize()));

    // Three ways of making the editor; after each, no parameter may have been written and no
    // gesture may be left open.
    for (const juce::String how : { "made", "twice", "shown" })
    {
        const auto run = runHostOnBundle ("state", { "--from", project.getFile().getFullPathName(), "--editor", how });
        EXPECT_EQ (run.exitCode, 0) << how << "\n" << run.output;
        EXPECT_TRUE (run.printed ("editor " + how + ": parameters written: none; gestures open: none")) << run.output;
        // The slot summary of the first save and of the save made after restoring must both be the
        // same.
        EXPECT_TRUE (run.printed ("slots saved: live A, A unchanged, B unchanged, bypass on; saved again: live A, A unchanged, B "
                                  "unchanged, bypass on"))
            << run.output;
        EXPECT_TRUE (run.printed ("state round trip: equal")) << run.output;
    }
}

// A reopened project has the footswitch as it was saved, whatever the
// restoring instance had; a state that holds none, as an earlier version's,
// keeps the live one. What the first instance saves shows what it held.
TEST (PluginHost, FootswitchComesBackAsSaved)
{
    const juce::TemporaryFile earlier (".state"), pasted (".state");
    const auto earlierState = FootswitchProjects::savedByAnEarlierVersion();
    const auto pastedState = FootswitchProjects::savedAfterPastesAndASwitch();
    ASSERT_TRUE (! earlierState.isEmpty() && earlier.getFile().replaceWithData (earlierState.getData(), earlierState.getSize()));
    ASSERT_TRUE (! pastedState.isEmpty() && pasted.getFile().replaceWithData (pastedState.getData(), pastedState.getSize()));

    // Options before --before-restore set up the instance that saves. --before-restore sets the
    // instance that restores. For example, the second case saves with the footswitch off and
    // restores into an instance where it is on, yet both saves must show bypass off.
    const struct
    {
        const char* what;
        juce::StringArray options;
        const char* slots;
    } cases[] = {
        { "on, into a fresh instance", { "--set", "#0=On", "--set", "ZEL Amount=20 %" }, "live A, A changed, B unchanged, bypass on" },
        { "off, into an instance where it is on",
          { "--set", "ZEL Amount=20 %", "--before-restore", "#0=On" },
          "live A, A changed, B unchanged, bypass off" },
        { "an earlier version's, into an instance where it is on",
          { "--from", earlier.getFile().getFullPathName(), "--before-restore", "#0=On" },
          "live A, A changed, B unchanged, bypass on" },
        { "slots pasted and switched while on",
          { "--from", pasted.getFile().getFullPathName() },
          "live B, A unchanged, B unchanged, bypass on" },
    };

    // Each case runs the state command and must print the same slot summary twice and an equal
    // round trip.
    for (const auto& c : cases)
    {
        const auto run = runHostOnBundle ("state", c.options);
        EXPECT_EQ (run.exitCode, 0) << c.what << "\n" << run.output;
        EXPECT_TRUE (run.printed (juce::String ("slots saved: ") + c.slots + "; saved again: " + c.slots)) << c.what << "\n" << run.output;
        EXPECT_TRUE (run.printed ("state round trip: equal")) << c.what << "\n" << run.output;
    }

    // As a host sends it: the value the footswitch held comes back.
    const auto run = runHostOnBundle ("values", { "--value", "#0=1", "--value", "ZEL Drive=0.9" });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    const auto lines = juce::StringArray::fromLines (run.output);
    // The footswitch's value is checked on the very first output line, not just anywhere in the
    // output.
    EXPECT_EQ (lines[0], "restored \"Bypass\": 1.000000") << run.output;
    EXPECT_TRUE (run.printed ("restored \"ZEL Drive\": 0.900000")) << run.output;
}

TEST (PluginHost, RefusesAMissingOrBrokenBundle)
{
    // A bundle folder whose binary is plain text, so the host reaches its not-loadable message
    // rather than the missing-bundle one.
    const juce::TemporaryFile broken ("broken.vst3");
    const auto binary = broken.getFile().getChildFile ("Contents/x86_64-linux/broken.so");
    ASSERT_TRUE (binary.getParentDirectory().createDirectory());
    ASSERT_TRUE (binary.replaceWithText ("not a shared object"));

    const struct
    {
        juce::String bundle, message;
    } cases[] = {
        { "/nonexistent/ZEL.vst3", "zel_host: no plug-in bundle at /nonexistent/ZEL.vst3" },
        { broken.getFile().getFullPathName(), "zel_host: no loadable VST3 plug-in in " + broken.getFile().getFullPathName() },
    };

    for (const auto& c : cases)
    {
        const auto run = runHost ({ "info", c.bundle });
        // Both cases must fail with a nonzero exit and print the message that names the bundle
        // path.
        EXPECT_NE (run.exitCode, 0) << run.output;
        EXPECT_TRUE (run.printed (c.message)) << run.output;
    }

    // The bundle made here is a folder with contents, so it is removed recursively.
    broken.getFile().deleteRecursively();
}

TEST (PluginHost, RendersASineWithFullDryMixUnchanged)
{
    const juce::TemporaryFile out (".wav");
    // Global Mix=0 makes the output the dry input, so each sample must equal the generated sine;
    // -6 dB is a gain of about 0.501.
    const auto run = runHostOnBundle (
        "render",
        { "--out", out.getFile().getFullPathName(), "--signal", "sine:440:-6", "--seconds", "1", "--set", "Global Mix=0" });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto output = readWav (out.getFile());
    ASSERT_EQ (output.getNumChannels(), 2);
    // One second of signal must give 48000 samples, the rate the sine formula below also uses.
    ASSERT_EQ (output.getNumSamples(), 48000);

    const auto gain = juce::Decibels::decibelsToGain (-6.0f);
    // Every 97th sample of both channels is compared, spread across the whole second.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < output.getNumSamples(); i += 97)
            ASSERT_NEAR (output.getSample (ch, i), gain * std::sin (juce::MathConstants<double>::twoPi * 440.0 * i / 48000.0), 1.0e-6)
                << "channel " << ch << " sample " << i;
}

TEST (PluginHost, DrivesASineAtDefaultSettings)
{
    const juce::TemporaryFile out (".wav");
    const auto run =
        runHostOnBundle ("render", { "--out", out.getFile().getFullPathName(), "--signal", "sine:1000:-12", "--seconds", "1" });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto output = readWav (out.getFile());
    ASSERT_EQ (output.getNumSamples(), 48000);

    // After the filters settle, the drive must raise the level and add
    // harmonics: what is left once the 1 kHz fundamental is taken out.
    const int start = 4800, length = 43200; // a whole number of periods
    const auto inputPeak = juce::Decibels::decibelsToGain (-12.0f);

    for (int ch = 0; ch < output.getNumChannels(); ++ch)
    {
        double inPhase = 0.0, quadrature = 0.0, energy = 0.0;

        for (int i = start; i < start + length; ++i)
        {
            const auto phase = juce::MathConstants<double>::twoPi * 1000.0 * i / 48000.0;
            const double sample = output.getSample (ch, i);
            ASSERT_TRUE (std::isfinite (sample));
            inPhase += sample * std::sin (phase);
            quadrature += sample * std::cos (phase);
            energy += sample * sample;
        }

        // For a sine of amplitude A, the two sums have a combined magnitude of A·length/2, so this
        // gives A²/2, its mean power. For example, A = 0.5 gives a magnitude of 10800 and a power
        // of 0.125.
        const auto fundamentalPower = 2.0 * (inPhase * inPhase + quadrature * quadrature) / ((double) length * length);
        const auto totalPower = energy / length;
        // The RMS of everything but the fundamental, as a fraction of the total RMS; jmax keeps a
        // rounding error from taking the root of a negative number.
        const auto harmonicShare = std::sqrt (juce::jmax (0.0, totalPower - fundamentalPower) / totalPower);

        // sqrt(2·power) gives back the fundamental's amplitude, which must exceed 1.5 times the
        // input peak of about 0.251, so about 0.377.
        EXPECT_GT (std::sqrt (2.0 * fundamentalPower), inputPeak * 1.5) << "channel " << ch;
        EXPECT_GT (harmonicShare, 0.05) << "channel " << ch;
    }
}

TEST (PluginHost, OpensTheEditorTwiceWhileAudioRuns)
{
    const auto run = runHostOnBundle ("editor");
    ASSERT_EQ (run.exitCode, 0) << run.output;

    // The editor command opens and closes the editor twice; each opening must report the fixed
    // size and not be resizable, and each must be closed.
    int opened = 0, fixed = 0, closed = 0;

    for (const auto& line : juce::StringArray::fromLines (run.output))
    {
        opened += line == "editor: 512 x 528" ? 1 : 0;
        fixed += line == "editor: not resizable" ? 1 : 0;
        closed += line == "editor: closed" ? 1 : 0;
    }

    EXPECT_EQ (opened, 2) << run.output;
    EXPECT_EQ (fixed, 2) << run.output;
    EXPECT_EQ (closed, 2) << run.output;
    EXPECT_TRUE (run.output.contains ("editor: audio processed while open")) << run.output;
}

TEST (PluginHost, KeepsOrLimitsValuesAHostSendsThatAreNotInRange)
{
    const auto& targets = OutOfRangeValues::targets();
    const auto settings = OutOfRangeValues::settings();

    const auto before = runHostOnBundle ("values", settings);
    ASSERT_EQ (before.exitCode, 0) << before.output;
    // trim drops the trailing newline, so fromLines gives one line per parameter, and there must
    // be 15 of them.
    const auto kept = juce::StringArray::fromLines (before.output.trim());
    ASSERT_EQ (kept.size(), 15) << before.output;

    const struct
    {
        const char* sent;
        const char* held; // empty: the value the parameter had
    } cases[] = { { "nan", "" }, { "inf", "1.000000" }, { "-inf", "0.000000" }, { "1.5", "1.000000" }, { "-0.5", "0.000000" } };

    // Every sent value is tried both through the processing queue and through the controller.
    for (auto* via : { "queue", "controller" })
    {
        for (const auto& c : cases)
        {
            const auto run = runHostOnBundle ("values", OutOfRangeValues::options (via, c.sent));
            ASSERT_EQ (run.exitCode, 0) << run.output;
            const auto lines = juce::StringArray::fromLines (run.output.trim());
            // Every run must print the same number of lines as the run without sent values, so the
            // lines can be compared index by index.
            ASSERT_EQ (lines.size(), kept.size()) << run.output;

            for (int i = 0; i < lines.size(); ++i)
            {
                // The parameter's name is the text between the first and last quote marks of a
                // line.
                const auto isTarget =
                    targets.contains (lines[i].fromFirstOccurrenceOf ("\"", false, false).upToLastOccurrenceOf ("\"", false, false));
                // For a target with a held value, the kept line up to and including its last ": "
                // is reused with the held number appended. A line such as `restored "LPF": x` is
                // expected as `restored "LPF": 1.000000` when inf is sent. Every other line must
                // be unchanged.
                const auto expected = isTarget && *c.held != 0 ? kept[i].upToLastOccurrenceOf (": ", true, false) + c.held : kept[i];
                EXPECT_EQ (lines[i], expected) << via << " " << c.sent;
            }
        }
    }
}

// Two instances' windows at once, one removed; the other stays served. Its
// window hidden while a knob is held (the view kept, as Ardour does) and the
// button released elsewhere, then closed while the knob is held again: no
// gesture stays open, the pointer over the shown window with no button writes
// nothing, and the first click after the hidden drag is a click. The host
// moves the display's pointer, so this runs on a display of its own.
TEST (PluginHostInWindow, KeepsServingTheOtherEditorAndEndsTheDragsOfItsHiddenAndRemovedView)
{
    for (const juce::String removed : { "first", "second" })
    {
        // Each run removes one of the two views and checks that the other one keeps working.
        const juce::String kept = removed == "first" ? "second" : "first";
        const auto run = runHostOnBundle ("views", { "--remove", removed });
        EXPECT_EQ (run.exitCode, 0) << run.output;

        const auto removedLine = "views: " + removed + " view removed, ";
        // handlersLeft stays -1 unless the removal line is printed; the number after the prefix
        // must be above zero.
        int handlersLeft = -1;

        for (const auto& line : juce::StringArray::fromLines (run.output))
            if (line.startsWith (removedLine))
                handlersLeft = line.substring (removedLine.length()).getIntValue();

        EXPECT_GT (handlersLeft, 0) << run.output;
        EXPECT_TRUE (run.output.contains ("views: " + kept + " view answered a click on +")) << run.output;
        // Removing a view must neither write a value nor leave a gesture open.
        EXPECT_TRUE (run.printed ("views: values written 0, gestures open none")) << run.output;
        EXPECT_TRUE (run.printed ("views: " + kept + " view hidden mid-drag, button released elsewhere, gestures open none")) << run.output;
        EXPECT_TRUE (run.printed ("views: pointer moved over the Drive knob with no button held, then a click on +: values written 0, "
                                  "gestures open none"))
            << run.output;
        EXPECT_TRUE (run.output.contains ("views: first click after the hidden drag answered on +")) << run.output;
        EXPECT_TRUE (run.printed ("views: " + kept + " view removed mid-drag, gestures open none")) << run.output;
    }
}

// A host that asks for one arrangement after another and then processes with the channels it
// first agreed to, whatever the plug-in answered, as Ardour does for a mono track with strict I/O
// (stereo, then stereo in and mono out; mono in and stereo out where its pins were set by hand).
// The plug-in keeps the layout it had, and the host's blocks go through the pedal as a plug-in
// asked for that layout alone makes them.
TEST (PluginHost, ProcessesTheHostsChannelsAfterARefusedArrangement)
{
    // Each case lists the arrangements asked for in order, the answer expected for each and the
    // layout the plug-in must keep. The last two ask only once, as baselines for the refused ones.
    const struct
    {
        juce::StringArray options, answers;
        juce::String kept;
    } cases[] = {
        { { "--ask", "stereo:stereo", "--ask", "stereo:mono" },
          { "asked stereo -> stereo: accepted", "asked stereo -> mono: refused" },
          "stereo -> stereo" },
        { { "--ask", "stereo:stereo", "--ask", "mono:stereo" },
          { "asked stereo -> stereo: accepted", "asked mono -> stereo: refused" },
          "stereo -> stereo" },
        { { "--ask", "mono:mono", "--ask", "stereo:mono", "--process", "1:1" },
          { "asked mono -> mono: accepted", "asked stereo -> mono: refused" },
          "mono -> mono" },
        { { "--ask", "stereo:stereo" }, { "asked stereo -> stereo: accepted" }, "stereo -> stereo" },
        { { "--ask", "mono:mono", "--process", "1:1" }, { "asked mono -> mono: accepted" }, "mono -> mono" },
    };

    for (const auto& c : cases)
    {
        auto options = c.options;
        // Every case processes half a second of a -12 dBFS sine at 220 Hz.
        options.addArray ({ "--signal", "sine:220:-12", "--seconds", "0.5" });
        const auto run = runHostOnBundle ("buses", options);
        const auto context = c.options.joinIntoString (" ") + "\n" + run.output;
        ASSERT_EQ (run.exitCode, 0) << context;

        for (const auto& answer : c.answers)
            EXPECT_TRUE (run.printed (answer)) << answer << "\n" << context;

        EXPECT_TRUE (run.printed ("plug-in keeps: " + c.kept)) << context;
        // A difference of zero to nine decimals means channel 1 matches a fresh instance that was
        // asked for the kept layout alone.
        EXPECT_TRUE (run.printed ("output channel 1 against a fresh " + c.kept + " instance: largest difference 0.000000000")) << context;

        // The peak is the text between "output channel 1: peak " and the next space. If that line
        // is missing, getFloatValue gives 0 and the check below fails. 0.4 is well above the
        // input's peak of about 0.251.
        const auto peakText =
            run.output.fromFirstOccurrenceOf ("output channel 1: peak ", false, false).upToFirstOccurrenceOf (" ", false, false);
        EXPECT_GT (peakText.getFloatValue(), 0.4f) << "driven at the default settings\n" << context;
    }
}
