/*
 * Paints a toggle button as one of two images stretched over its bounds, with an optional white
 * caption on top. A click flips the state, and the button never takes keyboard focus.
 */
#include "ToggleImageButton.h"

#include "FontSet.h"

ToggleImageButton::ToggleImageButton (const juce::String& name) : juce::Button (name)
{
    setClickingTogglesState (true);
    setWantsKeyboardFocus (false);
}

ToggleImageButton::~ToggleImageButton() = default;

void ToggleImageButton::paintButton (juce::Graphics& g, bool, bool shouldDrawButtonAsDown)
{
    if (drawOnlyWhileDown && ! shouldDrawButtonAsDown)
        return;

    const auto on = getToggleState();
    const auto& preferred = on ? onImage : offImage;
    const auto& other = on ? offImage : onImage;
    // Falls back to the other state's image when this state has none; with neither image valid,
    // nothing is drawn, the caption included.
    const auto& image = preferred.isValid() ? preferred : other;

    if (! image.isValid())
        return;

    // Restores the opacity and resampling settings after painting.
    juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (shouldDrawButtonAsDown ? 0.85f : 1.0f);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (image, getLocalBounds().toFloat(), juce::RectanglePlacement::fillDestination);

    const auto& caption = on ? onCaption : offCaption;

    if (caption.isNotEmpty())
    {
        // The caption stays fully opaque even while the image is dimmed to 0.85 on press.
        g.setOpacity (1.0f);
        g.setColour (juce::Colours::white);
        g.setFont (fontMedium (12.0f));
        g.drawText (caption, getLocalBounds(), juce::Justification::centred, false);
    }
}
