#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Puts a component in a window of its own, so that keyboard focus is real
    (focus outlines, focus moves). Tolerates the X errors of a display without
    a window manager first; link X11 and tools/common/XErrorTolerance.cpp. */
void showInWindow (juce::Component& component);
