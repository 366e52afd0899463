#pragma once

#include "MrvModalContent.h"

#include <atomic>
#include <functional>
#include <memory>

/** Showing dialogs inside the owner's window.

    The owner is a juce::Component that implements MrvDialog::DialogStack.
    Every dialog result is an int, 1 for confirm (button or Return) and 0 for
    cancel (button or Escape), delivered at most once and always on the
    message thread, before the dialog leaves the stack. A dialog requested off
    the message thread, without a message manager or with an owner that is no
    DialogStack is never shown and never calls back; a dialog deleted with its
    owner reports nothing. */
namespace MrvDialog
{
using CloseFunction = std::function<void (int)>;
using WireFunction = std::function<void (MrvModalContent*, juce::Component*, const CloseFunction&)>;
using ResultAdapter = std::function<void (MrvModalContent*, int)>;

/** The once-only close of one dialog; every close function of that dialog
    holds a copy and all copies share the flag. */
struct DialogCloser
{
    std::shared_ptr<std::atomic<bool>> closedFlag = std::make_shared<std::atomic<bool>> (false);
    juce::Component::SafePointer<juce::Component> owner;
    juce::Component::SafePointer<juce::Component> host;
    /** Owned by the host; only used while the host exists. */
    MrvModalContent* content = nullptr;
    ResultAdapter onResult;

    /** Any thread, any number of times: the first call delivers, at once on the
        message thread, otherwise posted there; later calls do nothing. */
    void close (int result) const;

    /** Message thread: hands the result to the adapter, then removes the host
        one message later, so a button or text field that ended the dialog is
        never deleted inside its own handler. Nothing when owner or host is gone. */
    void fire (int result) const;
};

/** Shows a content over the owner. wire connects the content's controls to the
    close function; adapter receives the content and the result. */
void showEmbeddedDialog (juce::Component* owner, std::unique_ptr<MrvModalContent> content, WireFunction wire, ResultAdapter adapter);

/** A message (empty cancelText: OK button only) or a question; callback gets 1 or 0. */
void showConfirmDialog (juce::Component* owner,
                        const juce::String& title,
                        const juce::String& message,
                        const juce::String& okText,
                        const juce::String& cancelText,
                        std::function<void (int)> callback);

/** The preset-name entry; callback gets the result and the field's text at that moment. */
void showPresetNameDialog (juce::Component* owner,
                           const juce::String& title,
                           const juce::String& message,
                           const juce::String& initialText,
                           std::function<void (int, const juce::String&)> callback);

/** OK gives 1, cancel 0; the host draws with the content's look-and-feel. */
void wireConfirmDialog (MrvModalContent* content, juce::Component* host, const CloseFunction& close);

/** Save and Return give 1, cancel 0; the text field takes the focus with its whole text selected. */
void wirePresetNameDialog (MrvModalContent* content, juce::Component* host, const CloseFunction& close);
} // namespace MrvDialog
