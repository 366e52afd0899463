/*
 * Tracks which list row is under the mouse and repaints only the row that lost the hover and the
 * row that gained it. The list box registers itself as a mouse listener on the viewport's viewed
 * component, so moves over row components also reach mouseMove and mouseDrag. hoverAt maps each
 * event to a row index. The viewed component is looked up again after each resize, and the
 * listener moves with it.
 */
#include "HoverListBox.h"

namespace MrvDialog
{
HoverListBox::HoverListBox (const juce::String& name, juce::ListBoxModel* listModel) : juce::ListBox (name, listModel)
{
    listenToViewedComponent();
}

HoverListBox::~HoverListBox()
{
    // The SafePointer is null once the viewed component is gone, so no listener is removed from a
    // deleted component.
    if (viewedComponent != nullptr)
        viewedComponent->removeMouseListener (this);
}

void HoverListBox::listenToViewedComponent()
{
    auto* listViewport = getViewport();
    auto* viewed = listViewport != nullptr ? listViewport->getViewedComponent() : nullptr;

    // Nothing is done for the same component, which avoids registering this listener twice.
    if (viewed == viewedComponent.getComponent())
        return;

    if (viewedComponent != nullptr)
        viewedComponent->removeMouseListener (this);

    viewedComponent = viewed;

    if (viewed != nullptr)
        viewed->addMouseListener (this, true);
}

void HoverListBox::setHoveredRow (int row)
{
    // Without this check, every mouse move within one row would repaint it.
    if (row == hoveredRow)
        return;

    const auto previous = hoveredRow;
    hoveredRow = row;

    if (previous >= 0)
        repaintRow (previous);

    if (row >= 0)
        repaintRow (row);
}

void HoverListBox::hoverAt (const juce::MouseEvent& event)
{
    // Events from row components arrive in their own coordinates. Converting them to this list
    // box's coordinates is what getRowContainingPosition expects, and it may give -1 when no row
    // is there.
    const auto position = event.getEventRelativeTo (this).position.toInt();
    setHoveredRow (getRowContainingPosition (position.x, position.y));
}

void HoverListBox::mouseMove (const juce::MouseEvent& event)
{
    juce::ListBox::mouseMove (event);
    hoverAt (event);
}

void HoverListBox::mouseDrag (const juce::MouseEvent& event)
{
    juce::ListBox::mouseDrag (event);
    hoverAt (event);
}

void HoverListBox::mouseExit (const juce::MouseEvent& event)
{
    juce::ListBox::mouseExit (event);
    setHoveredRow (-1);
}

void HoverListBox::resized()
{
    juce::ListBox::resized();
    listenToViewedComponent();
}
} // namespace MrvDialog
