/*
 * Tests the panel drawing helpers: the factory styles, the heights of the highlight and shade
 * bands, the shared shadow image cache and the stack blur behind the shadows. The cache tests
 * count entries through shadowCacheSize. The count rises only for a visible shadow of a new size
 * and is back at zero once the last panel is gone. The blur is checked byte for byte against a
 * slow two-pass reference that uses the same multiplier and shift tables, over random
 * premultiplied images.
 */
#include "PanelPainter.h"
#include "InfoPanel.h"
#include "StackBlur.h"

#include <gtest/gtest.h>

#include <vector>

TEST (PanelStyles, FactoryColours)
{
    const auto d = defaultPanelStyle();
    EXPECT_EQ (d.topColour.getARGB(), 0xde0f0f12u);
    EXPECT_EQ (d.bottomColour.getARGB(), 0xd1030305u);
    EXPECT_EQ (d.outlineColour.getARGB(), 0x33ffffffu);
    EXPECT_EQ (d.highlightColour.getARGB(), 0x1affffffu);
    EXPECT_EQ (d.wideShadow.blurRadius, 52);
    EXPECT_EQ (d.nearShadow.colour.getARGB(), 0x3b000000u);

    // The callout style takes its shadow and gradient colours from the base colour given.
    const auto c = calloutPanelStyle (juce::Colour (0xff4c4c4c));
    EXPECT_EQ (c.nearShadow.colour.getARGB(), 0x246e6e6eu);
    EXPECT_EQ (c.topColour.getARGB(), 0xe6646464u);
    EXPECT_EQ (c.bottomColour.getARGB(), 0xd63d3d3du);

    // The base colour's alpha plays no part.
    EXPECT_EQ (calloutPanelStyle (juce::Colour (0x104c4c4c)).topColour.getARGB(), 0xe6646464u);
}

TEST (PanelPainter, BandHeights)
{
    // The bands are 46% and 52% of the height for heights of 10, 100 and 288. At a height of 4
    // both are 1, and at 3 or less both are 0.
    const struct
    {
        float h, highlight, shade;
    } cases[] = { { 100.0f, 46.0f, 52.0f }, { 10.0f, 4.6f, 5.2f }, { 4.0f, 1.0f, 1.0f },
                  { 3.0f, 0.0f, 0.0f },     { 2.0f, 0.0f, 0.0f },  { 288.0f, 132.48f, 149.76f } };

    for (const auto& c : cases)
    {
        EXPECT_NEAR (panelHighlightBandHeight (c.h), c.highlight, 1.0e-3f) << c.h;
        EXPECT_NEAR (panelShadeBandHeight (c.h), c.shade, 1.0e-3f) << c.h;
    }
}

TEST (ShadowCache, OneEntryPerDistinctShadow)
{
    const ShadowCache::User cache;
    juce::Image canvas (juce::Image::ARGB, 400, 400, true);
    juce::Graphics g (canvas);

    const auto before = shadowCacheSize();
    ShadowSpec invisible { juce::Colour (0x00ff0000), 20, 2.0f, 3.0f };
    // A zero-alpha shadow adds no cache entry.
    drawCachedShadow (g, { 10.0f, 10.0f, 100.0f, 50.0f }, 12.0f, invisible);
    EXPECT_EQ (shadowCacheSize(), before);

    auto style = defaultPanelStyle();
    style.cornerRadius = 12.0f;
    // One panel adds two entries, one for each of its two shadows.
    drawPanel (g, { 20.0f, 20.0f, 173.0f, 91.0f }, style);
    EXPECT_EQ (shadowCacheSize(), before + 2);
    // Moving the panel reuses both entries, because they depend on size and not on position.
    drawPanel (g, { 60.0f, 80.0f, 173.0f, 91.0f }, style);
    EXPECT_EQ (shadowCacheSize(), before + 2);
    // One pixel wider needs both shadows again.
    drawPanel (g, { 20.0f, 20.0f, 174.0f, 91.0f }, style);
    EXPECT_EQ (shadowCacheSize(), before + 4);

    const auto first = cachedShadowImage (173, 91, 12.0f, style.wideShadow.colour, style.wideShadow.blurRadius);
    // juce::Image equality compares the shared pixel data, so equal here means the cache handed
    // back the very same image.
    EXPECT_EQ (first, cachedShadowImage (173, 91, 12.0f, style.wideShadow.colour, style.wideShadow.blurRadius)) << "the same pixels";
}

TEST (ShadowCache, EmptiedWhenTheLastPanelGoes)
{
    ASSERT_EQ (shadowCacheSize(), 0u) << "nothing else holds the cache";

    {
        InfoPanel panel;
        panel.setSize (200, 100);
        panel.createComponentSnapshot (panel.getLocalBounds());
        // One panel's wide and near shadows.
        EXPECT_EQ (shadowCacheSize(), 2u);

        // A second panel of the same size reuses the images.
        InfoPanel twin;
        twin.setSize (200, 100);
        twin.createComponentSnapshot (twin.getLocalBounds());
        EXPECT_EQ (shadowCacheSize(), 2u);
    }

    // With both panels destroyed, nothing uses the cache and its images are released.
    EXPECT_EQ (shadowCacheSize(), 0u);
}

