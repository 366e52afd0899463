#include "PedalSheets.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
bool isReddish (juce::Colour c) { return c.getRed() > 150 && c.getGreen() < 110 && c.getBlue() < 110; }
bool isWhiteish (juce::Colour c) { return c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200; }
} // namespace

TEST (PedalSheets, TheRealEditorAtRestBypassedAndWithPanels)
{
    std::map<juce::String, juce::Image> sheets;

    for (auto& sheet : renderPedalSheets())
        sheets[sheet.fileName] = sheet.image;

    const auto& pedal = sheets["pedal.png"];
    ASSERT_EQ (pedal.getBounds(), juce::Rectangle<int> (0, 0, 512, 528));
    EXPECT_EQ (sheets["pedal@2x.png"].getBounds(), juce::Rectangle<int> (0, 0, 1024, 1056));

    // The lit light sits on its socket; bypassed, the socket is dark again
    // and the veil darkens the enclosure but not the top bar.
    const auto& bypassed = sheets["pedal-bypassed.png"];
    EXPECT_TRUE (isReddish (pedal.getPixelAt (256, 320)));
    EXPECT_FALSE (isReddish (bypassed.getPixelAt (256, 320)));
    EXPECT_LT (bypassed.getPixelAt (120, 460).getBrightness(), pedal.getPixelAt (120, 460).getBrightness() * 0.5f);
    EXPECT_EQ (bypassed.getPixelAt (256, 31), pedal.getPixelAt (256, 31));

    // The driven output meter shows in its slot: red at the top of its bar,
    // white further down.
    bool red = false, whiteBelowRed = false;

    for (int y = 176; y < 352; ++y)
    {
        const auto c = pedal.getPixelAt (444, y);
        whiteBelowRed = whiteBelowRed || (red && isWhiteish (c));
        red = red || isReddish (c);
    }

    EXPECT_TRUE (red);
    EXPECT_TRUE (whiteBelowRed);

    // Both panels open over the pedal.
    const auto& panels = sheets["pedal-panels.png"];
    EXPECT_NE (panels.getPixelAt (128, 120), pedal.getPixelAt (128, 120));
    EXPECT_NE (panels.getPixelAt (376, 120), pedal.getPixelAt (376, 120));
}

TEST (DialogSheetsInWindow, OverTheRealPedal)
{
    std::map<juce::String, juce::Image> sheets;

    for (auto& sheet : renderDialogSheets())
        sheets[sheet.fileName] = sheet.image;

    for (auto name : { "dialogs.png", "browser.png" })
    {
        ASSERT_EQ (sheets.count (name), 1u) << name;
        EXPECT_GT (sheets[name].getWidth(), 512) << name;
    }
}
