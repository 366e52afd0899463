#pragma once

#include "BarButton.h"

#include <functional>

/** The small menu that a right click on "A" or "B" opens: copy the slot onto
    the other one, copy it to the state clipboard, paste the clipboard into
    it, reset it. Four rows of 32 px; it paints nothing itself, so only the
    rows show. After a row's action the close callback runs. */
class MrvStateMenu : public juce::Component
{
public:
    MrvStateMenu (const juce::String& copySlotText,
                  bool pasteEnabled,
                  std::function<void()> copySlot,
                  std::function<void()> copyState,
                  std::function<void()> pasteState,
                  std::function<void()> reset,
                  std::function<void()> close);

    void resized() override;

    std::function<void()> onClose;

    BarButton copySlotRow, copyStateRow, pasteStateRow, resetRow;

private:
    void setupRow (BarButton& row, std::function<void()> action);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MrvStateMenu)
};
