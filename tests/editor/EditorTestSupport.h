#pragma once

#include "EditorProbe.h"
#include "processor/ParameterIds.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace EditorTestSupport
{
/** Delivers messages until the call-out boxes are gone and the delayed
    calls that dismiss them have run (a marker due after them has), for at
    most two seconds, so nothing is left pending when a test ends. */
inline void deliverUntilCallOutsAreGone()
{
    auto markerRan = std::make_shared<bool> (false);
    juce::Timer::callAfterDelay (200, [markerRan] { *markerRan = true; });
    auto* modal = juce::ModalComponentManager::getInstance();

    for (int i = 0; i < 100 && (! *markerRan || modal->getNumModalComponents() > 0); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    deliverPostedMessages();
}

/** For tests that open call-outs: they are gone before the next test runs
    and before the process ends. */
class CallOutTest : public testing::Test
{
protected:
    void TearDown() override { deliverUntilCallOutsAreGone(); }
};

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
