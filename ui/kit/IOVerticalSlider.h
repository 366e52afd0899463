#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace IOVerticalSliderParts
{
/** The fader's own look-and-feel: thumb radius and slider bounds follow the
    fader's geometry so the framework maps values onto the drawn track. */
class IoInteractionLnf : public juce::LookAndFeel_V4
{
public:
    IoInteractionLnf() = default;
    int getSliderThumbRadius (juce::Slider& slider) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider& slider) override;
};

/** Holds the look-and-feel in a base that is built before the slider and
    destroyed after it, so no part of the slider ever outlives it, whichever
    thread deletes the fader. */
struct InteractionLnfHolder
{
    IoInteractionLnf interactionLnf;
};
} // namespace IOVerticalSliderParts

/** The vertical input/output gain fader: a white thumb with soft shadows over
    the track, and a 60 x 60 px label box under it that shows the name, or the
    value text while dragged and for 1.5 s after release, with a fade between. */
class IOVerticalSlider : private IOVerticalSliderParts::InteractionLnfHolder, public juce::Slider
{
public:
    using IoInteractionLnf = IOVerticalSliderParts::IoInteractionLnf;

    /** Label timing states. */
    enum LabelState
    {
        labelIdle = 0,
        labelDragging = 1,
        labelHolding = 2,
        labelFadingOut = 3,
        labelFadingIn = 4
    };

    /** Track geometry for a fader size and thumb size, all px. */
    struct Geometry
    {
        int thumbRadius = 0;
        int labelHeight = 0;
        int trackAreaHeight = 0;
        int trackTop = 0;
        int trackHeight = 0;
    };

    static Geometry geometryFor (int width, int height, int thumbSize);

    explicit IOVerticalSlider (juce::String name);
    ~IOVerticalSlider() override;

    void setThumbSize (int px);
    int getThumbSize() const noexcept { return thumbSize; }
    Geometry getGeometry() const { return geometryFor (getWidth(), getHeight(), thumbSize); }

    /** Label timing step; called by the editor's 16 ms timer. */
    void tick (juce::uint32 nowMs);

    bool isShowingValue() const noexcept { return showValue; }
    float getLabelAlpha() const noexcept { return labelAlpha; }
    int getLabelState() const noexcept { return labelState; }
    juce::uint32 getStateStartMs() const noexcept { return stateStartMs; }
    const juce::String& getLabelName() const noexcept { return name; }

    /** The text the label box shows now. */
    juce::String getLabelText();

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics& g) override;

private:
    void showValueLabel();

    juce::String name;
    int thumbSize = 16;
    int dragPixels = 500;
    int fineDragPixels = 4000;
    bool showValue = false;
    float labelAlpha = 1.0f;
    int labelState = labelIdle;
    juce::uint32 stateStartMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IOVerticalSlider)
};
