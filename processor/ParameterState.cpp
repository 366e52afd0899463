/*
 * Edits parameter state documents in place. The edits drop per-slot properties and the bypass
 * entry, carry a live parameter across a load, reset values to their defaults, re-read every
 * stored value through NumberText and rewrite old filter-off values once. The removal helpers look
 * only at direct children, while the reset, read and migration steps recurse to every depth.
 */
#include "ParameterState.h"

#include "NumberText.h"
#include "ParameterIds.h"
#include "ParameterLayout.h"

#include <cmath>

namespace ParameterState
{
void stripTransientState (juce::ValueTree& tree)
{
    tree.removeProperty (isStateAProperty, nullptr);
    tree.removeProperty (presetNameProperty, nullptr);
    removeParamChild (tree, ParameterIds::bypassOn);
}

// Walks backwards so that removing child i leaves the indices still to visit unchanged; every
// match is removed, duplicates included.
void removeParamChild (juce::ValueTree& tree, const juce::String& parameterId)
{
    for (int i = tree.getNumChildren(); --i >= 0;)
    {
        const auto child = tree.getChild (i);

        if (child.hasType (paramType) && child.getProperty (idProperty).toString() == parameterId)
            tree.removeChild (i, nullptr);
    }
}

// Because the removal comes first, incoming ends with no such PARAM when live has none. Only the
// first live match is copied, and createCopy keeps incoming from sharing live's node.
bool keepLiveParam (const juce::ValueTree& live, juce::ValueTree& incoming, const juce::String& parameterId)
{
    removeParamChild (incoming, parameterId);

    for (const auto& child : live)
    {
        if (child.hasType (paramType) && child.getProperty (idProperty).toString() == parameterId)
        {
            incoming.appendChild (child.createCopy(), nullptr);
            return true;
        }
    }

    return false;
}

// The default is held normalised, so it is mapped through the range and snapped to real units; the
// high-pass default, for example, goes 0 to hpfFrom0To1(0) to off. PARAMs whose id names no
// parameter are left unchanged.
void resetParamValuesToDefaults (juce::ValueTree& tree, juce::AudioProcessorValueTreeState& state)
{
    for (auto child : tree)
    {
        if (child.hasType (paramType))
        {
            if (auto* parameter = state.getParameter (child.getProperty (idProperty).toString()))
            {
                const auto& range = parameter->getNormalisableRange();
                const auto normalised = juce::jlimit (0.0f, 1.0f, parameter->getDefaultValue());
                child.setProperty (valueProperty, range.snapToLegalValue (range.convertFrom0to1 (normalised)), nullptr);
            }
        }

        resetParamValuesToDefaults (child, state);
    }
}

void readParamValues (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& state)
{
    // The framework's parameter tree takes the value of any child whose id
    // names a parameter, whatever its type, so every value is read.
    if (tree.hasProperty (valueProperty))
    {
        if (auto value = NumberText::read (tree.getProperty (valueProperty)))
        {
            if (auto* parameter = state.getParameter (tree.getProperty (idProperty).toString()))
            {
                const auto& range = parameter->getNormalisableRange();
                // Values are clamped to the range's ends but not snapped, so a stored hpfHz of
                // 30000 becomes 20000. An id naming no parameter keeps its number unclamped.
                value = juce::jlimit ((double) range.start, (double) range.end, *value);
            }

            tree.setProperty (valueProperty, *value, nullptr);
        }
        else
        {
            tree.removeProperty (valueProperty, nullptr);
        }
    }

    for (auto child : tree)
        readParamValues (child, state);
}

void migrateFilterOffParam (juce::ValueTree& param)
{
    const auto id = param.getProperty (idProperty).toString();
    const auto value = (float) (double) param.getProperty (valueProperty);

    // The tolerance lets a float read of the stored double still match the old sentinels.
    if (id == ParameterIds::hpfHz && std::abs (value - 10.0f) <= 0.0001f)
        param.setProperty (valueProperty, ParameterLayout::hpfOffHz, nullptr);
    else if (id == ParameterIds::lpfHz && std::abs (value - 20000.0f) <= 0.0001f)
        param.setProperty (valueProperty, ParameterLayout::lpfOffHz, nullptr);
}

namespace
{
void migrateDepthFirst (juce::ValueTree& element)
{
    if (element.hasType (paramType))
        migrateFilterOffParam (element);

    for (auto child : element)
        migrateDepthFirst (child);
}
} // namespace

void migrateFilterOffSentinels (juce::ValueTree& tree)
{
    // The marker set on the root makes this run once per document; an invalid tree is left alone.
    if (! tree.isValid() || tree.hasProperty (filterOffSentinelsVersion))
        return;

    migrateDepthFirst (tree);
    tree.setProperty (filterOffSentinelsVersion, 1, nullptr);
}
} // namespace ParameterState
