#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The settings panel's small knobs: a flat white disc with a dark dot that
    stands straight up at the middle of the rotary range. */
class MorvaneWhiteSmallKnobVectorLNF : public juce::LookAndFeel_V4
{
public:
    MorvaneWhiteSmallKnobVectorLNF() = default;

    void drawRotarySlider (juce::Graphics& g,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPos,
                           float rotaryStartAngle,
                           float rotaryEndAngle,
                           juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MorvaneWhiteSmallKnobVectorLNF)
};

/** The process-wide instance the editor puts on its small knobs. It is made on
    first use (JUCE forbids look-and-feels during static initialisation) and
    lives until module exit, so it outlives every editor. */
MorvaneWhiteSmallKnobVectorLNF& whiteSmallKnobLookAndFeel();

/** Centre of the small knob's dot for a box and slider position. */
juce::Point<float>
    whiteSmallKnobDotCentre (int x, int y, int width, int height, float sliderPos, float rotaryStartAngle, float rotaryEndAngle);
