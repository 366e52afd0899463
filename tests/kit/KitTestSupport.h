#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "SyntheticMouseEvent.h"

/** Paints a component (and its children) into a transparent ARGB image at 1:1. */
inline juce::Image renderComponent (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}
