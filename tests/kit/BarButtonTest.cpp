/*
 * Checks the bar button without a window or timer: hover is driven by explicit millisecond times
 * passed to setHoverTarget and advanceHover, so each expectation is a known point on a ramp.
 * Further cases cover the menu hover lock property, right presses and keys that must never fire
 * onClick, the fill and text colours each style picks, and the inset text rectangle.
 */
#include "BarButton.h"
#include "FontSet.h"
#include "KitColours.h"
#include "KitTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Start time for every hover ramp; only differences from it matter.
constexpr juce::uint32 t0 = 20000;
}

TEST (BarButton, HoverFadesLinearlyIn150Ms)
{
    BarButton button ("A", fontMedium (18.0f));
    button.setHoverTarget (1.0f, t0);
    EXPECT_TRUE (button.isHoverAnimating());

    // The ramp is linear over 150 ms, so 75 ms in gives 75 / 150 = 0.5.
    button.advanceHover (t0 + 75);
    EXPECT_NEAR (button.getHoverAmount(), 0.5f, 1.0e-6f);
    button.advanceHover (t0 + 149);
    EXPECT_LT (button.getHoverAmount(), 1.0f);
    button.advanceHover (t0 + 150);
    EXPECT_FLOAT_EQ (button.getHoverAmount(), 1.0f);
    EXPECT_FALSE (button.isHoverAnimating());

    // A target above 1 is clamped, so after the ramp the amount stays at 1.
    button.setHoverTarget (5.0f, t0 + 200);
    button.advanceHover (t0 + 400);
    EXPECT_FLOAT_EQ (button.getHoverAmount(), 1.0f);

    // resetHover jumps straight to 0 and stops the animation instead of fading.
    button.resetHover();
    EXPECT_FLOAT_EQ (button.getHoverAmount(), 0.0f);
    EXPECT_FALSE (button.isHoverAnimating());
}

TEST (BarButton, MenuHoverLockKeepsItHovered)
{
    BarButton button ("Default", fontMedium (17.0f));
    button.setSize (176, 34);
    // With this property set, neither mouseExit nor a later target of 0 takes the hover away.
    button.getProperties().set ("menuHoverLock", true);

    button.setHoverTarget (1.0f, t0);
    button.advanceHover (t0 + 150);
    button.mouseExit (mouseEventFor (button, { 5.0f, 5.0f }, {}));
    EXPECT_FLOAT_EQ (button.getHoverAmount(), 1.0f);
    EXPECT_FALSE (button.isHoverAnimating());

    button.setHoverTarget (0.0f, t0 + 200);
    button.advanceHover (t0 + 350);
    EXPECT_FLOAT_EQ (button.getHoverAmount(), 1.0f);
}

TEST (BarButton, RightClickRunsTheHandlerAndNeverClicks)
{
    BarButton button ("A", fontMedium (18.0f));
    button.setSize (34, 34);
    button.setClickingTogglesState (true);
    int rightClicks = 0, clicks = 0;
    button.onRightClick = [&] (const juce::MouseEvent&) { ++rightClicks; };
    button.onClick = [&] { ++clicks; };

    const auto right = juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier);
    // Down carries the right button modifier and up carries none; the pair must still count as a
    // right press that neither toggles nor clicks.
    button.mouseDown (mouseEventFor (button, { 10.0f, 10.0f }, right));
    button.mouseUp (mouseEventFor (button, { 10.0f, 10.0f }, {}));

    EXPECT_EQ (rightClicks, 1);
    EXPECT_EQ (clicks, 0);
    EXPECT_FALSE (button.getToggleState());

    // Without a handler the press is still swallowed.
    button.onRightClick = nullptr;
    button.mouseDown (mouseEventFor (button, { 10.0f, 10.0f }, right));
    button.mouseUp (mouseEventFor (button, { 10.0f, 10.0f }, {}));
    EXPECT_EQ (clicks, 0);

    // keyPressed returns false for Return and Space, so the keyboard cannot click the button
    // either.
    EXPECT_FALSE (button.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_FALSE (button.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_EQ (clicks, 0);
}

TEST (BarButton, PlainStyleColours)
{
    BarButton button ("STEREO", fontMedium (15.0f));
    EXPECT_EQ (button.currentFillColour(), juce::Colour (0xff4c4c4c));
    EXPECT_EQ (button.currentTextColour(), juce::Colour (0xff1c1c1c));

    button.setSelected (true);
    EXPECT_EQ (button.currentTextColour(), juce::Colour (0xfff2f0e9));

    // Disabling falls back to the unselected text colour even while selected.
    button.setEnabled (false);
    EXPECT_EQ (button.currentTextColour(), juce::Colour (0xff1c1c1c));

    BarButton hoverFill ("<", fontMedium (18.0f));
    // plainHoverFill gives one fill at rest and the plain fill once fully hovered.
    hoverFill.plainHoverFill = true;
    EXPECT_EQ (hoverFill.currentFillColour(), juce::Colour (0xff383838));
    hoverFill.setHoverTarget (1.0f, t0);
    hoverFill.advanceHover (t0 + 150);
    EXPECT_EQ (hoverFill.currentFillColour(), juce::Colour (0xff4c4c4c));
}

TEST (BarButton, PillStyleColours)
{
    BarButton standard ("PILL", fontMedium (15.0f));
    standard.setPillStyle (true);
    standard.setAdaptiveTextColour (true);
    standard.setHoverTarget (1.0f, t0);
    standard.advanceHover (t0 + 150);
    EXPECT_EQ (standard.currentFillColour(), juce::Colour (0xff4c4c4c));
    EXPECT_EQ (standard.currentTextColour(), juce::Colours::white);

    BarButton shortcut ("SHORTCUTS", fontMedium (15.0f));
    shortcut.setPillStyle (true);
    shortcut.setAccentHover (true);
    shortcut.setAdaptiveTextColour (true);
    shortcut.getProperties().set ("role", "Shortcut");
    // With accent hover and the Shortcut role, the hovered fill is neither custom colour, while
    // the text keeps the custom text colour.
    shortcut.setCustomColours (juce::Colour (0xffd368ac), juce::Colour (0xff123456));
    shortcut.setHoverTarget (1.0f, t0);
    shortcut.advanceHover (t0 + 150);
    EXPECT_EQ (shortcut.currentFillColour(), juce::Colour (0xffdc91c2));
    EXPECT_EQ (shortcut.currentTextColour(), juce::Colour (0xff123456));

    BarButton light ("DUAL MONO", fontMedium (15.0f));
    light.setPillStyle (true);
    light.setAdaptiveTextColour (true);
    // Adaptive text replaces the custom white text with black on this light fill, and full hover
    // turns the fill white.
    light.setCustomColours (juce::Colour (0xffe6e7e8), juce::Colours::white);
    EXPECT_EQ (light.currentTextColour(), juce::Colours::black);
    light.setHoverTarget (1.0f, t0);
    light.advanceHover (t0 + 150);
    EXPECT_EQ (light.currentFillColour(), juce::Colours::white);
}

TEST (BarButton, TextAreaInsetNeverGoesNegative)
{
    BarButton button ("Copy state", fontMedium (15.0f));
    button.textInset = 16;
    button.setSize (10, 30);
    // The inset is taken from both sides: 160 − 2 × 16 = 128 wide; at width 10 that would be −22,
    // so the width is clamped to 0 while x stays at the inset.
    EXPECT_EQ (button.textArea(), juce::Rectangle<int> (16, 0, 0, 30));

    button.setSize (160, 30);
    EXPECT_EQ (button.textArea(), juce::Rectangle<int> (16, 0, 128, 30));
}
