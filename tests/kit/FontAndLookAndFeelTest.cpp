/*
 * Covers the embedded typefaces and the look-and-feels built on them. A FontSet::User keeps the
 * set loaded; the font makers and chooseTypeface map names and styles onto the set's typefaces,
 * and once the last user goes the set drops them and rebuilds on the next request. The remaining
 * tests check the shared transparent callout look-and-feel and the geometry helpers that place the
 * white small knob's dot and fit the knob bitmap in a box.
 */
#include "DadaLookAndFeel.h"
#include "FontSet.h"
#include "MorvaneWhiteSmallKnobVectorLNF.h"
#include "MrvGlobalLNF.h"
#include "TransparentCalloutLookAndFeel.h"

#include <gtest/gtest.h>

TEST (FontSet, EmbeddedTypefacesLoad)
{
    // Holding a user keeps the set alive for the whole test, so repeated lookups return the same
    // typeface object.
    const FontSet::User fontSet;
    loadAllTypefaces();
    ASSERT_NE (typefaceMontserratMedium(), nullptr);
    ASSERT_NE (typefaceMontserratBold(), nullptr);
    ASSERT_NE (typefaceMontserratLight(), nullptr);
    ASSERT_NE (typefaceJostBlack(), nullptr);
    // Comparing raw pointers shows two calls share one typeface rather than loading it twice.
    EXPECT_EQ (typefaceMontserratMedium().get(), typefaceMontserratMedium().get());
    EXPECT_EQ (familyMontserrat(), "Montserrat");
}

TEST (FontSet, MakersUseTheirTypefaceAtTheHeight)
{
    const FontSet::User fontSet;
    const auto medium = fontMedium (15.0f);
    EXPECT_EQ (medium.getTypefacePtr().get(), typefaceMontserratMedium().get());
    EXPECT_FLOAT_EQ (medium.getHeight(), 15.0f);

    const auto bold = fontBold (16.0f);
    EXPECT_EQ (bold.getTypefacePtr().get(), typefaceMontserratBold().get());
    EXPECT_TRUE (bold.isBold());
    EXPECT_FLOAT_EQ (bold.getHeight(), 16.0f);

    // The fallback variant still resolves to the medium face while the embedded set is loaded.
    EXPECT_EQ (fontMediumWithFallback (12.0f).getTypefacePtr().get(), typefaceMontserratMedium().get());
}

TEST (FontSet, ChooseTypefaceByName)
{
    const FontSet::User fontSet;
    struct Case
    {
        const char* name;
        bool bold;
        juce::Typeface::Ptr (*expected)();
    };

    // Matching ignores case; a light name picks the light face even with bold asked, a Jost name
    // picks Jost Black either way, a plain Montserrat name picks bold or medium by the flag, and
    // any other name, including a placeholder family or one mixing both families, falls back to
    // medium.
    const Case cases[] = {
        { "Montserrat Light", true, typefaceMontserratLight },
        { "montserrat light", false, typefaceMontserratLight },
        { "Montserrat", true, typefaceMontserratBold },
        { "Montserrat", false, typefaceMontserratMedium },
        { "JOST", false, typefaceJostBlack },
        { "Jost Black", true, typefaceJostBlack },
        { "Montserrat Jost", false, typefaceMontserratMedium },
        { "<Sans-Serif>", false, typefaceMontserratMedium },
        { "DejaVu Sans", true, typefaceMontserratMedium },
    };

    for (const auto& c : cases)
    {
        const juce::Font font (c.name, 14.0f, c.bold ? juce::Font::bold : juce::Font::plain);
        EXPECT_EQ (chooseTypeface (font).get(), c.expected().get()) << c.name << (c.bold ? " bold" : "");
    }

    // The global look-and-feel resolves an unnamed default font to the medium face too.
    MrvGlobalLNF global;
    EXPECT_EQ (global.getTypefaceForFont (juce::Font (12.0f)).get(), typefaceMontserratMedium().get());
}

TEST (FontSet, GoesWithItsLastUserAndIsMadeAgainOnTheNextUse)
{
    // The count of 1 is the temporary itself, so nothing else keeps the set loaded before the
    // block below.
    ASSERT_EQ (FontSet::User().getReferenceCount(), 1) << "nothing else holds the set";
    juce::Typeface::Ptr medium;

    {
        // Every look-and-feel of the kit holds the set, so its fonts share one typeface.
        const MrvGlobalLNF dialogs;
        // Each look-and-feel takes a user, so while both exist fontMedium, the pedal look-and-feel
        // and chooseTypeface return the same pointer.
        DadaLookAndFeel pedal;
        medium = fontMedium (14.0f).getTypefacePtr();
        ASSERT_NE (medium, nullptr);
        EXPECT_EQ (pedal.getTypefaceForFont (juce::Font ("Montserrat", 12.0f, juce::Font::plain)), medium);
        EXPECT_EQ (chooseTypeface (juce::Font (12.0f)), medium);
    }

    // Only the test's own pointer remains, so the set released its reference when the last
    // look-and-feel went.
    EXPECT_EQ (medium->getReferenceCount(), 1) << "the set let go of its typefaces";

    // Made again for a font asked for afterwards, which still draws.
    const auto bold = fontBold (24.0f);
    // No user is held here, so fontBold had to rebuild the set on demand.
    ASSERT_NE (bold.getTypefacePtr(), nullptr);
    EXPECT_EQ (bold.getTypefacePtr()->getName(), "Montserrat");
    EXPECT_EQ (bold.getTypefacePtr()->getStyle(), "Bold");

    juce::Image image (juce::Image::ARGB, 80, 40, true);
    {
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        g.setFont (bold);
        g.drawText ("ZEL", image.getBounds(), juce::Justification::centred, false);
    }

    int inked = 0;

    // Counts pixels with alpha above 128; more than 50 shows the rebuilt bold face actually drew
    // glyphs.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            inked += image.getPixelAt (x, y).getAlpha() > 128 ? 1 : 0;

    EXPECT_GT (inked, 50);
}

