#pragma once

#include "EditorProbe.h"
#include "processor/ParameterIds.h"

#include <gtest/gtest.h>

namespace EditorTestSupport
{
/** A processor and its editor without a window, ticked on the test's clock:
    the editor's own timer is stopped, so nothing moves between calls. */
class EditorTest : public testing::Test
{
protected:
    EditorTest()
    {
        editor.setVisible (true);
        probe.stopTimer();
    }

    /** Sets a parameter in its own units, as the host does. */
    void set (const char* parameterId, float value)
    {
        auto* parameter = processor.valueTreeState.getParameter (parameterId);
        ASSERT_NE (parameter, nullptr) << parameterId;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    /** Ticks every 16 ms for the given time. */
    void advance (int milliseconds)
    {
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 16)
            editor.tick (nowMs += 16);
    }

    static juce::String textOf (const juce::Button& button) { return button.getButtonText(); }

    ZelAudioProcessor processor;
    ZelAudioProcessorEditor editor { processor };
    EditorProbe probe { editor };
    juce::uint32 nowMs = juce::Time::getMillisecondCounter();
};
} // namespace EditorTestSupport
