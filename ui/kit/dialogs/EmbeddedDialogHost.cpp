/*
 * Full-size dim layer that holds one dialog content, centres it and takes its keys. Escape and
 * Return go through closeWithResult to the close function set after construction. A 16 ms timer
 * drives the content's animation for as long as the host exists.
 */
#include "EmbeddedDialogHost.h"

#include "KitColours.h"

namespace MrvDialog
{
EmbeddedDialogHost::EmbeddedDialogHost (std::unique_ptr<MrvModalContent> contentToOwn, std::function<void (int)> closeFunction) :
    content (std::move (contentToOwn)), onClose (std::move (closeFunction))
{
    // Not opaque, so the owner shows through the dim fill.
    setOpaque (false);
    // Takes every click, on itself and its children, so nothing reaches the owner beneath while
    // the dialog is up.
    setInterceptsMouseClicks (true, true);
    setMouseClickGrabsKeyboardFocus (false);

    if (content != nullptr)
        addAndMakeVisible (*content);

    // Needed for Escape and Return to arrive in keyPressed.
    setWantsKeyboardFocus (true);
    startTimer (16);
}

EmbeddedDialogHost::~EmbeddedDialogHost()
{
    // Stops the timer first so no tick reaches content that is about to be destroyed.
    stopTimer();
    // The look-and-feel the wiring installed belongs to the content.
    setLookAndFeel (nullptr);
    onClose = nullptr;
    content.reset();
}

void EmbeddedDialogHost::paint (juce::Graphics& g) { g.fillAll (KitColours::dialogDim); }

bool EmbeddedDialogHost::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        closeWithResult (0);
        return true;
    }

    // Return confirms when the content asks for it; otherwise it needs the command modifier.
    if (key.getKeyCode() == juce::KeyPress::returnKey && content != nullptr &&
        (content->confirmsOnReturn() || key.getModifiers().isCommandDown()))
    {
        closeWithResult (1);
        return true;
    }

    return false;
}

void EmbeddedDialogHost::resized()
{
    if (content == nullptr)
        return;

    // The content keeps its own size, or 480 x 384 if it has none; a 480 x 180 content in an 800 x
    // 600 host lands at (160, 210).
    const auto w = content->getWidth() > 0 ? content->getWidth() : 480;
    const auto h = content->getHeight() > 0 ? content->getHeight() : 384;
    content->setBounds ((getWidth() - w) / 2, (getHeight() - h) / 2, w, h);
}

void EmbeddedDialogHost::focusGained (FocusChangeType)
{
    if (focusTarget != nullptr && isParentOf (focusTarget) && focusTarget->isShowing())
        focusTarget->grabKeyboardFocus();
}

void EmbeddedDialogHost::closeWithResult (int result)
{
    // Copied, and the call posted, so the close never runs inside the key handler; repeated
    // presses are stopped by the closer's flag.
    auto callback = onClose;

    if (callback != nullptr && juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        juce::MessageManager::callAsync ([callback, result] { callback (result); });
}

void EmbeddedDialogHost::timerCallback()
{
    if (content != nullptr)
        content->tickAnimation (juce::Time::getMillisecondCounter());
}
} // namespace MrvDialog
