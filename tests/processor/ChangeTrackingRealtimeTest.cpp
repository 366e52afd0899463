// Counts the allocations made while change tracking runs off the message thread.
#include "SlotTestSupport.h"
#include "support/AllocationCounter.h"

#include <thread>

using namespace SlotTestSupport;

TEST (ChangeTrackingRealtime, AutomationOnTheAudioThreadAllocatesNothing)
{
    ZelAudioProcessor processor;
    ASSERT_TRUE (processor.resetSlotToDefault (0)); // baseline and values at the defaults
    long counted = 0;
    int dirtyFlips = 0;

    std::thread audio (
        [&]
        {
            juce::Random random (3);

            for (int round = 0; round < 200; ++round)
            {
                for (auto* id : ParameterIds::tracked)
                {
                    auto& p = parameter (processor, id);
                    const auto value = round % 2 == 0 ? random.nextFloat() : p.getDefaultValue();
                    const auto wasDirty = processor.slotDirty[0].load();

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
