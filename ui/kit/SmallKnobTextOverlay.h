#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The caption under a small knob: shows the knob's name and cross-fades to its
    value while the knob is dragged, then back 1.5 s after release. Clicks pass
    through to the knob below. */
class SmallKnobTextOverlay : public juce::Component
{
public:
    enum State
    {
        idle = 0,
        dragging = 1,
        holding = 2,
        fading = 3
    };

    SmallKnobTextOverlay();

    void knobDragStarted();
    void knobValueChanged();
    void knobDragEnded (juce::uint32 nowMs);

    /** Fade step; called by the editor's 16 ms timer. */
    void tick (juce::uint32 nowMs);

    /** "OFF", a number followed by "hz", or a percentage, from the knob's value. */
    juce::String valueText() const;

    int getState() const noexcept { return state; }
    float getValueAlpha() const noexcept { return valueAlpha; }
    const juce::String& getCachedValueText() const noexcept { return cachedValueText; }

    void paint (juce::Graphics& g) override;

    /** Set by the owner after construction; the slider is not owned. */
    juce::Slider* slider = nullptr;
    juce::String name;
    /** 0 shows the slider's value text, 1 a percentage. */
    int captionKind = 0;

private:
    juce::String cachedValueText;
    int state = idle;
    float valueAlpha = 0.0f;
    juce::uint32 releaseMs = 0;
    juce::uint32 fadeStartMs = 0;
    float fadeFromAlpha = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SmallKnobTextOverlay)
};
