// Meant for the ThreadSanitizer build (ZEL_TSAN); in other builds it checks
// that nothing crashes or deadlocks.
#include "SlotTestSupport.h"

#include <thread>

using namespace SlotTestSupport;

// Two threads share one processor. The audio thread automates every tracked parameter and
// processes blocks, while this thread switches, copies and baselines slots and saves and restores
// host state.
TEST (SlotStress, AutomationOnTheAudioThreadAgainstSwitchesAndHostState)
{
    ZelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 128);
    // A baseline on slot 0 before the audio thread starts gives change tracking something to
    // compare against from the first block.
    processor.captureSlotBaseline (0);

    juce::MemoryBlock savedState;
    // The state is taken once, before any automation, and case 2 restores this same block each
    // time.
    processor.getStateInformation (savedState);
    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };

    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, 128);
            juce::MidiBuffer midi;
            // The fixed seed makes the samples and parameter values repeat from run to run.
            juce::Random random (7);

            while (! stop.load())
            {
                for (int channel = 0; channel < 2; ++channel)
                    for (int i = 0; i < buffer.getNumSamples(); ++i)
                        buffer.setSample (channel, i, random.nextFloat() * 0.2f - 0.1f);

                // Host automation the way the VST3 wrapper applies it before a block.
                for (auto* id : ParameterIds::tracked)
                {
                    auto& p = parameter (processor, id);
                    const auto value = random.nextFloat();
                    // Setting the value and then sending the change message on this thread means
                    // parameter listeners, slot change tracking included, run on the audio thread.
                    p.setValue (value);
                    p.sendValueChangedMessageToListeners (value);
                }

                processor.processBlock (buffer, midi);
                ++blocks;
            }
        });

    // Waiting for the first block makes sure the slot operations below overlap running audio.
    while (blocks.load() == 0)
        std::this_thread::yield();

    // The message thread: slot operations and host state, as a host saving
    // and restoring while automation plays.
    for (int round = 0; round < 300; ++round)
    {
        // Six cases over 300 rounds give each operation 50 turns.
        switch (round % 6)
        {
            case 0:
                processor.selectSlotB();
                break;
            case 1:
                processor.selectSlotA();
                break;
            case 2:
                processor.setStateInformation (savedState.getData(), (int) savedState.getSize());
                break;
            case 3:
            {
                juce::MemoryBlock state;
                processor.getStateInformation (state);
                break;
            }
            case 4:
                // Case 4 is only reached on rounds 6k+4, which are always even, so this is always
                // copySlot (0, 1).
                processor.copySlot (round % 2, 1 - round % 2);
                break;
            default:
                processor.captureSlotBaseline (processor.liveSlot());
                break;
        }

        // Draining the deferred notification each round stands in for the timer, so notifications
        // posted from the audio thread get delivered here.
        processor.deliverDeferredNotification();
    }

    // The count is read before stopping, so it holds only blocks processed while the operations
    // ran.
    const auto blocksDuringOperations = blocks.load();
    stop = true;
    audio.join();

    EXPECT_GT (blocksDuringOperations, 10);

    EXPECT_TRUE (processor.slotHasBaseline[(size_t) processor.liveSlot()].load());
}
