#pragma once

#include <juce_core/juce_core.h>

/** Opens the editor views of two instances of the bundle's plug-in in host windows of their own,
    served by one host run loop as a Linux host serves every view, removes the first or the second
    view, and checks that the other is still served: the plug-in keeps event handlers on the run
    loop, and the remaining editor answers a click on its "+" button by painting. Then it drags the
    Drive knob of that editor, hides (unmaps) its window mid-drag while keeping the view, as Ardour
    does, and releases the button elsewhere; shows the window again, moves the pointer over the
    knob with no button held and clicks "+" again; and last drags the knob once more and removes
    the view mid-drag. The pointer is the X server's own, driven through the X test extension, so
    the plug-in finds the buttons it holds when it asks the server. The host's component handler
    counts what the plug-in wrote and the gestures it left open on the way. Works on the raw VST3
    interfaces, so that the host's run loop is its own. Prints what it saw; returns an error text
    on failure. */
juce::String checkTwoViews (const juce::File& bundle, bool removeFirst);
