/*
 * Renders every gallery sheet and checks that each of the seven expected file names appears
 * exactly once with an image wider than 100 px.
 */
#include "GallerySheets.h"

#include <gtest/gtest.h>

#include <map>

TEST (GalleryRender, EverySheet)
{
    std::map<juce::String, juce::Image> sheets;

    for (auto& sheet : renderGallerySheets())
        sheets[sheet.fileName] = sheet.image;

    for (auto name : { "knobs.png", "faders.png", "meters.png", "barbuttons.png", "delay.png", "panels.png", "overlays.png" })
    {
        ASSERT_EQ (sheets.count (name), 1u) << name;
        EXPECT_GT (sheets[name].getWidth(), 100) << name;
    }
}
