#pragma once

#include "HoverFade.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The flat text button of the whole UI, in a plain-bar or a pill style, with
    per-corner rounding, a hover that fades linearly over 150 ms on its own
    33 ms timer, a selected state and optional right-click handling. Keys never
    click it: they pass to the parent. */
class BarButton : public juce::Button, private juce::Timer
{
public:
    BarButton (const juce::String& name, juce::Font fontToUse);
    ~BarButton() override;

    void setCornerFlags (bool topLeft, bool topRight, bool bottomRight, bool bottomLeft);
    void setCornerSize (float size) noexcept { cornerSize = size; }
    float getCornerSize() const noexcept { return cornerSize; }
    /** Corner 0..3: top-left, top-right, bottom-right, bottom-left. */
    bool isCornerRounded (int corner) const noexcept { return corner >= 0 && corner < 4 && cornerFlags[corner]; }
    void setPillStyle (bool shouldUsePill) noexcept { pillStyle = shouldUsePill; }
    void setAccentHover (bool shouldUseAccent) noexcept { accentHover = shouldUseAccent; }
    void setCustomColours (juce::Colour fill, juce::Colour text);
    void setAdaptiveTextColour (bool shouldAdapt);
    void setHoverOutlineEnabled (bool shouldOutline);
    void setSelected (bool shouldBeSelected);
    bool isSelected() const noexcept { return selected; }

    /** Starts a hover fade towards target; "menuHoverLock" pins it at 1. */
    void setHoverTarget (float target, juce::uint32 nowMs = juce::Time::getMillisecondCounter());
    void resetHover();

    /** One fade step at a given time; the timer calls it with the millisecond counter. */
    void advanceHover (juce::uint32 nowMs);

    float getHoverAmount() const noexcept { return hover.amount; }
    bool isHoverAnimating() const noexcept { return hover.animating; }

    /** The colours paintButton uses now. */
    juce::Colour currentFillColour() const;
    juce::Colour currentTextColour() const;

    /** The area the text is drawn in. */
    juce::Rectangle<int> textArea() const;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    std::function<void (const juce::MouseEvent&)> onRightClick;

    /** Options the owner sets right after construction. */
    bool fixedLightText = false;
    bool plainHoverFill = false;
    int textJustification = juce::Justification::centred;
    int textInset = 0;

private:
    void timerCallback() override;
    bool isMenuHoverLocked() const;
    bool isLightAccent() const;
    bool isEffectivelyEnabled() const;
    juce::Path shapeFor (float x, float y, float w, float h, float corner) const;

    juce::Font font;
    bool selected = false;
    float cornerSize = 12.0f;
    /** Top-left, top-right, bottom-right, bottom-left. */
    bool cornerFlags[4] = { true, true, true, true };
    bool pillStyle = false;
    bool accentHover = false;
    bool customColours = false;
    juce::Colour customFill { 0x00000000 };
    juce::Colour customText { 0x00000000 };
    bool adaptiveTextColour = false;
    bool swallowNextMouseUp = false;
    bool hoverOutline = true;
    HoverFade hover;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BarButton)
};
