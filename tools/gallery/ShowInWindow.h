#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Puts a component in a window of its own, so that keyboard focus is real
    (focus outlines, focus moves). Link X11 to use it.

    On an X server without a window manager (xvfb) the framework sets window
    properties whose atoms were never interned, and outside a standalone app
    it installs no X error handler, so those errors would end the process.
    They are harmless for such a window and are ignored. */
void showInWindow (juce::Component& component);
