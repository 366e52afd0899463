// Counts the allocations made while change tracking runs off the message thread.
#include "SlotTestSupport.h"
#include "support/AllocationCounter.h"

#include <thread>

using namespace SlotTestSupport;

TEST (ChangeTrackingRealtime, AutomationOnTheAudioThreadAllocatesNothing)
{
    ZelAudioProcessor processor;
    // With the baseline at the defaults, writing a parameter's default makes the slot clean again,
    // so alternating random and default values below flips the dirty flag back and forth.
    ASSERT_TRUE (processor.resetSlotToDefault (0)); // baseline and values at the defaults
    long counted = 0;
    int dirtyFlips = 0;

    // The loop runs on its own thread, so change tracking is driven from a caller other than the
    // message thread.
    std::thread audio (
        [&]
        {
            juce::Random random (3);

            for (int round = 0; round < 200; ++round)
            {
                for (auto* id : ParameterIds::tracked)
                {
                    auto& p = parameter (processor, id);
                    // Even rounds write random values and odd rounds write defaults. A random
                    // write after another random write may leave the flag unchanged, so not every
                    // write flips it; hence the loose bound of more than ten flips.
                    const auto value = round % 2 == 0 ? random.nextFloat() : p.getDefaultValue();
                    const auto wasDirty = processor.slotDirty[0].load();

                    // Only the write and the listener notification are counted; the parameter
                    // lookup and the atomic loads around them stay outside the measured lambda.
                    counted += AllocationCounter::countWhile (
                        [&]
                        {
                            p.setValue (value);
                            p.sendValueChangedMessageToListeners (value);
                        });

                    dirtyFlips += processor.slotDirty[0].load() != wasDirty ? 1 : 0;
                }
            }
        });
    audio.join();

    EXPECT_GT (dirtyFlips, 10) << "the changes were tracked";
    EXPECT_EQ (counted, 0);
}

// A host may send a value that is not a number on the audio thread; the gate
// refuses it there without posting a message, and the parameter's listeners
// hear the value it kept from the message thread soon after.
TEST (ChangeTrackingRealtime, AValueThatIsNoNumberOnTheAudioThreadAllocatesNothing)
{
    ZelAudioProcessor processor;
    const auto& parameters = processor.getParameters();

    struct LastValue : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float value) override { last = value; }
        void parameterGestureChanged (int, bool) override {}
        std::atomic<float> last { 0.0f };
    };

    std::vector<LastValue> listeners ((size_t) parameters.size());

    // Each parameter is set to 0.75 before its listener is attached, so listeners start at 0 and
    // only a later notification can make them match the parameter's value.
    for (int i = 0; i < parameters.size(); ++i)
    {
        parameters[i]->setValueNotifyingHost (0.75f);
        parameters[i]->addListener (&listeners[(size_t) i]);
    }

    long counted = 0;
    std::thread audio (
        [&]
        {
            const auto notANumber = std::numeric_limits<float>::quiet_NaN();

            // Three rounds send NaN to every parameter, and the total of counted allocations must
            // stay zero.
            for (int round = 0; round < 3; ++round)
                for (auto* p : parameters)
                    counted += AllocationCounter::countWhile (
                        [&]
                        {
                            p->setValue (notANumber);
                            p->sendValueChangedMessageToListeners (notANumber);
                        });
        });
    audio.join();
    EXPECT_EQ (counted, 0);

    const auto allHeard = [&]
    {
        for (int i = 0; i < parameters.size(); ++i)
            if (listeners[(size_t) i].last.load() != parameters[i]->getValue())
                return false;

        return true;
    };

    // Pumps the message loop in 20 ms slices for up to 100 attempts, about two seconds, and stops
    // early once every listener holds its parameter's current value.
    for (int attempt = 0; attempt < 100 && ! allHeard(); ++attempt)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    for (int i = 0; i < parameters.size(); ++i)
    {
        EXPECT_EQ (listeners[(size_t) i].last.load(), parameters[i]->getValue()) << parameters[i]->getName (64);
        // Listeners are removed here because their vector is destroyed before the processor, which
        // was declared first; the parameters would otherwise keep pointers to destroyed listeners.
        parameters[i]->removeListener (&listeners[(size_t) i]);
    }
}
