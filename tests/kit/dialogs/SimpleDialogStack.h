#pragma once

#include "DialogStack.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** A window-sized owner that keeps embedded dialogs as the editor does: a
    stack, bottom first, whose top dialog covers the owner, stands in front and
    holds the keyboard focus. The gallery and the kit tests show dialogs on it. */
class SimpleDialogStack : public juce::Component, public MrvDialog::DialogStack
{
public:
    SimpleDialogStack() { setSize (512, 528); }

    ~SimpleDialogStack() override
    {
        for (auto& dialog : dialogs)
        {
            dialog->setLookAndFeel (nullptr);
            removeChildComponent (dialog.get());
        }

        dialogs.clear();
    }

    void pushEmbeddedDialog (std::unique_ptr<juce::Component> dialog) override
    {
        if (dialog == nullptr || ! juce::MessageManager::getInstance()->isThisTheMessageThread())
            return;

        addAndMakeVisible (*dialog);
        dialogs.push_back (std::move (dialog));
        placeTopDialog();
    }

    void removeEmbeddedDialog (juce::Component* dialog) override
    {
        if (dialog == nullptr)
            return;

        if (! juce::MessageManager::getInstance()->isThisTheMessageThread())
        {
            juce::MessageManager::callAsync (
                [self = SafePointer<SimpleDialogStack> (this), target = SafePointer<juce::Component> (dialog)]
                {
                    if (self != nullptr && target != nullptr)
                        self->removeEmbeddedDialog (target.getComponent());
                });
            return;
        }

        const auto found = std::find_if (dialogs.begin(), dialogs.end(), [dialog] (const auto& d) { return d.get() == dialog; });

        if (found == dialogs.end())
            return;

        dialog->setLookAndFeel (nullptr);
        removeChildComponent (dialog);
        dialogs.erase (found);
        placeTopDialog();
    }

    /** Full bounds, front position and keyboard focus for the top dialog; the
        editor does this after every change of the stack and every flash. */
    void placeTopDialog()
    {
        if (auto* top = topDialog())
        {
            top->setBounds (getLocalBounds());
            top->toFront (true);

            if (top->isShowing())
                top->grabKeyboardFocus();
        }
    }

    juce::Component* topDialog() const { return dialogs.empty() ? nullptr : dialogs.back().get(); }
    size_t size() const { return dialogs.size(); }

private:
    std::vector<std::unique_ptr<juce::Component>> dialogs;
};