TEST (ShadowCache, HugeBlurClampsTheRadiusButNotTheMargin)
{
    // The margin is twice the radius plus 6: 2 * 300 + 6 = 606, and 6 at radius 0.
    EXPECT_EQ (shadowMargin (300), 606);
    EXPECT_EQ (shadowMargin (0), 6);

    const auto image = renderShadowImage (600, 580, 2.0f, juce::Colours::black, 300);
    EXPECT_EQ (image.getWidth(), 600 + 2 * 606);
    EXPECT_EQ (image.getHeight(), 580 + 2 * 606);

    // Radius 254: 300 px inside the shape every stack weight lies on it.
    EXPECT_EQ (image.getPixelAt (606 + 300, 606 + 290).getAlpha(), 255);
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
}

namespace
{
/** StackBlur's result computed the slow way: each output is the triangle-
    weighted sum over the clamped neighbourhood, scaled with the same tables. */
std::vector<juce::uint8> referenceBlur (const std::vector<juce::uint8>& src, int w, int h, int radius)
{
    // Both values are 64-bit, so the weighted sums times mul cannot overflow even at radius 254.
    const auto mul = (juce::uint64) stackBlurMultiplier (radius);
    const auto shift = stackBlurShift (radius);
    std::vector<juce::uint8> horizontal (src.size()), out (src.size());

    // One blur pass along rows or columns. Neighbours past an edge repeat the edge pixel, and each
    // weight falls by one per step from radius + 1 at the centre.
    auto pass = [&] (const std::vector<juce::uint8>& in, std::vector<juce::uint8>& result, bool alongRows)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                {
                    juce::uint64 sum = 0;

                    for (int k = -radius; k <= radius; ++k)
                    {
                        const auto sx = alongRows ? juce::jlimit (0, w - 1, x + k) : x;
                        const auto sy = alongRows ? y : juce::jlimit (0, h - 1, y + k);
                        sum += (juce::uint64) in[(size_t) ((sy * w + sx) * 4 + c)] * (juce::uint64) (radius + 1 - std::abs (k));
                    }

                    // Each pass truncates to a byte, so the vertical pass reads the rounded
                    // horizontal result.
                    result[(size_t) ((y * w + x) * 4 + c)] = (juce::uint8) ((sum * mul) >> shift);
                }
    };

    pass (src, horizontal, true);
    pass (horizontal, out, false);
    return out;
}

// Copies the bytes in BitmapData's own order, four per pixel. Comparing raw bytes keeps the check
// independent of channel order.
std::vector<juce::uint8> readPixels (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    std::vector<juce::uint8> bytes;

    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x)
            for (int c = 0; c < 4; ++c)
                bytes.push_back (data.getPixelPointer (x, y)[c]);

    return bytes;
}

void writePixels (juce::Image& image, const std::vector<juce::uint8>& bytes)
{
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);
    size_t i = 0;

    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x)
            for (int c = 0; c < 4; ++c)
                data.getPixelPointer (x, y)[c] = bytes[i++];
}
} // namespace

TEST (StackBlur, MatchesTheSlowReference)
{
    const struct
    {
        int w, h, radius;
    } cases[] = { { 31, 17, 2 }, { 40, 23, 5 }, { 9, 64, 37 }, { 70, 3, 254 }, { 1, 1, 7 } };

    // A fixed seed makes the random images the same on every run.
    juce::Random random (1234);

    for (const auto& c : cases)
    {
        juce::Image image (juce::Image::ARGB, c.w, c.h, true, juce::SoftwareImageType());
        std::vector<juce::uint8> source ((size_t) (c.w * c.h * 4));

        // Premultiplied pixels: no colour byte above its alpha.
        for (size_t i = 0; i < source.size(); i += 4)
        {
            const auto alpha = (juce::uint8) random.nextInt (256);
            // Byte 3 of each pixel is taken as alpha, and the other three are drawn at or below
            // it.
            source[i + 3] = alpha;

            for (size_t k = 0; k < 3; ++k)
                source[i + k] = (juce::uint8) random.nextInt (alpha + 1);
        }

        writePixels (image, source);
        stackBlurARGB (image, c.radius);
        EXPECT_EQ (readPixels (image), referenceBlur (source, c.w, c.h, c.radius)) << c.w << "x" << c.h << " r" << c.radius;
    }
}

TEST (StackBlur, LargestRadiusKeepsAWhiteImageWhite)
{
    // At radius 254 the sums times the multiplier exceed the signed 32-bit range.
    juce::Image image (juce::Image::ARGB, 600, 20, false, juce::SoftwareImageType());
    image.clear (image.getBounds(), juce::Colours::white);
    stackBlurARGB (image, 400);

    // The corners and the middle must all stay opaque white.
    for (auto [x, y] : { std::pair { 0, 0 }, { 300, 10 }, { 599, 19 } })
        EXPECT_EQ (image.getPixelAt (x, y).getARGB(), 0xffffffffu) << x << "," << y;
}
