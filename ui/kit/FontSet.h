#pragma once

#include <juce_graphics/juce_graphics.h>

/** The plug-in's four embedded typefaces and the font makers every widget uses.

    Each typeface is made once per process from its embedded font file and lives
    until the module unloads. All functions are meant for the message thread,
    but their one-time set-up is safe from any thread. */

/** Makes sure all four typefaces exist before the first font is made. */
void loadAllTypefaces();

/** Each returns the shared typeface, or null when the platform could not build it. */
juce::Typeface::Ptr typefaceMontserratMedium();
juce::Typeface::Ptr typefaceMontserratBold();
juce::Typeface::Ptr typefaceMontserratLight();
juce::Typeface::Ptr typefaceJostBlack();

/** "Montserrat". */
const juce::String& familyMontserrat();

/** The common UI font (Montserrat Medium) at a height in pixels. */
juce::Font fontMedium (float heightPx);
/** Montserrat Medium for texts that may hold characters the face lacks. */
juce::Font fontMediumWithFallback (float heightPx);
/** Titles (Montserrat Bold). */
juce::Font fontBold (float heightPx);

/** Maps any font to one of the four typefaces by its typeface name: Montserrat
    names pick Light, Bold or Medium, Jost names pick Jost Black, anything else
    Montserrat Medium. */
juce::Typeface::Ptr chooseTypeface (const juce::Font& font);
