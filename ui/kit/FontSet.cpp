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

/** The typeface is held on the heap and never freed, so fonts made during static
    destruction still find it. */
struct TypefaceHolder
{
    explicit TypefaceHolder (const char* resourceName) : typeface (makeEmbeddedTypeface (resourceName)) {}
    juce::Typeface::Ptr typeface;
};

/** The one place that builds a typeface-backed font. Where newer JUCE versions
    build it from font options (family, height, style, typeface, fallback), JUCE 7
    has no per-font fallback switch, so the flag is accepted but has no effect. */
juce::Font makeFont (const juce::Typeface::Ptr& typeface, float heightPx, bool bold, bool /*fallbackEnabled*/)
{
    if (typeface != nullptr)
        return juce::Font (typeface).withHeight (heightPx);

    return juce::Font (familyMontserrat(), heightPx, bold ? juce::Font::bold : juce::Font::plain);
}
} // namespace

juce::Typeface::Ptr typefaceMontserratMedium()
{
    static auto* holder = new TypefaceHolder ("MontserratMedium_ttf");
    return holder->typeface;
}

juce::Typeface::Ptr typefaceMontserratBold()
{
    static auto* holder = new TypefaceHolder ("MontserratBold_ttf");
    return holder->typeface;
}

juce::Typeface::Ptr typefaceMontserratLight()
{
    static auto* holder = new TypefaceHolder ("MontserratLight_ttf");
    return holder->typeface;
}

juce::Typeface::Ptr typefaceJostBlack()
{
    static auto* holder = new TypefaceHolder ("JostBlack_ttf");
    return holder->typeface;
}

void loadAllTypefaces()
{
    typefaceMontserratMedium();
    typefaceMontserratLight();
    typefaceMontserratBold();
    typefaceJostBlack();
}

const juce::String& familyMontserrat()
{
    static const juce::String family ("Montserrat");
    return family;
}

juce::Font fontMedium (float heightPx)
{
    loadAllTypefaces();
    return makeFont (typefaceMontserratMedium(), heightPx, false, false);
}

juce::Font fontMediumWithFallback (float heightPx)
{
    loadAllTypefaces();
    return makeFont (typefaceMontserratMedium(), heightPx, false, true);
}

juce::Font fontBold (float heightPx)
{
    loadAllTypefaces();
    return makeFont (typefaceMontserratBold(), heightPx, true, false);
}

juce::Typeface::Ptr chooseTypeface (const juce::Font& font)
{
    loadAllTypefaces();
    const auto name = font.getTypefaceName().toLowerCase();

    if (name.contains ("montserrat"))
    {
        if (name.contains ("light"))
            return typefaceMontserratLight();

        return font.isBold() ? typefaceMontserratBold() : typefaceMontserratMedium();
    }

    if (name.contains ("jost"))
        return typefaceJostBlack();

    return typefaceMontserratMedium();
}
