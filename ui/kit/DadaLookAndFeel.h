#pragma once

#include "FontSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's look-and-feel: embedded fonts, and rotary sliders drawn as the
    rotated knob bitmap. */
class DadaLookAndFeel : public juce::LookAndFeel_V4
{
public:
    DadaLookAndFeel();
    ~DadaLookAndFeel() override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    void drawRotarySlider (juce::Graphics& g,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPos,
                           float rotaryStartAngle,
                           float rotaryEndAngle,
                           juce::Slider& slider) override;

    const juce::Image& getKnobImage() const noexcept { return knobImage; }

private:
    // The typefaces live while this look-and-feel does.
    FontSet::User fontSet;
    juce::Image knobImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DadaLookAndFeel)
};

/** The knob's transform for a box: rotation about the image centre, uniform
    scale to fit, centred in the box. */
juce::AffineTransform knobImageTransform (int imageWidth, int imageHeight, int x, int y, int width, int height, float angle);
