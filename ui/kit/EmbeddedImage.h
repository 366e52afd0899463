#pragma once

#include <juce_graphics/juce_graphics.h>

/** An embedded bitmap by resource name (for example "PEDALS_BG_png"), decoded
    once per process through the image cache; empty when there is no such
    resource or it does not decode. */
juce::Image embeddedImage (const char* resourceName);
