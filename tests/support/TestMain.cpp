#include "support/ScopedTempHome.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// JUCE is started once for the whole run; message-thread work in tests is
// driven by direct calls or by running the dispatch loop for a bounded time.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // Every processor writes its preset folders below HOME; the run keeps
    // them in a folder of its own and removes it at exit.
    const ScopedTempHome home;
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
