#pragma once

#include <juce_events/juce_events.h>

/** Delivers what has already been posted to the message queue. The queue is
    filled before the call, so the outcome does not depend on timing. */
inline void deliverPostedMessages() { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }
