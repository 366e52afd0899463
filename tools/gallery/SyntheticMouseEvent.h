#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A mouse event aimed at a component, as the framework would deliver it;
    lets the gallery and the tests press and drag controls without a mouse. */
inline juce::MouseEvent mouseEventFor (juce::Component& target,
                                       juce::Point<float> position,
                                       juce::ModifierKeys mods = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                       int clicks = 1,
                                       juce::Point<float> downPosition = {})
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                             position,
                             mods,
                             juce::MouseInputSource::defaultPressure,
                             0.0f,
                             0.0f,
                             0.0f,
                             0.0f,
                             &target,
                             &target,
                             now,
                             downPosition,
                             now,
                             clicks,
                             false);
}
