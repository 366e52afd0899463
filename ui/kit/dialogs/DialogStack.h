#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace MrvDialog
{
/** What a component must offer to show embedded dialogs over itself.

    The owner (the editor) derives from juce::Component and from this class,
    keeps the dialogs in a stack, bottom first, and gives only the top one the
    full bounds, the front position and the keyboard focus. */
class DialogStack
{
public:
    virtual ~DialogStack() = default;

    /** Takes ownership of a dialog and places it on top. Message thread only;
        anywhere else the dialog is deleted and nothing is shown. */
    virtual void pushEmbeddedDialog (std::unique_ptr<juce::Component> dialog) = 0;

    /** Removes and deletes a dialog of the stack; anything else is ignored.
        May be called from any thread: elsewhere it posts itself to the
        message thread. */
    virtual void removeEmbeddedDialog (juce::Component* dialog) = 0;
};
} // namespace MrvDialog
