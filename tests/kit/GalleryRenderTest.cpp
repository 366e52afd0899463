#include "GallerySheets.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
bool isReddish (juce::Colour c) { return c.getRed() > 150 && c.getGreen() < 110 && c.getBlue() < 110; }
bool isWhiteish (juce::Colour c) { return c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200; }
} // namespace

TEST (GalleryRender, EverySheetAndThePedalLayout)
{
    std::map<juce::String, juce::Image> sheets;

    for (auto& sheet : renderGallerySheets())
        sheets[sheet.fileName] = sheet.image;

    for (auto name : { "knobs.png",
                       "faders.png",
                       "meters.png",
                       "barbuttons.png",
                       "delay.png",
                       "panels.png",
                       "overlays.png",
                       "dialogs.png",
                       "browser.png" })
    {
        ASSERT_EQ (sheets.count (name), 1u) << name;
        EXPECT_GT (sheets[name].getWidth(), 100) << name;
    }

    const auto& pedal = sheets["pedal.png"];
    ASSERT_EQ (pedal.getBounds(), juce::Rectangle<int> (0, 0, 512, 528));
    EXPECT_EQ (sheets["pedal@2x.png"].getWidth(), 1024);

    // The lit LED sits on its socket; bypassed, the socket is dark again.
    EXPECT_TRUE (isReddish (pedal.getPixelAt (256, 322)));
    EXPECT_FALSE (isReddish (sheets["pedal-bypassed.png"].getPixelAt (256, 322)));

    // The output meter at 0.98 shows red only in its top 24 px, inside its slot.
    EXPECT_TRUE (isReddish (pedal.getPixelAt (444, 182)));
    EXPECT_TRUE (isWhiteish (pedal.getPixelAt (444, 300)));
    EXPECT_FALSE (isReddish (pedal.getPixelAt (444, 205)));
}
