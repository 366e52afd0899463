/*
 * Animates a hit-box button's hover background. Mouse enter and press start a fade to full, and
 * exit starts one to zero. The owner's tick advances the fade with a smoothstep and repaints while
 * it moves. MorvaneHitboxLNF reads the amount to paint a dark rounded fill.
 */
#include "MorvanePanelToggleHitboxButton.h"

#include "KitColours.h"

MorvanePanelToggleHitboxButton::~MorvanePanelToggleHitboxButton() = default;

void MorvanePanelToggleHitboxButton::startHoverFade (float target, juce::uint32 nowMs) { hover.start (target, nowMs); }

void MorvanePanelToggleHitboxButton::tick (juce::uint32 nowMs)
{
    if (hover.advance (nowMs, HoverFade::Curve::smoothStep))
        repaint();
}

void MorvanePanelToggleHitboxButton::mouseEnter (const juce::MouseEvent& event)
{
    juce::TextButton::mouseEnter (event);
    startHoverFade (1.0f);
}

void MorvanePanelToggleHitboxButton::mouseExit (const juce::MouseEvent& event)
{
    juce::TextButton::mouseExit (event);
    startHoverFade (0.0f);
}

void MorvanePanelToggleHitboxButton::mouseDown (const juce::MouseEvent& event)
{
    juce::TextButton::mouseDown (event);
    // A press also fades in, which covers a press that arrives without an enter.
    startHoverFade (1.0f);
}

void MorvanePanelToggleHitboxButton::mouseUp (const juce::MouseEvent& event) { juce::TextButton::mouseUp (event); }

void MorvaneHitboxLNF::drawButtonBackground (
    juce::Graphics& g, juce::Button& button, const juce::Colour&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    float amount = 0.0f;

    if (auto* hitbox = dynamic_cast<MorvanePanelToggleHitboxButton*> (&button))
        amount = hitbox->getHoverAmount();
    else if (shouldDrawButtonAsHighlighted || shouldDrawButtonAsDown)
        amount = 1.0f;

    if (amount <= 0.001f)
        return;

    // Alpha scales with the amount, so halfway through a fade the fill is 0.4 opaque.
    g.setColour (KitColours::nearBlack.withAlpha (0.8f * amount));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) button.getWidth(), (float) button.getHeight(), 12.0f);
}
