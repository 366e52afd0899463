#pragma once

#include "processor/ParameterIds.h"
#include "processor/ZelAudioProcessor.h"

/** States a host keeps for projects whose footswitch matters, as the
    plug-in's own state bytes; "ZEL Amount" is moved in each, so that a
    restore shows in more than the bypass. */
namespace FootswitchProjects
{
inline void setValue (ZelAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.valueTreeState.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline juce::MemoryBlock stateOf (ZelAudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

/** Saved with the footswitch on (bypassed) or off, both slots filled. */
inline juce::MemoryBlock saved (bool footswitchOn)
{
    ZelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    setValue (processor, ParameterIds::zelAmount, 0.2f);
    setValue (processor, ParameterIds::bypassOn, footswitchOn ? 1.0f : 0.0f);
    return stateOf (processor);
}

/** The state as a version saved it that kept no footswitch; empty when it
    does not parse. */
inline juce::MemoryBlock withoutFootswitch (const juce::MemoryBlock& state)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());

    if (xml == nullptr)
        return {};

    xml->removeAttribute (ParameterIds::bypassOn);
    juce::MemoryBlock earlier;
    juce::AudioProcessor::copyXmlToBinary (*xml, earlier);
    return earlier;
}

/** Saved bypassed, by a version that kept no footswitch. */
inline juce::MemoryBlock savedByAnEarlierVersion() { return withoutFootswitch (saved (true)); }

/** Bypassed, then a slot document that holds the bypass off pasted into B,
    B made live and the same pasted onto it again: the footswitch stays on
    throughout. Empty when a paste is refused. */
inline juce::MemoryBlock savedAfterPastesAndASwitch()
{
    ZelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    setValue (processor, ParameterIds::bypassOn, 1.0f);

    const auto pasted = juce::parseXML (R"(<ZELParamsV1 filterOffSentinelsVersion="1"><PARAM id="bypassOn" value="0"/>)"
                                        R"(<PARAM id="zelAmount" value="0.2"/></ZELParamsV1>)");
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*pasted, block);

    if (! processor.writeSlotState (1, block))
        return {};

    processor.selectSlotB();

    if (! processor.writeSlotState (1, block))
        return {};

    return stateOf (processor);
}
} // namespace FootswitchProjects
