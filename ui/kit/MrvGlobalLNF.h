#pragma once

#include "FontSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Base look-and-feel of the plug-in's own UI: maps every font to the embedded typefaces. */
class MrvGlobalLNF : public juce::LookAndFeel_V4
{
public:
    MrvGlobalLNF() = default;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

private:
    // The typefaces live while this look-and-feel does.
    FontSet::User fontSet;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MrvGlobalLNF)
};

/** The typeface for a font under the embedded-font rule, Montserrat Medium when none was built. */
juce::Typeface::Ptr embeddedTypefaceForFont (const juce::Font& font);
