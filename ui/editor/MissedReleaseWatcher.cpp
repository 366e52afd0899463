#include "MissedReleaseWatcher.h"

#include <optional>

MissedReleaseWatcher::MissedReleaseWatcher (juce::Component& windowToWatch, ButtonReader readButtons) :
    window (windowToWatch), buttonReader (std::move (readButtons))
{
}

void MissedReleaseWatcher::setButtonReader (ButtonReader readButtons) { buttonReader = std::move (readButtons); }

juce::ModifierKeys MissedReleaseWatcher::pointerButtons() const
{
    // On Linux this asks the X server, and sets the framework's record of held
    // buttons to what it says.
    return (buttonReader != nullptr ? buttonReader() : juce::ComponentPeer::getCurrentModifiersRealtime()).withOnlyMouseButtons();
}

bool MissedReleaseWatcher::isInWindow (const juce::Component* component) const
{
    return component != nullptr && (component == &window || window.isParentOf (component));
}

int MissedReleaseWatcher::deliverMissedReleases()
{
    auto& desktop = juce::Desktop::getInstance();

    if (desktop.getNumDraggingMouseSources() == 0)
        return 0;

    std::optional<juce::ModifierKeys> pointerHolds;
    int delivered = 0;

    // Backwards: a source that is given its release leaves the list.
    for (int i = desktop.getNumDraggingMouseSources(); --i >= 0;)
    {
        auto* source = desktop.getDraggingMouseSource (i);

        if (source == nullptr || ! isInWindow (source->getComponentUnderMouse()))
            continue;

        if (! pointerHolds.has_value())
            pointerHolds = pointerButtons();

        const auto pressed = source->getCurrentModifiers().withOnlyMouseButtons().getRawFlags();

        if ((pointerHolds->getRawFlags() & pressed) != 0)
            continue;

        auto* peer = window.getPeer();

        if (peer == nullptr)
            continue;

        // As the windowing system does on a release: its record of held buttons
        // first, so the next motion over the window is no drag, then the event.
        // At the press's position the pointer stays over the pressed control.
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers.withoutFlags (pressed);
        peer->handleMouseEvent (source->getType(),
                                peer->globalToLocal (source->getLastMouseDownPosition()),
                                juce::ModifierKeys::currentModifiers,
                                source->getCurrentPressure(),
                                source->getCurrentOrientation(),
                                juce::Time::currentTimeMillis(),
                                {},
                                source->getIndex());
        ++delivered;
    }

    return delivered;
}