TEST (TransparentCallout, OneSharedInstanceWhileHeld)
{
    // Both calls must return the same instance while either pointer is held.
    auto first = sharedTransparentCalloutLookAndFeel();
    auto second = sharedTransparentCalloutLookAndFeel();
    EXPECT_EQ (first.get(), second.get());

    // The weak pointer expires once both strong pointers are reset, so nothing else keeps the
    // instance, and the next call makes a fresh one.
    std::weak_ptr<TransparentCalloutLookAndFeel> watch = first;
    first.reset();
    second.reset();
    EXPECT_TRUE (watch.expired());

    auto third = sharedTransparentCalloutLookAndFeel();
    EXPECT_NE (third, nullptr);
}

TEST (WhiteSmallKnob, DotStandsUpAtTheMiddleWhateverTheAngles)
{
    const std::pair<float, float> ranges[] = { { -2.5f, 2.5f },
                                               { 1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi },
                                               { 0.3f, 3.0f } };

    for (const auto& [start, end] : ranges)
    {
        // At a proportion of 0.5 the dot stands straight up whatever the angles: in a 64 px box
        // the radius is 32 and the dot sits 0.625 × 32 = 20 above the centre.
        const auto mid = whiteSmallKnobDotCentre (0, 0, 64, 64, 0.5f, start, end);
        EXPECT_NEAR (mid.x, 32.0f, 1.0e-3f);
        EXPECT_NEAR (mid.y, 32.0f - 0.625f * 32.0f, 1.0e-3f);

        const auto half = (end - start) * 0.5f;
        const auto left = whiteSmallKnobDotCentre (0, 0, 64, 64, 0.0f, start, end);
        const auto right = whiteSmallKnobDotCentre (0, 0, 64, 64, 1.0f, start, end);
        // The ends lie at ±half the sweep from vertical, the angle minus π/2, mirrored about the
        // centre so they share one y.
        EXPECT_NEAR (left.x, 32.0f + 20.0f * std::cos (-half - 1.5707964f), 1.0e-3f);
        EXPECT_NEAR (right.x, 32.0f + 20.0f * std::cos (half - 1.5707964f), 1.0e-3f);
        EXPECT_NEAR (left.y, right.y, 1.0e-3f);
    }

    // In a wide box the disc is sized by the height and centred.
    const auto wide = whiteSmallKnobDotCentre (10, 0, 96, 48, 0.5f, -2.0f, 2.0f);
    // The 96 × 48 box at x 10 gives a 48 px disc: centre x 10 + 48 = 58, radius 24, dot 0.625 × 24
    // = 15 above y 24.
    EXPECT_NEAR (wide.x, 58.0f, 1.0e-3f);
    EXPECT_NEAR (wide.y, 24.0f - 15.0f, 1.0e-3f);
}

TEST (DadaLookAndFeel, KnobBitmapFitsAndCentres)
{
    DadaLookAndFeel lnf;
    const auto& knob = lnf.getKnobImage();
    ASSERT_TRUE (knob.isValid());
    EXPECT_EQ (knob.getWidth(), knob.getHeight());

    // 100 x 60 box: scaled to 60 px high, centred horizontally.
    const auto t = knobImageTransform (knob.getWidth(), knob.getHeight(), 0, 0, 100, 60, 0.0f);
    const auto bounds = juce::Rectangle<float> (0.0f, 0.0f, (float) knob.getWidth(), (float) knob.getHeight()).transformedBy (t);
    EXPECT_NEAR (bounds.getHeight(), 60.0f, 1.0e-3f);
    // The bitmap is scaled to the 60 px height, and centring puts it at x (100 − 60) / 2 = 20.
    EXPECT_NEAR (bounds.getX(), 20.0f, 1.0e-3f);
    EXPECT_NEAR (bounds.getY(), 0.0f, 1.0e-3f);

    // Rotation happens about the knob's own centre.
    const auto rotated = knobImageTransform (knob.getWidth(), knob.getHeight(), 10, 20, 80, 80, 1.3f);
    auto centre = juce::Point<float> ((float) knob.getWidth() * 0.5f, (float) knob.getHeight() * 0.5f).transformedBy (rotated);
    // The 80 × 80 box at (10, 20) has its centre at (50, 60), which the rotation must leave in
    // place.
    EXPECT_NEAR (centre.x, 50.0f, 1.0e-3f);
    EXPECT_NEAR (centre.y, 60.0f, 1.0e-3f);
}
