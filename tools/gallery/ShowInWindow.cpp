/*
 * Shows a component in its own desktop window, ignoring X errors first.
 */
#include "ShowInWindow.h"

#include <X11/Xlib.h>

void showInWindow (juce::Component& component)
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    component.addToDesktop (0);
    component.setVisible (true);
    component.toFront (true);
}
