/*
 * Paints the default panel with 12 px corners, non-opaque so the area outside the corners shows
 * through.
 */
#include "MrvModalContent.h"

#include "PanelPainter.h"

namespace MrvDialog
{
MrvModalContent::MrvModalContent() { setOpaque (false); }

void MrvModalContent::paint (juce::Graphics& g)
{
    auto style = defaultPanelStyle();
    style.cornerRadius = 12.0f;
    drawPanel (g, getLocalBounds().toFloat(), style);
}
} // namespace MrvDialog
