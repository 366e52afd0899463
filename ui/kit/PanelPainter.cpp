/*
 * Paints floating panels from a PanelStyle, together with their cached shadows. drawPanel clips to
 * the rounded shape and draws two shadow layers through drawCachedShadow. It then paints a
 * vertical gradient body, a highlight band at the top, a shade band at the bottom and a thin
 * outline. drawCachedShadow asks the shared ShadowCache for a blurred image of the shape, which
 * renderShadowImage renders once per key. It uses that image as a clip mask and fills through it
 * with the context's current fill.
 */
#include "PanelPainter.h"

#include "StackBlur.h"

namespace
{
juce::uint8 calloutChannelLighter (juce::uint8 channel, float factor)
{
    // Moves a channel toward white: factor 1 keeps it and factor 0 gives 255. For example, channel
    // 100 at 0.8 gives 255 - 155 × 0.8 = 131.
    return (juce::uint8) (int) (255.0f - (255.0f - (float) channel) * factor);
}

// Scales a channel toward black: 200 at 0.8064516 gives 161.
juce::uint8 calloutChannelDarker (juce::uint8 channel, float factor) { return (juce::uint8) (int) ((float) channel * factor); }

juce::Colour lighterFrom (juce::Colour base, juce::uint8 alpha, float factor)
{
    return juce::Colour (calloutChannelLighter (base.getRed(), factor),
                         calloutChannelLighter (base.getGreen(), factor),
                         calloutChannelLighter (base.getBlue(), factor),
                         alpha);
}
} // namespace

PanelStyle defaultPanelStyle()
{
    PanelStyle style;
    // The braces follow ShadowSpec's field order: colour, blur radius, spread, then downward
    // offset.
    style.wideShadow = { juce::Colour (0x7a000000), 52, 8.0f, 16.0f };
    style.nearShadow = { juce::Colour (0x3b000000), 32, 4.0f, 5.0f };
    style.topColour = juce::Colour::fromFloatRGBA (0.06f, 0.06f, 0.07f, 0.87f);
    style.bottomColour = juce::Colour::fromFloatRGBA (0.01f, 0.01f, 0.02f, 0.82f);
    style.outlineColour = juce::Colours::white.withAlpha (0.2f);
    style.highlightColour = juce::Colours::white.withAlpha (0.1f);
    style.shadeColour = juce::Colour (0x3d000000);
    style.cornerRadius = 18.0f;
    style.outlineThickness = 1.0f;
    return style;
}

PanelStyle calloutPanelStyle (juce::Colour base)
{
    PanelStyle style;
    style.wideShadow = { juce::Colour (0x4c000000), 36, 5.0f, 10.0f };
    // A callout's near shadow is a faint light tint of the base colour rather than black.
    style.nearShadow = { lighterFrom (base, 0x24, 0.8064516f), 24, 2.0f, 2.0f };
    style.topColour = lighterFrom (base, 0xe6, 0.862069f);
    style.bottomColour = juce::Colour (calloutChannelDarker (base.getRed(), 0.8064516f),
                                       calloutChannelDarker (base.getGreen(), 0.8064516f),
                                       calloutChannelDarker (base.getBlue(), 0.8064516f),
                                       (juce::uint8) 0xd6);
    style.outlineColour = juce::Colour (0x2effffff);
    style.highlightColour = juce::Colour (0x08ffffff);
    style.shadeColour = juce::Colour (0x2e000000);
    style.cornerRadius = 18.0f;
    style.outlineThickness = 1.0f;
    return style;
}

// Each band height stays within the inner height (h - 3) and never goes negative. For h = 100 the
// highlight is min(97, 46) = 46 and the shade is 52. For h = 4 both are 1.
float panelHighlightBandHeight (float h) { return juce::jmin (juce::jmax (h - 3.0f, 0.0f), 0.46f * h); }

float panelShadeBandHeight (float h) { return juce::jmin (juce::jmax (h - 3.0f, 0.0f), 0.52f * h); }

// The margin leaves room for the blur beyond the shape and is never below 6. Blur 52 gives 2 × 52
// + 6 = 110 px on each side.
int shadowMargin (int blurRadius) { return juce::jmax (2 * blurRadius + 6, 6); }

// This temporary User holds the cache only for this call. When nothing else holds it, a new empty
// cache is made and dropped, which gives 0.
size_t shadowCacheSize() { return ShadowCache::User()->size(); }

