#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <thread>

/** Runs a call the way a VST3 host on Linux runs its view calls before a
    view is attached: on a thread of its own that holds the message
    manager's lock, so the framework's message thread is another one. The
    lock is granted by the message thread, which keeps delivering messages
    until the call has returned. */
inline void runOnHostThread (const std::function<void()>& call)
{
    std::atomic<bool> done { false };
    std::thread host (
        [&call, &done]
        {
            {
                const juce::MessageManagerLock lock;
                call();
            }

            done = true;
        });

    while (! done)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);

    host.join();
}
