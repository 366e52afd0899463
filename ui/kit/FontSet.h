#pragma once

#include <juce_graphics/juce_graphics.h>

/** The plug-in's four embedded typefaces, made together from their font files,
    and the font makers every widget uses.

    One set is shared by the whole process while anything holds it through a
    FontSet::User. The kit's look-and-feels that draw text hold one, so the
    typefaces live while any of the plug-in's UI does and go with the last of
    it, before the framework shuts down when a host unloads the plug-in. Asked
    for while nothing holds it, the set is made again; a font keeps its own
    typeface for as long as the font lives. All functions are meant for the
    message thread, but making the set is safe from any thread. */
class FontSet
{
public:
    /** Keeps the set alive while it exists; the first of them makes it. */
    using User = juce::SharedResourcePointer<FontSet>;

    FontSet();

    /** Each is null only when the platform could not build it. */
    const juce::Typeface::Ptr montserratMedium, montserratLight, montserratBold, jostBlack;

private:
    JUCE_DECLARE_NON_COPYABLE (FontSet)
};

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
