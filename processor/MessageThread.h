#pragma once

#include <juce_events/juce_events.h>

/** Whether the caller runs on the framework's message thread. Unlike
    MessageManager::existsAndIsCurrentThread it takes no lock, so the audio
    thread may ask. */
inline bool isMessageThread() noexcept
{
    const auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    return messageManager != nullptr && messageManager->getCurrentMessageThread() == juce::Thread::getCurrentThreadId();
}
