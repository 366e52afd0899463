#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <tuple>

/** One soft shadow layer of a panel. */
struct ShadowSpec
{
    /** Only the alpha shows on screen; red, green and blue just key the cache. */
    juce::Colour colour;
    int blurRadius = 0;
    /** Growth of the shadow shape on every side, px. */
    float spread = 0.0f;
    /** Downward displacement, px. */
    float offsetY = 0.0f;
};

/** How a floating surface is painted by drawPanel. */
struct PanelStyle
{
    ShadowSpec wideShadow;
    ShadowSpec nearShadow;
    juce::Colour topColour;
    juce::Colour bottomColour;
    juce::Colour outlineColour;
    juce::Colour highlightColour;
    juce::Colour shadeColour;
    float cornerRadius = 18.0f;
    float outlineThickness = 1.0f;
};

PanelStyle defaultPanelStyle();

/** A lighter panel derived from a base colour (its alpha is ignored). */
PanelStyle calloutPanelStyle (juce::Colour base);

/** Paints one panel: shadows, gradient body, highlight and shade bands, outline,
    all clipped to the rounded rectangle. Call it first in a paint routine: the
    shadows are filled with the context's current fill. */
void drawPanel (juce::Graphics& g, juce::Rectangle<float> bounds, const PanelStyle& style);

/** Heights of the highlight and shade bands for a panel height. */
float panelHighlightBandHeight (float panelHeight);
float panelShadeBandHeight (float panelHeight);

void drawCachedShadow (juce::Graphics& g, juce::Rectangle<float> bounds, float cornerRadius, const ShadowSpec& spec);

/** The blurred shadow images, one per distinct shape size, corner, blur radius
    and colour, each made once and then reused. One cache is shared by the
    whole process while anything holds it through a ShadowCache::User: every
    component that paints panels holds one, so the images live while any of
    those components does and go with the last of them. Message thread only. */
class ShadowCache
{
public:
    /** Keeps the cache alive while it exists; the first of them makes it. */
    using User = juce::SharedResourcePointer<ShadowCache>;

    ShadowCache() = default;

    /** The blurred shape for a key, rendered and stored on the first request. */
    const juce::Image& imageFor (int shapeWidth, int shapeHeight, float cornerRadius, juce::Colour colour, int blurRadius);

    size_t size() const noexcept { return images.size(); }

private:
    std::map<std::tuple<int, int, int, int, int>, juce::Image> images;

    JUCE_DECLARE_NON_COPYABLE (ShadowCache)
};

/** The blurred shape from the shared cache (the image shares the cached pixels). */
juce::Image cachedShadowImage (int shapeWidth, int shapeHeight, float cornerRadius, juce::Colour colour, int blurRadius);

juce::Image renderShadowImage (int shapeWidth, int shapeHeight, float cornerRadius, juce::Colour colour, int blurRadius);

/** Margin around a shadow shape inside its image, px. */
int shadowMargin (int blurRadius);

/** Number of images in the shared shadow cache; 0 while nothing holds it. */
size_t shadowCacheSize();
