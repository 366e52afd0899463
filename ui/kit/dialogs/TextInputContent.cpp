/*
 * Builds a text dialog with header labels, a centred message, a one-line centred text field and
 * two buttons. Return in the field calls onSubmit when it is set. resized anchors the buttons to
 * the bottom and centres the message and field in the space between the header and the buttons.
 * PresetNameContent reuses this layout at 480 x 192, with a 15 px message font and a SAVE button.
 */
#include "TextInputContent.h"

#include "DialogParts.h"
#include "FontSet.h"
#include "KitColours.h"

namespace MrvDialog
{
TextInputContent::TextInputContent (const juce::String& title, const juce::String& message, const juce::String& initialText) :
    confirmButton ({}, fontMedium (16.0f)), cancelButton ({}, fontMedium (16.0f))
{
    setUpDialogHeader (brandLabel, titleLabel, title);
    setUpDialogLabel (messageLabel, message, fontMedium (16.0f), KitColours::white, juce::Justification::centred);

    for (auto* label : { &brandLabel, &titleLabel, &messageLabel })
        addAndMakeVisible (*label);

    textEditor.setMultiLine (false, false);
    textEditor.setReturnKeyStartsNewLine (false);
    textEditor.setPopupMenuEnabled (true);
    textEditor.setFont (fontMedium (16.0f));
    textEditor.setText (initialText, false);
    textEditor.setJustification (juce::Justification::centred);
    textEditor.setColour (juce::TextEditor::backgroundColourId, KitColours::darkGrey);
    textEditor.setColour (juce::TextEditor::textColourId, KitColours::white);
    textEditor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    textEditor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    textEditor.setColour (juce::TextEditor::highlightColourId, KitColours::textHighlight);
    textEditor.setColour (juce::TextEditor::highlightedTextColourId, KitColours::white);
    textEditor.setColour (juce::CaretComponent::caretColourId, KitColours::accent);
    textEditor.setColour (juce::ScrollBar::thumbColourId, KitColours::scrollThumb);
    textEditor.setColour (juce::ScrollBar::trackColourId, KitColours::scrollTrack);
    addAndMakeVisible (textEditor);

    setUpDialogButton (confirmButton, "OK");
    setUpDialogButton (cancelButton, "CANCEL");
    addAndMakeVisible (confirmButton);
    addAndMakeVisible (cancelButton);

    // The handler is always set, so Return never falls back to TextEditor's default. With onSubmit
    // unset, Return does nothing.
    textEditor.returnHandler = [this]
    {
        if (onSubmit != nullptr)
            onSubmit();
    };

    // setSize runs resized, so the children are laid out here. A derived class that sets another
    // size runs it again.
    setSize (480, 384);
}

void TextInputContent::resized()
{
    const auto w = getWidth(), h = getHeight();
    // The header takes up to 48 px, less if the dialog is shorter.
    const auto header = juce::jmin (h, 48);
    layOutDialogHeader (brandLabel, titleLabel, { 12, 6, juce::jmax (0, w - 24), juce::jmax (0, header - 12) });

    const auto y = h - dialogButtonRowFromBottom;
    // m is half of the gap between the header and the button row, less 60 px, and never negative.
    // The message sits 10 px above header + m, and the field 12 px below it.
    const auto m = juce::jmax (0, (juce::jmax (0, y - header) - 60) / 2);
    messageLabel.setBounds (12, header + m - 10, juce::jmax (0, w - 24), 16);
    textEditor.setBounds (24, header + m + 12, juce::jmax (0, w - 48), 32);

    // The pair spans pitch + width, so this x0 puts the centre of that span at the dialog's
    // centre.
    const auto x0 = (w - (dialogButtonPitch + dialogButtonWidth)) / 2;
    confirmButton.setBounds (x0, y, dialogButtonWidth, dialogButtonHeight);
    cancelButton.setBounds (x0 + dialogButtonPitch, y, dialogButtonWidth, dialogButtonHeight);
}

PresetNameContent::PresetNameContent (const juce::String& title, const juce::String& message, const juce::String& initialText) :
    TextInputContent (title, message, initialText)
{
    // The new height re-runs resized, so the message and field are re-centred in the smaller
    // space.
    setSize (480, 192);
    messageLabel.setFont (fontMedium (15.0f));
    confirmButton.setButtonText ("SAVE");
}
} // namespace MrvDialog
