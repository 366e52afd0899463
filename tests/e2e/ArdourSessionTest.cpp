#include "ArdourCrashes.h"
#include "WavOutput.h"
#include "e2e/HostRunner.h"
#include "support/ScopedTempHome.h"

#include <gtest/gtest.h>

#include <iostream>

// ZEL in Ardour itself, run headless by its Lua session tool on the Dummy backend.
namespace
{
const juce::File ardourLua ("/usr/bin/ardour7-lua");
const juce::File ardourLibraries ("/usr/lib/ardour7");
const juce::File fixtures (ZEL_ARDOUR_FIXTURES);

/** A user's Ardour set up in a temporary home: ZEL installed in ~/.vst3 and scanned, with the
    tests' signal script and export preset where Ardour looks for its own. */
class ArdourHome
{
public:
    juce::String setUp()
    {
        const auto bundle = home.getFolder().getChildFile (".vst3/ZEL.vst3");

        if (! juce::File (ZEL_VST3_BUNDLE).copyDirectoryTo (bundle))
            return "cannot install the bundle";

        // Ardour takes a scan from its cache only while the bundle is older than the cache.
        const juce::Time longAgo (2020, 0, 1, 0, 0);
        bundle.setLastModificationTime (longAgo);
        for (const auto& entry : juce::RangedDirectoryIterator (bundle, true, "*", juce::File::findFilesAndDirectories))
            entry.getFile().setLastModificationTime (longAgo);

        const auto scan = runProgram ("/usr/bin/env",
                                      { "LD_LIBRARY_PATH=" + ardourLibraries.getFullPathName(),
                                        ardourLibraries.getChildFile ("ardour-vst3-scanner").getFullPathName(),
                                        bundle.getFullPathName() });
        if (scan.exitCode != 0)
            return "the scan failed:\n" + scan.output;

        const auto config = home.getFolder().getChildFile (".config/ardour7");

        if (! config.getChildFile ("scripts").createDirectory() || ! config.getChildFile ("export").createDirectory() ||
            ! fixtures.getChildFile ("zel_test_signal.lua").copyFileTo (config.getChildFile ("scripts/zel_test_signal.lua")) ||
            ! fixtures.getChildFile ("zel-float-wav.preset").copyFileTo (config.getChildFile ("export/zel-float-wav.preset")))
            return "cannot install the signal script or the export preset";

        return {};
    }

    juce::File folder (const juce::String& name) const { return home.getFolder().getChildFile (name); }

    /** Runs the session script and reads the one WAV file it exported into a folder of its own;
        empty when it exported none. A run that Ardour's own crash ended is made again from the
        start, a few times at most. */
    juce::AudioBuffer<float> exportOf (const juce::StringArray& arguments, const juce::File& exportFolder, juce::String& output) const
    {
        juce::StringArray commandLine { ardourLua.getFullPathName(), fixtures.getChildFile ("session.lua").getFullPathName() };
        commandLine.addArray (arguments);
        commandLine.add (exportFolder.getFullPathName());

        const auto startAfresh = [&]
        {
            exportFolder.deleteRecursively();

            if (arguments[0] == "make")
                juce::File (arguments[1]).deleteRecursively();
        };

        juce::String crashes;
        const auto run = ArdourCrashes::runAgainAfterArdoursCrashes (commandLine, "ZEL.so", 5, startAfresh, crashes);

        // In the test's output whatever its verdict: how often Ardour crashed by itself.
        if (crashes.isNotEmpty())
            std::cout << "Ardour crashed by itself in " << commandLine.joinIntoString (" ") << "\n" << crashes << std::flush;

        output = commandLine.joinIntoString (" ") + " (" + run.ending() + "):\n" + run.output;
        const auto files = exportFolder.findChildFiles (juce::File::findFiles, false, "*.wav");
        return run.exitCode == 0 && files.size() == 1 ? readWav (files.getFirst()) : juce::AudioBuffer<float>();
    }

private:
    ScopedTempHome home;
};

float largestDifference (const juce::AudioBuffer<float>& a, int channelOfA, const juce::AudioBuffer<float>& b, int channelOfB)
{
    if (a.getNumSamples() != b.getNumSamples())
        return std::numeric_limits<float>::infinity();

    float largest = 0.0f;
    for (int i = 0; i < a.getNumSamples(); ++i)
        largest = juce::jmax (largest, std::abs (a.getSample (channelOfA, i) - b.getSample (channelOfB, i)));
    return largest;
}

/** What ZEL makes of the first channels of a signal in the headless host, as a mono or a stereo
    plug-in. */
juce::AudioBuffer<float> renderedByTheHost (const juce::AudioBuffer<float>& signal, int channels, const juce::File& folder)
{
    const auto in = folder.getChildFile ("in.wav"), out = folder.getChildFile ("out.wav");
    if (! folder.createDirectory())
        return {};

    juce::AudioBuffer<float> input (channels, signal.getNumSamples());
    for (int channel = 0; channel < channels; ++channel)
        input.copyFrom (channel, 0, signal, channel, 0, signal.getNumSamples());

    if (! WavOutput::write (in, input, 48000.0))
        return {};

    const auto run = runHostOnBundle ("render", { "--in", in.getFullPathName(), "--out", out.getFullPathName() });
    return run.exitCode == 0 ? readWav (out) : juce::AudioBuffer<float>();
}
} // namespace

