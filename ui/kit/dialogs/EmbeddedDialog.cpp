/*
 * Shows dialogs as children of an owner that implements DialogStack and sends every way of ending
 * one through a single delivery. showEmbeddedDialog wraps the content in an EmbeddedDialogHost and
 * builds one DialogCloser, copied into each close function. It then pushes the host on the stack
 * and lets the wire function hook the content's buttons, Return handling and focus to that close
 * function. A button, Return or Escape reaches close; the shared flag lets only the first through
 * to fire, which passes the result to the adapter while the content still exists and then posts
 * the host's removal.
 */
#include "EmbeddedDialog.h"

#include "ConfirmContent.h"
#include "DialogStack.h"
#include "EmbeddedDialogHost.h"
#include "TextInputContent.h"

namespace MrvDialog
{
namespace
{
void useContentLookAndFeel (juce::Component& host, MrvModalContent& content)
{
    // Once installed, the host and the content inside it draw with the content's look-and-feel;
    // the host's destructor detaches it again.
    if (&host.getLookAndFeel() != &content.dialogLookAndFeel)
        host.setLookAndFeel (&content.dialogLookAndFeel);
}

/** Calls close with a result unless it is empty. */
std::function<void()> closingWith (const CloseFunction& close, int result)
{
    return [close, result]
    {
        if (close != nullptr)
            close (result);
    };
}
} // namespace

void DialogCloser::close (int result) const
{
    // exchange returns the old value, so only the first close of this dialog gets past here,
    // whatever thread it runs on.
    if (closedFlag->exchange (true))
        return;

    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();

    // Without a message manager the result cannot be delivered, and the flag stays set, so it is
    // dropped for good.
    if (messageManager == nullptr)
        return;

    if (messageManager->isThisTheMessageThread())
        fire (result);
    else
        juce::MessageManager::callAsync ([closer = *this, result] { closer.fire (result); });
}

void DialogCloser::fire (int result) const
{
    // Locals: the adapter may end the life of the function that holds this closer.
    const auto ownerNow = owner;
    const auto hostNow = host;

    // The owner may have been deleted, or the host already removed, between the close and this
    // delivery.
    if (dynamic_cast<DialogStack*> (ownerNow.getComponent()) == nullptr || hostNow == nullptr)
        return;

    if (onResult != nullptr && content != nullptr)
    {
        // A local copy, for the same reason the owner and host are copied above.
        const auto adapter = onResult;
        adapter (content, result);
    }

    juce::MessageManager::callAsync (
        [ownerNow, hostNow]
        {
            if (auto* stack = dynamic_cast<DialogStack*> (ownerNow.getComponent()))
                if (hostNow != nullptr)
                    stack->removeEmbeddedDialog (hostNow.getComponent());
        });
}

void showEmbeddedDialog (juce::Component* owner, std::unique_ptr<MrvModalContent> content, WireFunction wire, ResultAdapter adapter)
{
    // The owner is only looked at on the message thread.
    if (content == nullptr || ! juce::MessageManager::existsAndIsCurrentThread())
        return;

    auto* stack = dynamic_cast<DialogStack*> (owner);

    if (stack == nullptr)
        return;

    // Kept before the move, since the host owns the content from here on.
    auto* contentPtr = content.get();
    // The host starts without a close function because the closer needs the host's address first.
    auto host = std::make_unique<EmbeddedDialogHost> (std::move (content), nullptr);

    DialogCloser closer;
    closer.owner = owner;
    closer.host = host.get();
    closer.content = contentPtr;
    closer.onResult = std::move (adapter);
    const CloseFunction close = [closer] (int result) { closer.close (result); };

    host->onClose = close;
    // Watched because pushing may delete the host, in which case no wiring is done.
    const juce::Component::SafePointer<juce::Component> shownHost (host.get());
    stack->pushEmbeddedDialog (std::move (host));

    // Wiring runs after the push so that the content is on screen and a text field can take the
    // focus.
    if (wire != nullptr && shownHost != nullptr)
        wire (contentPtr, shownHost.getComponent(), close);
}

void showConfirmDialog (juce::Component* owner,
                        const juce::String& title,
                        const juce::String& message,
                        const juce::String& okText,
                        const juce::String& cancelText,
                        std::function<void (int)> callback)
{
    // No component is made off the message thread; such a request just ends here.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return;

    // 1 from OK or Return, 0 from cancel or Escape.
    showEmbeddedDialog (owner,
                        std::make_unique<ConfirmContent> (title, message, okText, cancelText),
                        wireConfirmDialog,
                        [callback = std::move (callback)] (MrvModalContent*, int result)
                        {
                            if (callback != nullptr)
                                callback (result);
                        });
}

void showPresetNameDialog (juce::Component* owner,
                           const juce::String& title,
                           const juce::String& message,
                           const juce::String& initialText,
                           std::function<void (int, const juce::String&)> callback)
{
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return;

    showEmbeddedDialog (owner,
                        std::make_unique<PresetNameContent> (title, message, initialText),
                        wirePresetNameDialog,
                        [callback = std::move (callback)] (MrvModalContent* content, int result)
                        {
                            if (callback == nullptr)
                                return;

                            // The text is read when the result is delivered, before the host is
                            // removed; the empty string only covers content of another type.
                            auto* nameContent = dynamic_cast<PresetNameContent*> (content);
                            callback (result, nameContent != nullptr ? nameContent->textEditor.getText() : juce::String());
                        });
}

void wireConfirmDialog (MrvModalContent* content, juce::Component* host, const CloseFunction& close)
{
    auto* confirm = dynamic_cast<ConfirmContent*> (content);

    if (confirm == nullptr || host == nullptr)
        return;

    // These handlers only mark the dialog closed and post the rest, so the button is not deleted
    // inside its own click.
    confirm->okButton.onClick = closingWith (close, 1);
    confirm->cancelButton.onClick = closingWith (close, 0);
    useContentLookAndFeel (*host, *confirm);
}

void wirePresetNameDialog (MrvModalContent* content, juce::Component* host, const CloseFunction& close)
{
    auto* nameContent = dynamic_cast<PresetNameContent*> (content);

    if (nameContent == nullptr || host == nullptr)
        return;

    nameContent->confirmButton.onClick = closingWith (close, 1);
    nameContent->cancelButton.onClick = closingWith (close, 0);
    useContentLookAndFeel (*host, *nameContent);

    auto& field = nameContent->textEditor;

    if (auto* dialogHost = dynamic_cast<EmbeddedDialogHost*> (host))
        dialogHost->setFocusTarget (&field);

    if (field.isShowing())
        field.grabKeyboardFocus();

    field.setCaretPosition (0);
    // Selecting the whole text lets typing replace the suggested name at once.
    field.setHighlightedRegion ({ 0, field.getTotalNumChars() });
    nameContent->onSubmit = closingWith (close, 1);
}
} // namespace MrvDialog
