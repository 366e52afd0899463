/*
 * Builds the four embedded typefaces into one shared set and makes fonts from them. Each accessor
 * holds a FontSet::User only for the length of its call, so the set is made on first use if
 * nothing else keeps it. The typeface or font it returns holds its own reference and stays valid
 * afterwards. chooseTypeface maps a requested font's name onto one of the four faces.
 */
#include "FontSet.h"

#include <BinaryData.h>

namespace
{
juce::Typeface::Ptr makeEmbeddedTypeface (const char* resourceName)
{
    int size = 0;

    if (auto* data = BinaryData::getNamedResource (resourceName, size); data != nullptr && size > 0)
        return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);

    return {};
}

/** The one place that builds a typeface-backed font. Where newer JUCE versions
    build it from font options (family, height, style, typeface, fallback), JUCE 7
    has no per-font fallback switch, so the flag is accepted but has no effect. */
juce::Font makeFont (const juce::Typeface::Ptr& typeface, float heightPx, bool bold, bool /*fallbackEnabled*/)
{
    // The bold flag matters only on the fallback path; with a typeface, the weight comes from
    // which face was passed in.
    if (typeface != nullptr)
        return juce::Font (typeface).withHeight (heightPx);

    return juce::Font (familyMontserrat(), heightPx, bold ? juce::Font::bold : juce::Font::plain);
}
} // namespace

FontSet::FontSet() :
    montserratMedium (makeEmbeddedTypeface ("MontserratMedium_ttf")), montserratLight (makeEmbeddedTypeface ("MontserratLight_ttf")),
    montserratBold (makeEmbeddedTypeface ("MontserratBold_ttf")), jostBlack (makeEmbeddedTypeface ("JostBlack_ttf"))
{
}

juce::Typeface::Ptr typefaceMontserratMedium() { return FontSet::User()->montserratMedium; }

juce::Typeface::Ptr typefaceMontserratBold() { return FontSet::User()->montserratBold; }

juce::Typeface::Ptr typefaceMontserratLight() { return FontSet::User()->montserratLight; }

juce::Typeface::Ptr typefaceJostBlack() { return FontSet::User()->jostBlack; }

void loadAllTypefaces()
{
    // Making the set makes all four.
    const FontSet::User set;
}

const juce::String& familyMontserrat()
{
    static const juce::String family ("Montserrat");
    return family;
}

juce::Font fontMedium (float heightPx) { return makeFont (FontSet::User()->montserratMedium, heightPx, false, false); }

juce::Font fontMediumWithFallback (float heightPx) { return makeFont (FontSet::User()->montserratMedium, heightPx, false, true); }

juce::Font fontBold (float heightPx) { return makeFont (FontSet::User()->montserratBold, heightPx, true, false); }

juce::Typeface::Ptr chooseTypeface (const juce::Font& font)
{
    const FontSet::User set;
    // Matching is by substring and ignores case: "Montserrat Light" gives Light, and a bold font
    // named "Montserrat" gives Bold.
    const auto name = font.getTypefaceName().toLowerCase();

    if (name.contains ("montserrat"))
    {
        if (name.contains ("light"))
            return set->montserratLight;

        return font.isBold() ? set->montserratBold : set->montserratMedium;
    }

    if (name.contains ("jost"))
        return set->jostBlack;

    return set->montserratMedium;
}
