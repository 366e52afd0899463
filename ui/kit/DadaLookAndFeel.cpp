/*
 * Draws rotary sliders by rotating one embedded knob bitmap, and hands typeface lookup to
 * embeddedTypefaceForFont. The constructor loads the typefaces and decodes the bitmap once.
 * drawRotarySlider then turns the slider position into an angle and paints the bitmap through
 * knobImageTransform. When the bitmap is empty it falls back to the stock LookAndFeel_V4 knob.
 */
#include "DadaLookAndFeel.h"

#include "EmbeddedImage.h"
#include "FontSet.h"
#include "MrvGlobalLNF.h"

DadaLookAndFeel::DadaLookAndFeel()
{
    loadAllTypefaces();
    knobImage = embeddedImage ("ZOZ_IDARIZ_OD_KNOB_png");
}

DadaLookAndFeel::~DadaLookAndFeel() = default;

juce::Typeface::Ptr DadaLookAndFeel::getTypefaceForFont (const juce::Font& font) { return embeddedTypefaceForFont (font); }

juce::AffineTransform knobImageTransform (int imageWidth, int imageHeight, int x, int y, int width, int height, float angle)
{
    const auto iw = (float) imageWidth;
    const auto ih = (float) imageHeight;
    // The fit is uniform: a 200 x 200 image in a 100 x 80 box gets scale min(0.5, 0.4) = 0.4, so
    // it is drawn 80 x 80, and the translation below places it at x + 10, y + 0.
    const auto scale = juce::jmin ((float) width / iw, (float) height / ih);

    return juce::AffineTransform::rotation (angle, iw * 0.5f, ih * 0.5f)
        .scaled (scale)
        .translated (((float) width - scale * iw) * 0.5f + (float) x, ((float) height - scale * ih) * 0.5f + (float) y);
}

void DadaLookAndFeel::drawRotarySlider (juce::Graphics& g,
                                        int x,
                                        int y,
                                        int width,
                                        int height,
                                        float sliderPos,
                                        float rotaryStartAngle,
                                        float rotaryEndAngle,
                                        juce::Slider& slider)
{
    // An image with zero width or height would make the scale above divide by zero.
    if (! knobImage.isValid() || knobImage.getWidth() <= 0 || knobImage.getHeight() <= 0)
    {
        LookAndFeel_V4::drawRotarySlider (g, x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle, slider);
        return;
    }

    const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

    if (g.getClipBounds().isEmpty())
        return;

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImageTransformed (knobImage, knobImageTransform (knobImage.getWidth(), knobImage.getHeight(), x, y, width, height, angle), false);
}
