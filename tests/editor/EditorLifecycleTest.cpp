/*
 * Opens and deletes the editor 24 times in each of two passes, first with no audio and then with a
 * thread calling processBlock in a loop, so creation and teardown overlap the audio path. Every
 * sixth editor is put on the desktop, notified of a state change and given its posted messages, so
 * its timer and refreshes are running when it is deleted.
 */
#include "XErrorTolerance.h"
#include "ZelAudioProcessorEditor.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST (EditorLifecycle, OpenedAndClosedManyTimesWithAndWithoutAudio)
{
    tolerateXErrors();
    ZelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);

    for (const auto withAudio : { false, true })
    {
        // Starting running at the pass's value means the loop body never runs in the first pass,
        // and that thread ends at once.
        std::atomic<bool> running { withAudio };
        std::thread audio (
            [&processor, &running]
            {
                juce::AudioBuffer<float> buffer (2, 256);
                juce::MidiBuffer midi;

                for (int block = 0; running; ++block)
                {
                    for (int i = 0; i < buffer.getNumSamples(); ++i)
                        for (int channel = 0; channel < 2; ++channel)
                            buffer.setSample (channel, i, 0.5f * (float) std::sin (0.05 * (block * 256 + i)));

                    processor.processBlock (buffer, midi);
                    std::this_thread::yield();
                }
            });

        for (int i = 0; i < 24; ++i)
        {
            std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
            ASSERT_NE (dynamic_cast<ZelAudioProcessorEditor*> (editor.get()), nullptr);

            // Now and then in a window of its own, with its timer and refreshes running.
            if (i % 6 == 0)
            {
                editor->setVisible (true);
                editor->addToDesktop (0);
                processor.notifyStateChanged();
                deliverPostedMessages();
            }

            // The processor is told before the editor is deleted, in the order a host uses.
            processor.editorBeingDeleted (editor.get());
            editor.reset();
        }

        running = false;
        // The audio thread is stopped and joined before the next pass starts, so at most one runs
        // at a time.
        audio.join();
    }

    // Whatever the editors left posted finds nobody.
    deliverPostedMessages();
    processor.releaseResources();
}
