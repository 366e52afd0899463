#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A toggle button drawn as a bitmap that covers the button, with an optional caption. */
class ToggleImageButton : public juce::Button
{
public:
    explicit ToggleImageButton (const juce::String& name);
    ~ToggleImageButton() override;

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::Image onImage, offImage;
    juce::String onCaption, offCaption;
    /** Draw nothing unless the button is held down. */
    bool drawOnlyWhileDown = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleImageButton)
};
