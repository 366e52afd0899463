/*
 * Binds a slider to a parameter through the framework's attachment and also listens to the
 * slider's drags, so destruction can end a gesture whose drag never finished.
 */
#include "GestureEndingSliderAttachment.h"

GestureEndingSliderAttachment::GestureEndingSliderAttachment (juce::AudioProcessorValueTreeState& state,
                                                              const juce::String& parameterId,
                                                              juce::Slider& sliderToFollow) :
    slider (sliderToFollow),
    parameter (state.getParameter (parameterId)), attachment (state, parameterId, sliderToFollow)
{
    slider.addListener (this);
}

GestureEndingSliderAttachment::~GestureEndingSliderAttachment()
{
    slider.removeListener (this);

    // A drag that finished already ended its gesture through the attachment, so only one still
    // held is ended here, and only when the id named a parameter.
    if (dragHeld && parameter != nullptr)
        parameter->endChangeGesture();
}
