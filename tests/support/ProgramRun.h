#pragma once

#include <juce_core/juce_core.h>

/** A program run to its end: what it printed, and how it ended. A program
    that a signal ended (a crash among them) never counts as one that exited
    with 0, which the framework's child process reports for both. */
struct ProgramRun
{
    /** The status it exited with; -1 when it did not exit by itself. */
    int exitCode = -1;
    /** The signal that ended it; 0 when it exited by itself. */
    int signal = 0;
    /** Standard output and standard error, in the order it wrote them. */
    juce::String output;

    bool printed (const juce::String& line) const { return juce::StringArray::fromLines (output).contains (line); }

    /** "exit 3", or "killed by signal 11 (Segmentation fault)". */
    juce::String ending() const;
};

/** Runs a program with the given arguments, in this process's environment,
    until it ends and has closed its output. */
ProgramRun runProgram (const juce::StringArray& commandLine);
