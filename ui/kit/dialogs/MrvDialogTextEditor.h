#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace MrvDialog
{
/** The one-line text field of the text dialogs. With a returnHandler set,
    Return runs it at once instead of posting the framework's return command. */
class MrvDialogTextEditor : public juce::TextEditor
{
public:
    MrvDialogTextEditor() = default;

    std::function<void()> returnHandler;

    void returnPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MrvDialogTextEditor)
};
} // namespace MrvDialog
