#pragma once

#include "MrvModalContent.h"

#include <functional>
#include <memory>

namespace MrvDialog
{
/** A transparent overlay over the whole owner: dims it, centres the content,
    swallows clicks and turns Escape and Return into results. */
class EmbeddedDialogHost : public juce::Component, private juce::Timer
{
public:
    EmbeddedDialogHost (std::unique_ptr<MrvModalContent> contentToOwn, std::function<void (int)> closeFunction);
    ~EmbeddedDialogHost() override;

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;
    void focusGained (FocusChangeType cause) override;

    /** Posts onClose with the result to the message thread; the close
        function itself makes sure only the first result counts. */
    void closeWithResult (int result);

    /** A child that takes the keyboard focus whenever the host is given it,
        so restacking the dialogs never pulls the focus out of a text field. */
    void setFocusTarget (juce::Component* child) { focusTarget = child; }

    std::unique_ptr<MrvModalContent> content;
    std::function<void (int)> onClose;

private:
    void timerCallback() override;

    juce::Component::SafePointer<juce::Component> focusTarget;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmbeddedDialogHost)
};
} // namespace MrvDialog
