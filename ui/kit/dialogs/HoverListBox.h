#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace MrvDialog
{
/** A list box that knows which row is under the mouse, also while the mouse
    is over the row components. */
class HoverListBox : public juce::ListBox
{
public:
    HoverListBox (const juce::String& name, juce::ListBoxModel* listModel);
    ~HoverListBox() override;

    /** The row under the mouse, -1 for none. */
    int getHoveredRow() const noexcept { return hoveredRow; }

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void resized() override;

private:
    void listenToViewedComponent();
    void setHoveredRow (int row);
    void hoverAt (const juce::MouseEvent& event);

    int hoveredRow = -1;
    juce::Component::SafePointer<juce::Component> viewedComponent;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HoverListBox)
};
} // namespace MrvDialog
