/*
 * A slider without a text box whose drag sensitivity follows Shift on each drag event, and which
 * ignores drags while it or its parent is disabled.
 */
#include "InteractiveSlider.h"

InteractiveSlider::InteractiveSlider() { setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0); }

InteractiveSlider::~InteractiveSlider() = default;

void InteractiveSlider::mouseDrag (const juce::MouseEvent& event)
{
    setMouseDragSensitivity (event.mods.isShiftDown() ? fineDragPixels : dragPixels);

    auto* parent = getParentComponent();

    if (isEnabled() && (parent == nullptr || parent->isEnabled()))
        juce::Slider::mouseDrag (event);
}

void InteractiveSlider::mouseDoubleClick (const juce::MouseEvent& event) { juce::Slider::mouseDoubleClick (event); }

void InteractiveSlider::paint (juce::Graphics& g) { juce::Slider::paint (g); }
