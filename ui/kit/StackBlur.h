#pragma once

#include <juce_graphics/juce_graphics.h>

/** Blurs an ARGB image in place with Mario Klingemann's StackBlur, on all four
    stored (premultiplied) channels alike. The radius is clamped to 2..254. */
void stackBlurARGB (juce::Image& image, int radius);

/** The published StackBlur division tables: sum * multiplier >> shift divides
    by (radius + 1)^2. */
int stackBlurMultiplier (int radius);
int stackBlurShift (int radius);
