/*
 * Builds the small state menu as four styled rows stacked from the top. Each row's click runs its
 * action and then the close callback. The corner flags make the four buttons read as one rounded
 * block. The paste row is disabled when the caller reports nothing pasteable.
 */
#include "MrvStateMenu.h"

#include "FontSet.h"

MrvStateMenu::MrvStateMenu (const juce::String& copySlotText,
                            bool pasteEnabled,
                            std::function<void()> copySlot,
                            std::function<void()> copyState,
                            std::function<void()> pasteState,
                            std::function<void()> reset,
                            std::function<void()> close) :
    onClose (std::move (close)),
    copySlotRow (copySlotText, fontMedium (18.0f)), copyStateRow ("Copy state", fontMedium (18.0f)),
    pasteStateRow ("Paste state", fontMedium (18.0f)), resetRow ("Reset to default", fontMedium (18.0f))
{
    setOpaque (false);
    setupRow (copySlotRow, std::move (copySlot));
    setupRow (copyStateRow, std::move (copyState));
    setupRow (pasteStateRow, std::move (pasteState));
    setupRow (resetRow, std::move (reset));
    // The paste row still gets its action; only its enabled state reflects the caller's flag.
    pasteStateRow.setEnabled (pasteEnabled);

    // One rounded block: the first row's top and the last row's bottom corners.
    copySlotRow.setCornerFlags (true, true, false, false);
    copyStateRow.setCornerFlags (false, false, false, false);
    pasteStateRow.setCornerFlags (false, false, false, false);
    resetRow.setCornerFlags (false, false, true, true);

    setSize (160, 128);
}

void MrvStateMenu::setupRow (BarButton& row, std::function<void()> action)
{
    // Shared styling: 12 px corners, left-aligned light text inset 16 px, plain hover fill and no
    // hover outline.
    row.setCornerSize (12.0f);
    row.textJustification = juce::Justification::centredLeft;
    row.textInset = 16;
    row.fixedLightText = true;
    row.plainHoverFill = true;
    row.setHoverOutlineEnabled (false);

    row.onClick = [this, action = std::move (action)]
    {
        // The action may end the menu's life; nothing of it is touched after that.
        const juce::Component::SafePointer<MrvStateMenu> self (this);
        // The action is copied to a local before it runs. If it deletes the menu, the lambda
        // holding the captured action is destroyed mid-call, and the local copy keeps the callable
        // alive until it returns.
        const auto run = action;

        if (run != nullptr)
            run();

        // Checked through the safe pointer, so onClose runs only when the action left the menu
        // alive.
        if (auto* menu = self.getComponent(); menu != nullptr && menu->onClose != nullptr)
            menu->onClose();
    };

    addAndMakeVisible (row);
}

void MrvStateMenu::resized()
{
    auto area = getLocalBounds();

    // Each row takes 32 px from the top, or whatever height remains. At the 128 px of setSize all
    // four fit exactly; a shorter menu gives the last rows less height, down to zero.
    for (auto* row : { &copySlotRow, &copyStateRow, &pasteStateRow, &resetRow })
        row->setBounds (area.removeFromTop (juce::jmin (area.getHeight(), 32)));
}
