#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// JUCE is started once for the whole run; message-thread work in tests is
// driven by direct calls or by running the dispatch loop for a bounded time.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
