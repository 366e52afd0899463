/*
 * Paints the settings panel's small knobs as a white disc with a dark dot. drawRotarySlider gets
 * the dot's position from whiteSmallKnobDotCentre, so the same geometry can also be computed
 * outside painting. The look-and-feel is one function-local static, made on the first call.
 */
#include "MorvaneWhiteSmallKnobVectorLNF.h"

#include "KitColours.h"

#include <cmath>

MorvaneWhiteSmallKnobVectorLNF& whiteSmallKnobLookAndFeel()
{
    static MorvaneWhiteSmallKnobVectorLNF instance;
    return instance;
}

juce::Point<float>
    whiteSmallKnobDotCentre (int x, int y, int width, int height, float sliderPos, float rotaryStartAngle, float rotaryEndAngle)
{
    const auto r = (float) juce::jmin (width, height) * 0.5f;
    const auto cx = (float) x + (float) width * 0.5f;
    const auto cy = (float) y + (float) height * 0.5f;
    // The slider's angle has the middle of the rotary range and a quarter turn taken off it. At
    // sliderPos 0.5 this leaves a = -π/2, and because screen y grows downward the dot then sits
    // straight above the centre, 0.625 r away.
    const auto a =
        rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle) - (rotaryStartAngle + rotaryEndAngle) * 0.5f - 1.5707964f;
    return { cx + std::cos (a) * 0.625f * r, cy + std::sin (a) * 0.625f * r };
}

void MorvaneWhiteSmallKnobVectorLNF::drawRotarySlider (
    juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float rotaryStartAngle, float rotaryEndAngle, juce::Slider&)
{
    const auto d = (float) juce::jmin (width, height);
    const auto r = d * 0.5f;
    const auto cx = (float) x + (float) width * 0.5f;
    const auto cy = (float) y + (float) height * 0.5f;

    g.setColour (KitColours::nearWhite);
    g.fillEllipse (cx - r, cy - r, d, d);

    // The dot's radius is an eighth of the knob's radius, so its diameter is a quarter of that
    // radius.
    const auto t = r * 0.125f;
    const auto dot = whiteSmallKnobDotCentre (x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle);
    g.setColour (KitColours::darkGrey);
    g.fillEllipse (dot.x - t, dot.y - t, 2.0f * t, 2.0f * t);
}
