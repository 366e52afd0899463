#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A mouse event aimed at a component, as the framework would deliver it. */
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

/** Paints a component (and its children) into a transparent ARGB image at 1:1. */
inline juce::Image renderComponent (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}
