/*
 * Fills the component's local bounds through drawPanel, using the default style with 12 px
 * corners.
 */
#include "InfoPanel.h"

#include "PanelPainter.h"

void InfoPanel::paint (juce::Graphics& g)
{
    auto style = defaultPanelStyle();
    style.cornerRadius = 12.0f;
    drawPanel (g, getLocalBounds().toFloat(), style);
}
