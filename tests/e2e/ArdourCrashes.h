#pragma once

#include "support/ProgramRun.h"

#include <functional>

/** Ardour 7.3's session tool corrupts its own heap at times while it exports,
    with or without any plug-in in the session, and dies of it. A step that
    dies so is run again; one that the plug-in crashed is not. Which it was is
    read off the crash trace that the crash-trace library (ZEL_CRASH_TRACE_PATH),
    loaded into the tool, writes when a fatal signal ends it. */
namespace ArdourCrashes
{
/** Whether the run died by a signal and wrote a whole crash trace that holds
    no frame of the plug-in's library (a file name such as "ZEL.so"). */
bool isArdoursOwn (const ProgramRun& run, const juce::String& pluginLibrary);

/** Runs the command line with the crash-trace library loaded, at most
    maxAttempts times: again only after Ardour's own crash, with prepare()
    called before every attempt. What each attempt that crashed printed, and
    why it ran again, is added to the log; the last run is returned. */
ProgramRun runAgainAfterArdoursCrashes (const juce::StringArray& commandLine,
                                        const juce::String& pluginLibrary,
                                        int maxAttempts,
                                        const std::function<void()>& prepare,
                                        juce::String& log);
} // namespace ArdourCrashes
