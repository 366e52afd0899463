#pragma once

#include <X11/Xlib.h>

#include <vector>

/** A test host's own X11 window for a plug-in's view to attach to, and what the X server shows of
    the windows in it. */

/** A mapped top-level window with a black background. */
Window createHostWindow (Display* display, int x, int y, int width, int height);

/** The child windows of a window, as the X server knows them now. */
std::vector<Window> childrenOf (Display* display, Window window);

/** Every other pixel of every other row of a window's picture, or nothing when it cannot be read. */
std::vector<unsigned long> pictureOf (Display* display, Window window, int width, int height);

/** The number of different colours in a window's picture, or 0 when it cannot be read. */
int coloursIn (Display* display, Window window, int width, int height);
