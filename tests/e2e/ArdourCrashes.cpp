/*
 * Decides from a run's printed crash trace whether a fatal signal was the tool's own crash or the
 * plug-in's. It then reruns a command line, with the crash-trace library preloaded through env,
 * until a run ends any other way or the attempts run out. prepare() resets what an earlier attempt
 * left behind before each run.
 */
#include "ArdourCrashes.h"

namespace ArdourCrashes
{
bool isArdoursOwn (const ProgramRun& run, const juce::String& pluginLibrary)
{
    if (run.signal == 0)
        return false;

    bool inTrace = false, traceEnded = false;

    for (const auto& line : juce::StringArray::fromLines (run.output))
    {
        if (line == "crash trace begins")
        {
            inTrace = true;
        }
        else if (line == "crash trace ends")
        {
            // Only an end marker that follows a begin marker counts, so a lone end line leaves
            // traceEnded false and the crash is not retried.
            traceEnded = traceEnded || inTrace;
            inTrace = false;
        }
        else if (inTrace && line.contains ("/" + pluginLibrary + "("))
        {
            return false;
        }
    }

    return traceEnded;
}

ProgramRun runAgainAfterArdoursCrashes (const juce::StringArray& commandLine,
                                        const juce::String& pluginLibrary,
                                        int maxAttempts,
                                        const std::function<void()>& prepare,
                                        juce::String& log)
{
    juce::StringArray withTrace { "/usr/bin/env", juce::String ("LD_PRELOAD=") + ZEL_CRASH_TRACE_PATH };
    withTrace.addArray (commandLine);

    for (int attempt = 1;; ++attempt)
    {
        prepare();
        auto run = runProgram (withTrace);

        // The attempt count is checked first, so the last allowed run is returned as it is even
        // when it was Ardour's own crash.
        if (attempt == maxAttempts || ! isArdoursOwn (run, pluginLibrary))
            return run;

        log << "attempt " << attempt << " of " << maxAttempts << ": " << run.ending() << ", with no frame of " << pluginLibrary
            << " on the crashed thread's stack: Ardour's own crash, run again. It printed:\n"
            << run.output << "\n";
    }
}
} // namespace ArdourCrashes
