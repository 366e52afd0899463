#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Refers to a call-out box that the editor opened and listens to.

    The framework deletes a dismissed box as a member of its modal callback,
    so by the time the box reports its deletion it is no longer a
    juce::CallOutBox: a typed safe pointer then reads as null although it
    still refers to the box. This one keeps the box by its address, so the
    box is recognised while it is being deleted and never reached through a
    cast that fails. */
class CallOutBoxPointer
{
public:
    CallOutBoxPointer& operator= (juce::CallOutBox* box) noexcept
    {
        pointer = box;
        return *this;
    }

    /** The box, or null when it is gone or being deleted. */
    juce::CallOutBox* get() const noexcept { return dynamic_cast<juce::CallOutBox*> (pointer.getComponent()); }

    /** True for the box this refers to, even while it is being deleted. */
    bool refersTo (const juce::Component& component) const noexcept { return pointer.getComponent() == &component; }

private:
    juce::Component::SafePointer<juce::Component> pointer;
};
