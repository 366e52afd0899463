/*
 * Guards the single process-wide clipboard entry with one lock, which each call holds only while
 * it swaps or copies the whole entry.
 */
#include "StateClipboard.h"

void StateClipboard::store (StateClipboardEntry newEntry)
{
    const juce::ScopedLock sl (lock);
    // The old entry ends up in the parameter, so it is freed after the lock has been released.
    std::swap (entry, newEntry);
}

StateClipboardEntry StateClipboard::load() const
{
    const juce::ScopedLock sl (lock);
    return entry;
}

juce::MemoryBlock StateClipboard::loadState() const
{
    const juce::ScopedLock sl (lock);
    return entry.state;
}

StateClipboard& stateClipboard()
{
    static StateClipboard clipboard;
    return clipboard;
}
