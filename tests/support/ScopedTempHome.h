#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

/** Points HOME at a fresh temporary folder for one test, so nothing touches
    the real user folders, and restores it afterwards. */
class ScopedTempHome
{
public:
    ScopedTempHome() : previous (juce::SystemStats::getEnvironmentVariable ("HOME", {})), folder (juce::File::createTempFile ("zel-home"))
    {
        folder.createDirectory();
        ::setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~ScopedTempHome()
    {
        ::setenv ("HOME", previous.toRawUTF8(), 1);
        folder.deleteRecursively();
    }

    const juce::File& getFolder() const { return folder; }

private:
    juce::String previous;
    juce::File folder;
};
