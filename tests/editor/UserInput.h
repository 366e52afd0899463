#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

/** Input as the windowing system delivers it: through the window's peer, so
    the modal manager, the focused component and every mouse listener see it
    the way they see a user's. */
namespace UserInput
{
/** A mouse button pressed and released at a position in the window. */
inline void
    clickAt (juce::Component& window, juce::Point<float> position, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
{
    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr);
    const auto now = juce::Time::currentTimeMillis();
    using Source = juce::MouseInputSource;
    peer->handleMouseEvent (Source::InputSourceType::mouse, position, {}, Source::defaultPressure, 0.0f, now);
    peer->handleMouseEvent (Source::InputSourceType::mouse, position, button, Source::defaultPressure, 0.0f, now + 1);
    peer->handleMouseEvent (Source::InputSourceType::mouse, position, {}, Source::defaultPressure, 0.0f, now + 20);
}

/** A click at the centre of a component, in its window. */
inline void clickOn (juce::Component& component, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
{
    auto* window = component.getTopLevelComponent();
    clickAt (*window, window->getLocalPoint (&component, component.getLocalBounds().getCentre()).toFloat(), button);
}

/** A key pressed while the window has the keyboard focus: it reaches the
    focused component first, then its parents. */
inline bool pressKey (juce::Component& window, const juce::KeyPress& key)
{
    auto* peer = window.getPeer();
    EXPECT_NE (peer, nullptr);
    return peer != nullptr && peer->handleKeyPress (key);
}
} // namespace UserInput
