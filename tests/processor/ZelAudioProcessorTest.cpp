/*
 * Unit tests for the processor's fixed description, its bus layout check, and how its change
 * notifications are queued and delivered. The notification tests first drain posted messages with
 * deliverPostedMessages, so anything queued during construction is not counted. They then call
 * notifyStateChanged and drain again, counting callbacks on a ChangeCounter. Several notifications
 * before one drain arrive as a single callback. A notification still waiting when releaseResources
 * runs, or when the processor is destroyed, is never delivered.
 */
#include "processor/ZelAudioProcessor.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// Listener that only counts callbacks, so a test can tell how many change messages reached
// listeners after a drain.
struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

using Layout = juce::AudioProcessor::BusesLayout;

// Builds a layout with exactly one main input and one main output bus, the shape the cases below
// pass to checkBusesLayoutSupported.
Layout layoutOf (juce::AudioChannelSet in, juce::AudioChannelSet out)
{
    Layout layout;
    layout.inputBuses.add (in);
    layout.outputBuses.add (out);
    return layout;
}
} // namespace

TEST (ZelAudioProcessor, DescribesItself)
{
    ZelAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "ZEL");
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getTotalNumInputChannels(), 2);
    EXPECT_TRUE (processor.isStateA.load());
    EXPECT_TRUE (processor.uiShortcutsEnabled.load());
}

TEST (ZelAudioProcessor, AcceptsOnlyMatchingMonoOrStereo)
{
    using Set = juce::AudioChannelSet;
    // Only equal mono or equal stereo on both sides passes. Mismatched widths, three-channel sets
    // and disabled buses are all rejected.
    const struct
    {
        Layout layout;
        bool accepted;
    } cases[] = {
        { layoutOf (Set::mono(), Set::mono()), true },
        { layoutOf (Set::stereo(), Set::stereo()), true },
        { layoutOf (Set::mono(), Set::stereo()), false },
        { layoutOf (Set::stereo(), Set::mono()), false },
        { layoutOf (Set::createLCR(), Set::createLCR()), false },
        { layoutOf (Set::disabled(), Set::stereo()), false },
        { layoutOf (Set::disabled(), Set::disabled()), false },
    };

    ZelAudioProcessor processor;
    // The streamed channel set descriptions identify the failing row, since the loop otherwise
    // gives no hint which case broke.
    for (const auto& c : cases)
        EXPECT_EQ (processor.checkBusesLayoutSupported (c.layout), c.accepted)
            << c.layout.getMainInputChannelSet().getDescription() << " -> " << c.layout.getMainOutputChannelSet().getDescription();
}

TEST (ZelAudioProcessor, BurstOfChangesReachesListenersOnce)
{
    ZelAudioProcessor processor;
    // Drains whatever construction posted, so the counter starts from an empty queue.
    deliverPostedMessages();
    ChangeCounter counter;
    processor.addChangeListener (&counter);

    processor.notifyStateChanged();
    processor.notifyStateChanged();
    processor.notifyStateChanged();
    // Three calls before one drain give one callback, because the broadcast is only sent when the
    // message loop runs.
    deliverPostedMessages();
    EXPECT_EQ (counter.count, 1);

    processor.notifyStateChanged();
    deliverPostedMessages();
    EXPECT_EQ (counter.count, 2);
    processor.removeChangeListener (&counter);
}

TEST (ZelAudioProcessor, ReleaseResourcesWithdrawsAPendingNotification)
{
    ZelAudioProcessor processor;
    deliverPostedMessages();
    ChangeCounter counter;
    processor.addChangeListener (&counter);

    processor.notifyStateChanged();
    // releaseResources withdraws the queued notification, so this drain delivers nothing. The next
    // call still arrives, so the processor is not left silenced.
    processor.releaseResources();
    deliverPostedMessages();
    EXPECT_EQ (counter.count, 0);

    processor.notifyStateChanged();
    deliverPostedMessages();
    EXPECT_EQ (counter.count, 1);
    processor.removeChangeListener (&counter);
}

TEST (ZelAudioProcessor, DestroyedRightAfterAChangeDeliversNothing)
{
    ChangeCounter counter;
    {
        ZelAudioProcessor processor;
        processor.addChangeListener (&counter);
        processor.notifyStateChanged();
    }
    // The processor went out of scope before the drain, and the count stays zero, so destruction
    // drops the pending message.
    deliverPostedMessages();
    EXPECT_EQ (counter.count, 0);
}
