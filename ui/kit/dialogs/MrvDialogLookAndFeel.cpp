/*
 * Draws dialog text fields as rounded rectangles filled with each editor's own background colour.
 * A 2 px white rounded outline is added only while the editor or one of its children has the
 * keyboard focus.
 */
#include "MrvDialogLookAndFeel.h"

#include "KitColours.h"

namespace MrvDialog
{
LookAndFeel::LookAndFeel() { setColour (juce::ResizableWindow::backgroundColourId, KitColours::midGrey); }

void LookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& textEditor)
{
    g.setColour (textEditor.findColour (juce::TextEditor::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, cornerRadius);
}

void LookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& textEditor)
{
    if (! textEditor.hasKeyboardFocus (true))
        return;

    juce::Path outline;
    // The half-pixel inset on each side keeps the stroke on the edge of the editor's bounds.
    outline
        .addRoundedRectangle (0.5f, 0.5f, (float) width - 1.0f, (float) height - 1.0f, cornerRadius, cornerRadius, true, true, true, true);
    g.setColour (KitColours::white);
    g.strokePath (outline, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
} // namespace MrvDialog
