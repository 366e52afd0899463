#include "ArdourCrashes.h"

#include <gtest/gtest.h>

// Steps of Ardour's session tool run again after Ardour's own crashes, and only
// after those; shell commands stand in for the tool.
namespace
{
struct Attempts
{
    juce::TemporaryFile folder;
    int prepared = 0;
    juce::String log;

    Attempts() { folder.getFile().createDirectory(); }

    ProgramRun run (const juce::String& shellCommand, int maxAttempts)
    {
        return ArdourCrashes::runAgainAfterArdoursCrashes (
            { "/bin/sh", "-c", "cd '" + folder.getFile().getFullPathName() + "' && " + shellCommand },
            "ZEL.so",
            maxAttempts,
            [this] { ++prepared; },
            log);
    }
};

// Crashes with SIGABRT in its first two runs, then succeeds.
const char* const crashesTwiceThenExports = "n=$(cat count 2>/dev/null || echo 0); echo $((n + 1)) > count; "
                                            "if [ $n -ge 2 ]; then echo exported; exit 0; fi; kill -ABRT $$";
} // namespace

TEST (ArdourCrashes, ACrashWithNoFrameOfThePlugInRunsAgain)
{
    Attempts attempts;
    const auto run = attempts.run (crashesTwiceThenExports, 5);

    EXPECT_EQ (run.exitCode, 0) << run.ending();
    EXPECT_TRUE (run.printed ("exported"));
    EXPECT_EQ (attempts.prepared, 3);
    EXPECT_TRUE (attempts.log.contains ("attempt 1 of 5: killed by signal 6")) << attempts.log;
    EXPECT_TRUE (attempts.log.contains ("attempt 2 of 5: killed by signal 6")) << attempts.log;
    EXPECT_TRUE (attempts.log.contains ("crash trace ends")) << attempts.log;
}

TEST (ArdourCrashes, AStepThatCrashesEveryTimeStillFails)
{
    Attempts attempts;
    const auto run = attempts.run ("kill -SEGV $$", 3);

    EXPECT_EQ (run.signal, SIGSEGV);
    EXPECT_EQ (run.exitCode, -1);
    EXPECT_TRUE (run.output.contains ("crash trace begins")) << run.output;
    EXPECT_EQ (attempts.prepared, 3);
}

// Only a crash with a whole trace and no frame of the plug-in's library is Ardour's own.
TEST (ArdourCrashes, NothingElseRunsAgain)
{
    const struct
    {
        const char* what;
        const char* command;
    } cases[] = {
        { "an exit with a failure", "echo failed: no session; exit 1" },
        { "a crash through the plug-in",
          "printf 'crash trace begins\\n/home/u/.vst3/ZEL.vst3/Contents/x86_64-linux/ZEL.so(+0x1c2d)[0x7f0]\\ncrash trace ends\\n' "
          ">&2; "
          "kill -SEGV $$" },
        { "a death with no trace", "kill -KILL $$" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Attempts attempts;
        const auto run = attempts.run (c.command, 5);
        EXPECT_NE (run.exitCode, 0) << run.ending();
        EXPECT_EQ (attempts.prepared, 1);
        EXPECT_EQ (attempts.log, juce::String());
    }
}
