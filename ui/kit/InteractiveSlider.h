#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A rotary knob without a text box whose drag gets finer while Shift is held. */
class InteractiveSlider : public juce::Slider
{
public:
    InteractiveSlider();
    ~InteractiveSlider() override;

    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    /** Mouse travel in px for the full range, normal and with Shift. */
    int dragPixels = 500;
    int fineDragPixels = 4000;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InteractiveSlider)
};
