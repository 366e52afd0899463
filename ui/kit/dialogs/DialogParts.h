#pragma once

#include "BarButton.h"

namespace MrvDialog
{
/** Width in whole pixels of a text on one unbounded line, trailing white space not counted. */
int measureTextWidth (const juce::Font& font, const juce::String& text);

/** A header, title or message label of a dialog. */
void setUpDialogLabel (
    juce::Label& label, const juce::String& text, juce::Font font, juce::Colour colour, juce::Justification justification);

/** A dialog button: a pill that blends to the accent on hover, with white text. */
void setUpDialogButton (BarButton& button, const juce::String& text);

/** The header band of every dialog: "Morvane  |" at its measured width, the title beside it. */
void setUpDialogHeader (juce::Label& brandLabel, juce::Label& titleLabel, const juce::String& title);
void layOutDialogHeader (juce::Label& brandLabel, juce::Label& titleLabel, juce::Rectangle<int> band);

/** Buttons are 128 x 32, the second 148 px to the right of the first; their row starts 54 px above the bottom. */
constexpr int dialogButtonWidth = 128;
constexpr int dialogButtonHeight = 32;
constexpr int dialogButtonPitch = 148;
constexpr int dialogButtonRowFromBottom = 54;
} // namespace MrvDialog
