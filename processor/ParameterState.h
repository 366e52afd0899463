#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Helpers for the parameter state document: the parameter tree as XML with
    root "ZELParamsV1", carried by slot states, the host state, presets and
    the state clipboard. Every change is made without undo. */
namespace ParameterState
{
inline const juce::Identifier treeType { "ZELParamsV1" };
inline const juce::Identifier paramType { "PARAM" };
inline const juce::Identifier idProperty { "id" };
inline const juce::Identifier valueProperty { "value" };
inline const juce::Identifier filterOffSentinelsVersion { "filterOffSentinelsVersion" };
inline const juce::Identifier isStateAProperty { "isStateA" };
inline const juce::Identifier presetNameProperty { "presetName" };

/** Removes "isStateA", "presetName" and every direct bypass PARAM child, so
    that storing or applying a slot never carries or changes the bypass. */
void stripTransientState (juce::ValueTree& tree);

/** Removes every direct PARAM child whose id equals parameterId. */
void removeParamChild (juce::ValueTree& tree, const juce::String& parameterId);

/** Replaces incoming's PARAM for parameterId with a copy of the live one.
    Returns false, leaving incoming without such a PARAM, when live has none. */
bool keepLiveParam (const juce::ValueTree& live, juce::ValueTree& incoming, const juce::String& parameterId);

/** Sets every PARAM (at any depth) that names a parameter to its default in real units. */
void resetParamValuesToDefaults (juce::ValueTree& tree, juce::AudioProcessorValueTreeState& state);

/** Reads every "value" of the document (a PARAM's, or any element's at
    any depth, the root's included) from its text with NumberText, so the framework never parses
    stored text: a finite number is kept as a number, limited to the range
    of the parameter the element's id names; anything else is removed, and
    the element then counts as one written without a value. Every document
    from outside passes this before it is applied or stored. */
void readParamValues (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& state);

/** Documents without "filterOffSentinelsVersion" used hpf 10 Hz and lpf
    20000 Hz for "off"; rewrites them to the present off values once. */
void migrateFilterOffSentinels (juce::ValueTree& tree);
void migrateFilterOffParam (juce::ValueTree& param);
} // namespace ParameterState
