#pragma once

#include "BarButton.h"
#include "MrvModalContent.h"

namespace MrvDialog
{
/** A message or a question with an OK button and, when a cancel text is
    given, a cancel button. Both texts show in upper case. */
class ConfirmContent : public MrvModalContent
{
public:
    ConfirmContent (const juce::String& title, const juce::String& message, const juce::String& okText, const juce::String& cancelText);

    void resized() override;

    juce::Label brandLabel, titleLabel, messageLabel;
    BarButton okButton, cancelButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConfirmContent)
};
} // namespace MrvDialog
