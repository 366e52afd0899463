/*
 * Shows the component as its own front-most desktop window, tolerating X errors first.
 */
#include "ShowInWindow.h"

#include "XErrorTolerance.h"

void showInWindow (juce::Component& component)
{
    tolerateXErrors();
    component.addToDesktop (0);
    component.setVisible (true);
    component.toFront (true);
}
