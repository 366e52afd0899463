/*
 * Shared helpers that give every dialog the same labels, buttons and header layout. The header is
 * set up once with setUpDialogHeader and placed on each resize by layOutDialogHeader, which
 * measures the brand text with the same bold font.
 */
#include "DialogParts.h"

#include "FontSet.h"
#include "KitColours.h"

namespace MrvDialog
{
int measureTextWidth (const juce::Font& font, const juce::String& text)
{
    // Rounded up so a label set to this width never clips its last glyph.
    return (int) std::ceil (font.getStringWidthFloat (text.trimEnd()));
}

void setUpDialogLabel (
    juce::Label& label, const juce::String& text, juce::Font font, juce::Colour colour, juce::Justification justification)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (justification);
    // Labels are for display only; none opens an editor when clicked.
    label.setEditable (false, false, false);
}

void setUpDialogButton (BarButton& button, const juce::String& text)
{
    button.setButtonText (text);
    button.setPillStyle (true);
    button.setAccentHover (true);
    button.fixedLightText = true;
}

void setUpDialogHeader (juce::Label& brandLabel, juce::Label& titleLabel, const juce::String& title)
{
    setUpDialogLabel (brandLabel, "Morvane  |", fontBold (16.0f), KitColours::lightText, juce::Justification::centredLeft);
    setUpDialogLabel (titleLabel, title, fontMedium (16.0f), KitColours::lightText, juce::Justification::centredLeft);
}

void layOutDialogHeader (juce::Label& brandLabel, juce::Label& titleLabel, juce::Rectangle<int> band)
{
    // The brand text never exceeds the band; in a narrow band the title can end up with zero
    // width.
    const auto brandWidth = juce::jmin (measureTextWidth (fontBold (16.0f), brandLabel.getText()), band.getWidth());
    brandLabel.setBounds (band.removeFromLeft (brandWidth));
    titleLabel.setBounds (band);
}
} // namespace MrvDialog