void drawPanel (juce::Graphics& g, juce::Rectangle<float> bounds, const PanelStyle& style)
{
    const auto x = bounds.getX();
    const auto y = bounds.getY();
    const auto w = bounds.getWidth();
    const auto h = bounds.getHeight();
    const auto r = style.cornerRadius;

    juce::Path shape;
    shape.addRoundedRectangle (bounds, r);

    // Everything, shadows included, is clipped to the rounded shape, so the shadow images only
    // darken the area under the translucent body.
    juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (shape);

    drawCachedShadow (g, bounds, r, style.wideShadow);
    drawCachedShadow (g, bounds, r, style.nearShadow);

    g.setGradientFill (juce::ColourGradient (style.topColour, x, y, style.bottomColour, x, y + h, false));
    g.fillRoundedRectangle (bounds, r);

    // The inner rectangle is inset by 1.5 px so that the bands stay inside the outline.
    const juce::Rectangle<float> inner (x + 1.5f, y + 1.5f, juce::jmax (w - 3.0f, 0.0f), juce::jmax (h - 3.0f, 0.0f));
    const auto cx = inner.getCentreX();

    const auto hb = panelHighlightBandHeight (h);
    g.setGradientFill (juce::ColourGradient (style.highlightColour,
                                             cx,
                                             y + 1.5f,
                                             style.highlightColour.withAlpha ((juce::uint8) 0),
                                             cx,
                                             y + 1.5f + hb,
                                             false));
    g.fillRect (juce::Rectangle<float> (inner.getX(), y + 1.5f, inner.getWidth(), hb));

    const auto sb = panelShadeBandHeight (h);
    // ty is chosen so the shade band ends at the inner bottom edge, y + 1.5 + inner height.
    const auto ty = y + 1.5f + inner.getHeight() - sb;
    g.setGradientFill (juce::ColourGradient (style.shadeColour.withAlpha ((juce::uint8) 0), cx, ty, style.shadeColour, cx, ty + sb, false));
    g.fillRect (juce::Rectangle<float> (inner.getX(), ty, inner.getWidth(), sb));

    g.setColour (style.outlineColour);
    // The half-pixel inset keeps the whole stroke inside the bounds.
    g.drawRoundedRectangle (x + 0.5f, y + 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f), r, style.outlineThickness);
}

void drawCachedShadow (juce::Graphics& g, juce::Rectangle<float> bounds, float cornerRadius, const ShadowSpec& spec)
{
    // A fully transparent layer would show nothing, so the cache lookup and rendering are skipped.
    if (spec.colour.getAlpha() == 0)
        return;

    const auto m = shadowMargin (spec.blurRadius);
    // Spread grows the shape on every side. The size is rounded and kept at least 1 px, so a size
    // of zero never reaches the cache.
    const auto shapeW = juce::jmax (1, juce::roundToInt (juce::jmax (bounds.getWidth() + 2.0f * spec.spread, 0.0f)));
    const auto shapeH = juce::jmax (1, juce::roundToInt (juce::jmax (bounds.getHeight() + 2.0f * spec.spread, 0.0f)));

    const ShadowCache::User cache;
    const auto& image = cache->imageFor (shapeW, shapeH, cornerRadius, spec.colour, spec.blurRadius);

    // The image carries margin m on every side, so its origin sits m px above and to the left of
    // the grown shape. offsetY then moves it down.
    const auto dx = juce::roundToInt (bounds.getX() - spec.spread) - m;
    const auto dy = juce::roundToInt (bounds.getY() - spec.spread + spec.offsetY) - m;

    if (image.isValid() && ! g.getClipBounds().isEmpty())
    {
        juce::Graphics::ScopedSaveState saved (g);
        // The image's alpha becomes a clip mask, and fillAll paints the current fill through it.
        // This is why the shadow colour's RGB never reaches the screen.
        g.reduceClipRegion (image, juce::AffineTransform::translation ((float) dx, (float) dy));
        g.fillAll();
    }
}

const juce::Image& ShadowCache::imageFor (int shapeWidth, int shapeHeight, float cornerRadius, juce::Colour colour, int blurRadius)
{
    const auto width = juce::jmax (1, shapeWidth);
    const auto height = juce::jmax (1, shapeHeight);
    // Blur radii below 2 are raised to 2 here and in the key, so radii 0, 1 and 2 share one image.
    const auto blur = juce::jmax (blurRadius, 2);
    // The corner radius enters the key in hundredths of a pixel, so radii that round to the same
    // hundredth share an entry.
    const std::tuple key { width, height, juce::roundToInt (cornerRadius * 100.0f), blur, (int) colour.getARGB() };

    if (auto found = images.find (key); found != images.end())
        return found->second;

    // std::map keeps references to its elements valid across later inserts, so the returned
    // reference lasts as long as the cache does.
    return images.emplace (key, renderShadowImage (width, height, cornerRadius, colour, blur)).first->second;
}

juce::Image cachedShadowImage (int shapeWidth, int shapeHeight, float cornerRadius, juce::Colour colour, int blurRadius)
{
    // The Image is copied out before the temporary User is released, so the result stays usable
    // even if that release destroys the cache.
    return ShadowCache::User()->imageFor (shapeWidth, shapeHeight, cornerRadius, colour, blurRadius);
}

juce::Image renderShadowImage (int shapeWidth, int shapeHeight, float cornerRadius, juce::Colour colour, int blurRadius)
{
    const auto width = juce::jmax (1, shapeWidth);
    const auto height = juce::jmax (1, shapeHeight);
    const auto m = shadowMargin (blurRadius);

    // The image is cleared to transparent, and the shape is then drawn inset by m.
    juce::Image image (juce::Image::ARGB, width + 2 * m, height + 2 * m, true, juce::NativeImageType());

    {
        // The scope ends the Graphics context before the blur reads the pixels.
        juce::Graphics g (image);
        g.setColour (colour);
        g.fillRoundedRectangle ((float) m, (float) m, (float) width, (float) height, cornerRadius);
    }

    if (image.isValid() && image.getWidth() > 0 && image.getHeight() > 0 && blurRadius > 0)
        stackBlurARGB (image, juce::jlimit (2, 254, blurRadius));

    return image;
}
