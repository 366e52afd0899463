/*
 * Renders kit components to images and checks chosen pixels: the meter's colours at two levels,
 * the shapes of the two knob styles, a foot switch drawn only while down, a hover-faded hitbox,
 * and panel shadows that ignore their colour's hue. The colour helpers accept ranges where
 * anti-aliasing or gradients make exact values unreliable. Elsewhere the checks use exact values.
 */
#include "DadaLookAndFeel.h"
#include "EphemeralOverlay.h"
#include "InteractiveSlider.h"
#include "KitTestSupport.h"
#include "MorvanePanelToggleHitboxButton.h"
#include "MorvaneWhiteSmallKnobVectorLNF.h"
#include "PanelPainter.h"
#include "SimpleVUMeter.h"
#include "ToggleImageButton.h"

#include <gtest/gtest.h>

namespace
{
// The loose thresholds let gradient and anti-aliased shades pass as red or white.
bool isReddish (juce::Colour c) { return c.getRed() > 150 && c.getGreen() < 100 && c.getBlue() < 100; }
bool isWhiteish (juce::Colour c) { return c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200; }

juce::Image renderMeterAt (float level)
{
    SimpleVUMeter meter;
    meter.setSize (8, 176);
    meter.setVisible (true);
    meter.setSources ([level] { return level; }, [] { return true; }, 1000);

    // Ticks every 16 ms for nearly three seconds, so the meter settles at the level before it is
    // rendered.
    for (juce::uint32 t = 1016; t < 4000; t += 16)
        meter.tick (t);

    return renderComponent (meter);
}
} // namespace

TEST (RenderCheck, MeterIsRedOnlyInItsTop24Pixels)
{
    const auto full = renderMeterAt (1.0f);

    for (int y = 1; y < 8; ++y)
        EXPECT_TRUE (isReddish (full.getPixelAt (4, y))) << "row " << y;

    for (int y = 24; y < 175; ++y)
        EXPECT_TRUE (isWhiteish (full.getPixelAt (4, y))) << "row " << y;

    // Level 0.85 tops out below y = 24: no red anywhere.
    const auto lower = renderMeterAt (0.85f);

    for (int y = 0; y < 176; ++y)
        EXPECT_FALSE (isReddish (lower.getPixelAt (4, y))) << "row " << y;

    // Above the bar only the dark background shows.
    EXPECT_EQ (lower.getPixelAt (4, 10), juce::Colour (0xff2d2d2d));
}

TEST (RenderCheck, SmallKnobIsADiscOfTheShorterSide)
{
    InteractiveSlider knob;
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setLookAndFeel (&whiteSmallKnobLookAndFeel());
    knob.setRange (0.0, 1.0);
    knob.setValue (0.5, juce::dontSendNotification);
    knob.setSize (96, 48);
    const auto image = renderComponent (knob);
    knob.setLookAndFeel (nullptr);

    // The disc's diameter is the 48 px height, centred at x 48. The points at x 10 and 86 are 38
    // px from the centre, outside the 24 px radius.
    EXPECT_EQ (image.getPixelAt (48, 40), juce::Colour (0xffe6e7e8));
    EXPECT_EQ (image.getPixelAt (10, 24).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (86, 24).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (48, 9), juce::Colour (0xff2d2d2d)); // the dot, straight up
}

TEST (RenderCheck, PedalKnobFillsTheHeightCentred)
{
    DadaLookAndFeel lnf;
    InteractiveSlider knob;
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setLookAndFeel (&lnf);
    knob.setSize (100, 60);
    const auto image = renderComponent (knob);
    knob.setLookAndFeel (nullptr);

    // The knob is transparent near both sides and opaque at the centre.
    EXPECT_EQ (image.getPixelAt (5, 30).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (95, 30).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (50, 30).getAlpha(), 255);
}

TEST (RenderCheck, FootSwitchDrawnOnlyWhileDown)
{
    juce::Image bitmap (juce::Image::ARGB, 96, 96, true);
    bitmap.clear (bitmap.getBounds(), juce::Colours::white);

    ToggleImageButton button ("bypassOn");
    button.onImage = bitmap;
    button.drawOnlyWhileDown = true;
    button.setSize (48, 48);

    // Not down, the button draws nothing.
    EXPECT_EQ (renderComponent (button).getPixelAt (24, 24).getAlpha(), 0);

    button.setState (juce::Button::buttonDown);
    // 0.85 * 255 = 216.75, hence 217 give or take one.
    EXPECT_NEAR (renderComponent (button).getPixelAt (24, 24).getAlpha(), 217, 1); // 85 %
}

TEST (RenderCheck, HitboxFillFollowsTheHoverAmount)
{
    MorvaneHitboxLNF lnf;
    MorvanePanelToggleHitboxButton hitbox;
    hitbox.setLookAndFeel (&lnf);
    hitbox.setSize (128, 64);

    EXPECT_EQ (renderComponent (hitbox).getPixelAt (64, 32).getAlpha(), 0);

    // The fade starts at 100 and is sampled 150 ms later, at 250.
    hitbox.startHoverFade (1.0f, 100);
    hitbox.tick (250);
    const auto pixel = renderComponent (hitbox).getPixelAt (64, 32);
    // 204 is 0.8 * 255.
    EXPECT_EQ (pixel.getAlpha(), 204);
    // Premultiplied storage may round a channel by one.
    EXPECT_NEAR (pixel.getRed(), 0x1c, 1);
    EXPECT_NEAR (pixel.getGreen(), 0x1c, 1);
    EXPECT_NEAR (pixel.getBlue(), 0x1c, 1);
    hitbox.setLookAndFeel (nullptr);
}

TEST (RenderCheck, ShadowsAreBlackWhateverTheirColour)
{
    PanelStyle style;
    // A strongly red wide shadow offset downward, with no near shadow, corner rounding or outline.
    style.wideShadow = { juce::Colour (0xffff2020), 6, 0.0f, 30.0f };
    style.nearShadow = {};
    style.cornerRadius = 0.0f;
    style.outlineThickness = 0.0f;

    juce::Image image (juce::Image::ARGB, 100, 100, true);
    {
        juce::Graphics g (image);
        drawPanel (g, { 0.0f, 0.0f, 100.0f, 100.0f }, style);
    }

    const auto pixel = image.getPixelAt (50, 60);
    EXPECT_GT (pixel.getAlpha(), 200);
    // Inside the shadow the alpha is high, yet red and green stay 0.
    EXPECT_EQ (pixel.getRed(), 0);
    EXPECT_EQ (pixel.getGreen(), 0);

    // Above the offset shadow the panel stays clear.
    EXPECT_LT (image.getPixelAt (50, 2).getAlpha(), 40);
}