/** Ardour set up in a temporary home, and the test signal as a mono track exports it without the
    plug-in: both master channels carry it. */
class ArdourSession : public testing::Test
{
protected:
    void SetUp() override
    {
        if (! ardourLua.existsAsFile())
            GTEST_SKIP() << "Ardour 7 is not installed (apt-get install ardour)";

        ASSERT_EQ (ardour.setUp(), juce::String());
        dry = exportOf ({ "make", folder ("dry"), "mono", "strict", "dry" }, "dry-export");
        ASSERT_EQ (dry.getNumChannels(), 2) << output;
        ASSERT_NEAR (dry.getMagnitude (0, 0, dry.getNumSamples()), 0.2512f, 0.001f) << "the test signal, -12 dBFS\n" << output;
    }

    juce::String folder (const juce::String& name) const { return ardour.folder (name).getFullPathName(); }

    juce::AudioBuffer<float> exportOf (const juce::StringArray& arguments, const juce::String& exportFolder)
    {
        return ardour.exportOf (arguments, ardour.folder (exportFolder), output);
    }

    ArdourHome ardour;
    juce::AudioBuffer<float> dry;
    juce::String output;
};

// A mono track with strict I/O, Ardour's default for new tracks: Ardour asks ZEL for stereo, then
// for stereo in and mono out, and processes two channels in and out whatever the answer.
TEST_F (ArdourSession, MonoTrackWithStrictIoSoundsThroughThePedal)
{
    const auto strict = exportOf ({ "make", folder ("strict"), "mono", "strict", "zel" }, "strict-export");
    ASSERT_EQ (strict.getNumChannels(), 2) << output;
    EXPECT_TRUE (juce::StringArray::fromLines (output).contains ("strict I/O true")) << output;

    // Both master channels carry the track's one channel: the signal through the pedal, as ZEL
    // itself makes it of the same input.
    const auto expected = renderedByTheHost (dry, 1, ardour.folder ("mono-host"));
    ASSERT_EQ (expected.getNumSamples(), dry.getNumSamples());
    EXPECT_GT (expected.getMagnitude (0, 0, expected.getNumSamples()), 0.4f) << "driven at the default settings";

    for (int channel = 0; channel < 2; ++channel)
        EXPECT_LE (largestDifference (strict, channel, expected, 0), 1.0e-6f) << "master channel " << channel + 1 << "\n" << output;

    // Saved, closed and reopened: Ardour negotiates the buses again and restores ZEL's state.
    const auto reopened = exportOf ({ "reopen", folder ("strict") }, "reopened-export");
    ASSERT_EQ (reopened.getNumChannels(), 2) << output;
    EXPECT_LE (largestDifference (reopened, 0, expected, 0), 1.0e-6f) << output;

    // The same track without strict I/O sounds the same.
    const auto loose = exportOf ({ "make", folder ("loose"), "mono", "loose", "zel" }, "loose-export");
    ASSERT_EQ (loose.getNumChannels(), 2) << output;
    EXPECT_LE (largestDifference (loose, 0, strict, 0), 1.0e-6f) << output;
}

// The footswitch pressed in Ardour passes the track's signal untouched; the
// project saved and reopened keeps it pressed.
TEST_F (ArdourSession, ReopenedProjectKeepsThePedalBypassed)
{
    const auto bypassed = exportOf ({ "make", folder ("bypassed"), "mono", "strict", "zel-bypassed" }, "bypassed-export");
    ASSERT_EQ (bypassed.getNumChannels(), 2) << output;
    EXPECT_TRUE (juce::StringArray::fromLines (output).contains ("footswitch pressed")) << output;
    EXPECT_LE (largestDifference (bypassed, 0, dry, 0), 1.0e-6f) << output;

    const auto reopened = exportOf ({ "reopen", folder ("bypassed") }, "reopened-export");
    ASSERT_EQ (reopened.getNumChannels(), 2) << output;
    EXPECT_LE (largestDifference (reopened, 0, dry, 0), 1.0e-6f) << "the pedal came back engaged\n" << output;
}

TEST_F (ArdourSession, StereoTrackSoundsThroughThePedalInStereo)
{
    const auto stereo = exportOf ({ "make", folder ("stereo"), "stereo", "strict", "zel" }, "stereo-export");
    ASSERT_EQ (stereo.getNumChannels(), 2) << output;

    const auto expected = renderedByTheHost (dry, 2, ardour.folder ("stereo-host"));
    ASSERT_EQ (expected.getNumChannels(), 2);

    for (int channel = 0; channel < 2; ++channel)
        EXPECT_LE (largestDifference (stereo, channel, expected, channel), 1.0e-6f) << "channel " << channel + 1 << "\n" << output;
}
