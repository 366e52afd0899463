/*
 * Return runs returnHandler when one is set; otherwise TextEditor's own handling runs.
 */
#include "MrvDialogTextEditor.h"

namespace MrvDialog
{
void MrvDialogTextEditor::returnPressed()
{
    if (returnHandler != nullptr)
        returnHandler();
    else
        juce::TextEditor::returnPressed();
}
} // namespace MrvDialog
