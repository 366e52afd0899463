#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** One copied slot: its state block and the bookkeeping that travels with it. */
struct StateClipboardEntry
{
    juce::MemoryBlock state;
    juce::String presetName;
    bool dirty = false;
    bool hasBaseline = false;
    std::vector<float> baseline;
};

/** The record behind "Copy state" and "Paste state", one per process and
    shared by every editor of every plug-in instance in it (not the system
    clipboard). Any thread; the lock is held only while the entry is copied in
    or out, so it never nests with the processor's locks. */
class StateClipboard
{
public:
    void store (StateClipboardEntry entry);
    StateClipboardEntry load() const;

    /** Only the state block, for deciding whether a paste is possible. */
    juce::MemoryBlock loadState() const;

private:
    juce::CriticalSection lock;
    StateClipboardEntry entry;
};

/** The process-wide clipboard, made on first use and kept until unload. */
StateClipboard& stateClipboard();
