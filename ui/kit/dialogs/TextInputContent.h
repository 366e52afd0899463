#pragma once

#include "BarButton.h"
#include "MrvDialogTextEditor.h"
#include "MrvModalContent.h"

namespace MrvDialog
{
/** A header, a message, a one-line text field and two buttons. Return in the
    text field runs onSubmit; what the buttons do is wired from outside. */
class TextInputContent : public MrvModalContent
{
public:
    TextInputContent (const juce::String& title, const juce::String& message, const juce::String& initialText);

    void resized() override;

    std::function<void()> onSubmit;
    juce::Label brandLabel, titleLabel, messageLabel;
    MrvDialogTextEditor textEditor;
    BarButton confirmButton, cancelButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextInputContent)
};

/** The name entry of "Save Preset": 480 x 192 with a "SAVE" button. */
class PresetNameContent : public TextInputContent
{
public:
    PresetNameContent (const juce::String& title, const juce::String& message, const juce::String& initialText);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetNameContent)
};
} // namespace MrvDialog
