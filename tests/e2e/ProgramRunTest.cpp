/*
 * Checks that runProgram tells a normal exit, reported through exitCode with signal 0, from a
 * death by signal, reported through signal with exitCode -1, and that ending() gives matching
 * text. Each case also expects stdout and stderr gathered into output in the order written. A path
 * that cannot be run must give a nonzero exit code and no signal.
 */
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <csignal>

// A program that a signal ends never reads as one that exited with 0.
TEST (ProgramRun, TellsAnExitFromADeathBySignal)
{
    const struct
    {
        const char* command;
        // A case that ends by signal expects exitCode -1, and a case that exits normally expects
        // signal 0, so the two outcomes can never be read as the same.
        int exitCode, signal;
        const char* ending;
    } cases[] = {
        { "echo out; echo err >&2; exit 0", 0, 0, "exit 0" },
        { "echo out; echo err >&2; exit 3", 3, 0, "exit 3" },
        { "echo out; echo err >&2; kill -SEGV $$", -1, SIGSEGV, "killed by signal 11 (Segmentation fault)" },
        { "echo out; echo err >&2; kill -ABRT $$", -1, SIGABRT, "killed by signal 6 (Aborted)" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.command);
        // kill -SIGNAL $$ sends the signal to the shell itself, so the shell dies after both
        // echoes have written their lines.
        const auto run = runProgram ({ "/bin/sh", "-c", c.command });
        EXPECT_EQ (run.exitCode, c.exitCode);
        EXPECT_EQ (run.signal, c.signal);
        EXPECT_EQ (run.ending(), c.ending);
        EXPECT_EQ (run.output, "out\nerr\n");
    }

    const auto missing = runProgram ({ "/no/such/program" });
    EXPECT_NE (missing.exitCode, 0);
    EXPECT_EQ (missing.signal, 0);
}
