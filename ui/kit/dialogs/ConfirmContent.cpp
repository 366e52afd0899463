/*
 * Builds and lays out a fixed 480 x 180 confirm panel: a header, a centred message and one or two
 * pill buttons in a row near the bottom. The constructor decides whether the cancel button is
 * shown, and resized reads that visibility to choose the button layout.
 */
#include "ConfirmContent.h"

#include "DialogParts.h"
#include "FontSet.h"
#include "KitColours.h"

namespace MrvDialog
{
ConfirmContent::ConfirmContent (const juce::String& title,
                                const juce::String& message,
                                const juce::String& okText,
                                const juce::String& cancelText) :
    okButton ({}, fontMedium (16.0f)),
    cancelButton ({}, fontMedium (16.0f))
{
    setUpDialogHeader (brandLabel, titleLabel, title);
    setUpDialogLabel (messageLabel, message, fontMedium (16.0f), KitColours::white, juce::Justification::centred);

    for (auto* label : { &brandLabel, &titleLabel, &messageLabel })
        addAndMakeVisible (*label);

    setUpDialogButton (okButton, (okText.isEmpty() ? juce::String ("OK") : okText).toUpperCase());
    // The cancel button is always labelled, but it is added hidden and shown only when a cancel
    // text was given.
    setUpDialogButton (cancelButton, (cancelText.isEmpty() ? juce::String ("CANCEL") : cancelText).toUpperCase());
    addAndMakeVisible (okButton);
    addChildComponent (cancelButton);
    cancelButton.setVisible (cancelText.isNotEmpty());

    setSize (480, 180);
}

void ConfirmContent::resized()
{
    const auto w = getWidth(), h = getHeight();
    // Header band at most 40 px; at the default size it becomes a 28 px band at (12, 6).
    const auto header = juce::jmin (h, 40);
    layOutDialogHeader (brandLabel, titleLabel, { 12, 6, juce::jmax (0, w - 24), juce::jmax (0, header - 12) });

    // At 180 px high the message gets 80 px below the header, so its label sits at y 46 and is 68
    // px tall.
    const auto m = juce::jmin (80, h - header);
    messageLabel.setBounds (14, header + 6, juce::jmax (0, w - 28), juce::jmax (0, m - 12));

    // At 180 px high the buttons start at y 126.
    const auto y = h - dialogButtonRowFromBottom;

    if (cancelButton.isVisible())
    {
        // The pair is centred as one block: at 480 px, x0 is (480 - 276) / 2 = 102, so cancel sits
        // at 250 and ends at 378, leaving 102 px each side.
        const auto x0 = (w - (dialogButtonPitch + dialogButtonWidth)) / 2;
        okButton.setBounds (x0, y, dialogButtonWidth, dialogButtonHeight);
        cancelButton.setBounds (x0 + dialogButtonPitch, y, dialogButtonWidth, dialogButtonHeight);
    }
    else
    {
        // A lone OK button is centred: at 480 px it sits at x 176.
        okButton.setBounds ((w - dialogButtonWidth) / 2, y, dialogButtonWidth, dialogButtonHeight);
    }
}
} // namespace MrvDialog
