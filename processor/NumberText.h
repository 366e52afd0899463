#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Reads a number from text that comes from outside (stored states, preset
    files), without the framework's number parser, whose exponent and digit
    counters overflow on crafted text. Accepts decimal numbers with an
    optional sign, point and exponent ("-4.59", "1.0e-06"), surrounded by
    white space; "nan", "inf" and anything else give nothing. */
namespace NumberText
{
/** The number, or nothing when the text is not one or its value is beyond
    a double's range. Too small for a double reads as 0. */
std::optional<double> read (const juce::String& text);

/** A number held by a property: its value when it is a number type, else
    read from its text. Nothing for non-finite values and for anything else. */
std::optional<double> read (const juce::var& value);
} // namespace NumberText
