#pragma once

#include "ParameterIds.h"

#include <juce_core/juce_core.h>

#include <array>

/** A slot baseline as text in the host state: the normalised values of the
    tracked parameters in their fixed order, each with exactly nine decimals,
    separated by "," without spaces. */
namespace BaselineList
{
using Values = std::array<float, ParameterIds::numTracked>;

/** The value limited to 0..1; anything not above 0 (NaN and -0 included) is 0. */
float limitToUnit (float value) noexcept;

juce::String format (const Values& values);

/** Reads up to numTracked comma-separated numbers with the unit-aware number
    reader; missing, unreadable or non-finite ones are 0, all are limited to 0..1. */
Values parse (const juce::String& text);
} // namespace BaselineList
