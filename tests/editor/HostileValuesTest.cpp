/*
 * Feeds values that are not finite numbers to a live editor and checks that its sliders end up
 * showing finite values and stop re-setting themselves. `slider()` looks a slider up by name among
 * the placed children. `valueChangesOnceSettled()` lets messages run for 300 ms, then counts the
 * sliders' value callbacks over another 300 ms. The three tests deliver such values through a user
 * preset, through a host project state for both slots, and through host parameter writes, some of
 * them from another thread.
 */
#include "EditorTestSupport.h"

#include "processor/HostStateDocument.h"
#include "support/XmlBlockText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

namespace
{
/** The real editor in a window while values that are not numbers arrive:
    it must show numbers and let the message loop go quiet again. */
class EditorOnValuesThatAreNoNumbers : public EditorTestSupport::PresetSceneTest
{
protected:
    juce::Slider& slider (const char* name)
    {
        for (const auto& child : probe().placedChildren())
            if (juce::String (child.name) == name)
                if (auto* found = dynamic_cast<juce::Slider*> (child.component))
                    return *found;

        ADD_FAILURE() << "no slider " << name;
        return *dynamic_cast<juce::Slider*> (probe().placedChildren()[6].component);
    }

    /** Lets the editor settle, then counts how often the sliders' values are
        set while messages are delivered for a bounded time: a slider fed a
        value that is not a number sets itself again on every message. */
    int valueChangesOnceSettled()
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (300);

        struct Counter : juce::Value::Listener
        {
            void valueChanged (juce::Value&) override { ++count; }
            int count = 0;
        } counter;

        // Six sliders share one counter, so the total counts every re-set across all of them.
        for (auto* name : sliders)
            slider (name).getValueObject().addListener (&counter);

        juce::MessageManager::getInstance()->runDispatchLoopUntil (300);

        for (auto* name : sliders)
            slider (name).getValueObject().removeListener (&counter);

        return counter.count;
    }

    void expectSlidersShowNumbers (const juce::String& where)
    {
        for (auto* name : sliders)
            EXPECT_TRUE (std::isfinite (slider (name).getValue())) << name << " " << where;
    }

    static juce::String documentOfNonNumbers (bool withBypass)
    {
        // The document sets output gain and frequency to "nan", low-pass to "inf", and mix to an
        // exponent far beyond float range. It lists drive twice, first as 12 and then as "nan".
        // Bypass is included only when asked for.
        return juce::String ("<ZELParamsV1 filterOffSentinelsVersion=\"1\">") + (withBypass ? "<PARAM id=\"bypassOn\" value=\"0\"/>" : "") +
               "<PARAM id=\"outputGain\" value=\"nan\"/><PARAM id=\"zelFreq\" value=\"nan\"/><PARAM id=\"lpfHz\" value=\"inf\"/>"
               "<PARAM id=\"globalMix\" value=\"1E9999999999\"/><PARAM id=\"zelDriveDb\" value=\"12\"/>"
               "<PARAM id=\"zelDriveDb\" value=\"nan\"/></ZELParamsV1>";
    }

    static constexpr const char* sliders[] = { "outputSlider", "inputSlider", "freqKnob", "driveKnob", "lpfKnob", "mixKnob" };
};
} // namespace

TEST_F (EditorOnValuesThatAreNoNumbers, StaysResponsiveOnAPresetOfThem)
{
    ASSERT_TRUE (library().getUserFolder().getChildFile ("Hostile.mrv").replaceWithText (documentOfNonNumbers (true)));
    probe().loadPresetIntoActiveSlot ("User/Hostile");

    EXPECT_EQ (valueChangesOnceSettled(), 0);
    expectSlidersShowNumbers ("after the preset");
    // After the preset, the output slider reads exactly 0 despite its "nan" value in the file.
    EXPECT_EQ (slider ("outputSlider").getValue(), 0.0);
}

TEST_F (EditorOnValuesThatAreNoNumbers, StaysResponsiveOnAProjectStateOfThem)
{
    HostStateDocument::Contents contents;
    contents.isStateA = false;
    // Both slots get the same non-number document, and slot B is marked as the active one.
    for (auto& block : contents.slotStates)
        block = blockOfText (documentOfNonNumbers (false));

    juce::MemoryBlock state;
    HostStateDocument::write (contents, state);
    processor().setStateInformation (state.getData(), (int) state.getSize());

    EXPECT_EQ (valueChangesOnceSettled(), 0);
    expectSlidersShowNumbers ("after the project state");

    // Switching to slot 0 loads the other copy, which must settle the same way.
    probe().clickSlot (0);
    EXPECT_EQ (valueChangesOnceSettled(), 0);
    expectSlidersShowNumbers ("after switching slots");
}

TEST_F (EditorOnValuesThatAreNoNumbers, StaysResponsiveWhenAHostSendsThem)
{
    auto& parameters = processor().valueTreeState;
    const auto notANumber = std::numeric_limits<float>::quiet_NaN();

    // The framework's wrappers set the value and then send it to the listeners.
    for (auto* id : { "outputGain", "zelFreq" })
        parameters.getParameter (id)->setValueNotifyingHost (notANumber);

    // The second pair of writes comes from another thread, joined before counting, so those
    // notifications reach the editor from off the message thread.
    std::thread audio (
        [&]
        {
            for (auto* id : { "lpfHz", "globalMix" })
                parameters.getParameter (id)->setValueNotifyingHost (notANumber);
        });
    audio.join();

    EXPECT_EQ (valueChangesOnceSettled(), 0);
    expectSlidersShowNumbers ("after the host's values");
}
