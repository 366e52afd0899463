#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Gives a window the mouse-up of a press whose button went up where the
    window never heard of it.

    Once a host unmaps the window mid-drag (Ardour hides a plug-in's window
    and keeps its editor), X11 sends the release to whichever window is under
    the pointer. The framework keeps believing the button is held: the pressed
    control stays in its drag with its gesture open, and the next pointer
    motion over the window drags it on. While a press that began in the window
    is held, `deliverMissedReleases` asks which buttons the pointer really
    holds, and when the one that began the press is up, hands the window's
    peer the release it missed, so the control ends its drag as it ends every
    other one. Message thread only. */
class MissedReleaseWatcher
{
public:
    /** The mouse buttons the pointer holds now. */
    using ButtonReader = std::function<juce::ModifierKeys()>;

    /** Watches the presses in the window and its children; without a reader
        the buttons are asked of the windowing system (the X server). */
    explicit MissedReleaseWatcher (juce::Component& window, ButtonReader readButtons = {});

    /** Ends every press held in the window whose button the pointer no longer
        holds, as its release would; returns how many it ended. The pointer is
        asked only while such a press is held, so nothing is spent at rest. */
    int deliverMissedReleases();

    /** Replaces where the pointer's buttons are read; empty reads the windowing system. */
    void setButtonReader (ButtonReader readButtons);

private:
    juce::ModifierKeys pointerButtons() const;
    bool isInWindow (const juce::Component* component) const;

    juce::Component& window;
    ButtonReader buttonReader;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MissedReleaseWatcher)
};
