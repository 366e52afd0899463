#pragma once

#include <juce_core/juce_core.h>

/** Opens the editor views of two instances of the bundle's plug-in in host windows of their own,
    served by one host run loop as a Linux host serves every view, removes the first or the second
    view, and checks that the other is still served: the plug-in keeps event handlers on the run
    loop, and the remaining editor answers a click on its "+" button that reaches it through the X
    server by painting. Then it drags the Drive knob of that editor and removes its view mid-drag.
    The host's component handler counts what the plug-in wrote and the gestures it left open on the
    way. Works on the raw VST3 interfaces, so that the host's run loop is its own. Prints what it
    saw; returns an error text on failure. */
juce::String checkTwoViews (const juce::File& bundle, bool removeFirst);
