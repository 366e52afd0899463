#pragma once

#include "HoverFade.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The invisible button over the logo that opens the info panel. Its hover
    amount eases in and out over 150 ms and is painted by MorvaneHitboxLNF. */
class MorvanePanelToggleHitboxButton : public juce::TextButton
{
public:
    MorvanePanelToggleHitboxButton() = default;
    ~MorvanePanelToggleHitboxButton() override;

    void startHoverFade (float target, juce::uint32 nowMs = juce::Time::getMillisecondCounter());

    /** Hover ease step (smoothstep); called by the editor's 16 ms timer. */
    void tick (juce::uint32 nowMs);

    float getHoverAmount() const noexcept { return hover.amount; }
    bool isHoverAnimating() const noexcept { return hover.animating; }

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

private:
    HoverFade hover;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MorvanePanelToggleHitboxButton)
};

/** Paints the logo hit box as a dark rounded fill that follows its hover amount, and no text. */
class MorvaneHitboxLNF : public juce::LookAndFeel_V4
{
public:
    MorvaneHitboxLNF() = default;

    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MorvaneHitboxLNF)
};
