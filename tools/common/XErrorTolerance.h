#pragma once

/** Xlib ends the process on any X error unless a handler says otherwise.
    JUCE installs a forgiving handler only in GUI applications, and a display
    without a window manager (plain Xvfb) lacks atoms that JUCE's windows set,
    so programs and tests that open windows there call this first. The
    handler is process-wide: it also covers a plug-in's own windows. */
void tolerateXErrors();
