#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Binds a slider to a parameter as the framework's slider attachment does,
    and ends the gesture of a drag still held when it goes. The framework's
    attachment ends it only on the mouse-up, which a window the host has
    closed never sees, so the host would keep the parameter touched. */
class GestureEndingSliderAttachment : private juce::Slider::Listener
{
public:
    GestureEndingSliderAttachment (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId, juce::Slider& slider);
    ~GestureEndingSliderAttachment() override;

private:
    void sliderValueChanged (juce::Slider*) override {}
    void sliderDragStarted (juce::Slider*) override { dragHeld = true; }
    void sliderDragEnded (juce::Slider*) override { dragHeld = false; }

    juce::Slider& slider;
    juce::RangedAudioParameter* const parameter;
    // Listens before this object, so it begins and ends the gestures.
    juce::AudioProcessorValueTreeState::SliderAttachment attachment;
    bool dragHeld = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GestureEndingSliderAttachment)
};
