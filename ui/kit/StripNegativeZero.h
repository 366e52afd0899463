#pragma once

#include <juce_core/juce_core.h>

/** Removes the minus sign from a value text that shows zero ("-0.00 dB" becomes
    "0.00 dB"); every other text is returned unchanged. */
juce::String stripNegativeZero (juce::String text);
