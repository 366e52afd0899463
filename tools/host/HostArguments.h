#pragma once

#include <juce_core/juce_core.h>

/** A host program's command line after the program's name: an option's value is the token that
    follows it. */
struct HostArguments
{
    juce::StringArray tokens;

    juce::String valueOf (const juce::String& option, const juce::String& fallback = {}) const
    {
        const auto index = tokens.indexOf (option);
        return index >= 0 && index + 1 < tokens.size() ? tokens[index + 1] : fallback;
    }

    /** The values of an option that may be given more than once, in order. */
    juce::StringArray allValuesOf (const juce::String& option) const
    {
        juce::StringArray values;
        for (int i = 0; i + 1 < tokens.size(); ++i)
            if (tokens[i] == option)
                values.add (tokens[i + 1]);
        return values;
    }
};
