#pragma once

#include <juce_core/juce_core.h>

#include <iostream>
#include <sstream>

/** Collects what the framework's debug checks print while it exists: in a
    debug build JUCE writes a failed assertion ("JUCE Assertion failure in
    file:line") and its leak reports to std::cerr. */
class DebugOutputCapture
{
public:
    DebugOutputCapture() : previous (std::cerr.rdbuf (captured.rdbuf())) {}
    ~DebugOutputCapture() { std::cerr.rdbuf (previous); }

    juce::String text() const { return captured.str(); }

    /** The assertions that failed, one "file:line" a line. */
    juce::StringArray failedAssertions() const
    {
        juce::StringArray failed;

        for (const auto& line : juce::StringArray::fromLines (text()))
            if (line.startsWith ("JUCE Assertion failure in "))
                failed.add (line.fromFirstOccurrenceOf ("JUCE Assertion failure in ", false, false));

        return failed;
    }

private:
    std::ostringstream captured;
    std::streambuf* previous;

    JUCE_DECLARE_NON_COPYABLE (DebugOutputCapture)
};
