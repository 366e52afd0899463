/*
 * Maps every font request to the embedded typefaces, and falls back to Montserrat Medium when
 * chooseTypeface gives none.
 */
#include "MrvGlobalLNF.h"

#include "FontSet.h"

juce::Typeface::Ptr embeddedTypefaceForFont (const juce::Font& font)
{
    if (auto typeface = chooseTypeface (font))
        return typeface;

    return typefaceMontserratMedium();
}

juce::Typeface::Ptr MrvGlobalLNF::getTypefaceForFont (const juce::Font& font) { return embeddedTypefaceForFont (font); }
