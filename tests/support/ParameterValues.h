#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace ParameterValues
{
/** Every parameter's normalised value, in the processor's order: what a test
    compares before and after something that must move none of them. */
inline std::vector<float> of (const juce::AudioProcessor& processor)
{
    std::vector<float> values;

    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());

    return values;
}
} // namespace ParameterValues
