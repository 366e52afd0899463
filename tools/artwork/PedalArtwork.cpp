/*
 * Draws the pedal editor's bitmaps with JUCE: one full background and three overlays, namely a lit
 * LED, a pressed foot switch and a knob. The layout constants are in editor window units. The
 * background is drawn at twice that size through a scale transform, and each overlay uses its own
 * scale so it lines up with the same feature. Elements are built from helpers for circles, radial
 * gradients and soft shadows and painted back to front. Random texture uses fixed seeds so each
 * run gives the same pixels, and a font file that fails to load falls back to the default font.
 */
#include "PedalArtwork.h"

#include <cmath>

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

// Where the editor puts things, in window coordinates.
const juce::Point<float> driveCentre { 192.0f, 144.0f };
// Drive and amount sit 64 units either side of x 256, the column where freq, LED and switch line
// up.
const juce::Point<float> amountCentre { 320.0f, 144.0f };
const juce::Point<float> freqCentre { 256.0f, 224.0f };
const juce::Point<float> ledCentre { 256.0f, 320.0f };
const juce::Point<float> switchCentre { 256.0f, 368.0f };
// Both meters share top, height and width, and each x is a meter's left edge, so drawFaderSlot
// centres the input slot on 64 + 8 / 2 = 68.
constexpr float inputMeterX = 64.0f, outputMeterX = 440.0f, meterTop = 176.0f, meterHeight = 176.0f, meterWidth = 8.0f;

// The knobs turn through the framework's default rotary range.
constexpr float rotaryStart = -0.8f * pi, rotaryEnd = 0.8f * pi;

const juce::Colour enclosureTop { 0xff1f6e6c };
const juce::Colour enclosureBottom { 0xff123f42 };
// silkscreen colours every printed legend and tick, and accent marks the logo dot and the plate's
// underline.
const juce::Colour silkscreen { 0xfff2f0e9 };
const juce::Colour accent { 0xffd368ac };

// Returns a null pointer when the file is missing or empty, and font() then uses the default
// typeface.
juce::Typeface::Ptr loadFace (const juce::File& folder, const char* fileName)
{
    juce::MemoryBlock data;

    if (! folder.getChildFile (fileName).loadFileAsData (data) || data.isEmpty())
        return {};

    return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
}

// Angles run clockwise from straight up, as the rotary range does: with centre (0, 0) and radius
// 10, angle 0 gives (0, -10) and pi / 2 gives (10, 0), because y grows downward.
juce::Point<float> onCircle (juce::Point<float> centre, float radius, float angleFromTop)
{
    return { centre.x + radius * std::sin (angleFromTop), centre.y - radius * std::cos (angleFromTop) };
}

// Unlike onCircle, corners are measured from the +x axis, 60 degrees apart; a rotation of pi / 6
// puts corners straight above and below the centre.
juce::Path hexagon (juce::Point<float> centre, float radius, float rotation)
{
    juce::Path p;

    for (int i = 0; i < 6; ++i)
    {
        const auto a = rotation + (float) i * pi / 3.0f;
        const juce::Point<float> v { centre.x + radius * std::cos (a), centre.y + radius * std::sin (a) };

        if (i == 0)
            p.startNewSubPath (v);
        else
            p.lineTo (v);
    }

    p.closeSubPath();
    return p;
}

void fillCircle (juce::Graphics& g, juce::Point<float> c, float r) { g.fillEllipse (c.x - r, c.y - r, 2.0f * r, 2.0f * r); }

// The gradient is radial around focus, and its radius is the distance from focus to (c.x + r,
// c.y); for a screw with r 5.5 and focus offset (-2, -2) that is about 7.76, so the lit spot sits
// off centre.
void radialFill (juce::Graphics& g, juce::Point<float> c, float r, juce::Colour inner, juce::Colour outer, juce::Point<float> focus)
{
    g.setGradientFill (juce::ColourGradient (inner, focus.x, focus.y, outer, c.x + r, c.y, true));
    fillCircle (g, c, r);
}

/** A soft round shadow: a radial gradient that fades out at radius r. */
void softShadow (juce::Graphics& g, juce::Point<float> c, float r, float alpha)
{
    // Keeps 80% of alpha out to 55% of the radius and then fades to nothing at r, giving a dense
    // core and a soft edge.
    juce::ColourGradient shade (juce::Colours::black.withAlpha (alpha), c.x, c.y, juce::Colours::transparentBlack, c.x + r, c.y, true);
    shade.addColour (0.55, juce::Colours::black.withAlpha (alpha * 0.8f));
    g.setGradientFill (shade);
    fillCircle (g, c, r);
}
} // namespace

// Each face loads on its own, and a missing file leaves only that face null.
PedalArtwork::PedalArtwork (const juce::File& fontFolder) :
    medium (loadFace (fontFolder, "MontserratMedium.ttf")), bold (loadFace (fontFolder, "MontserratBold.ttf")),
    light (loadFace (fontFolder, "MontserratLight.ttf")), jost (loadFace (fontFolder, "JostBlack.ttf"))
{
}

// Without a face a plain font of the same height is used, so the art still renders without its
// font files; kerning is applied either way.
juce::Font PedalArtwork::font (const juce::Typeface::Ptr& face, float height, float kerning) const
{
    auto f = face != nullptr ? juce::Font (face).withHeight (height) : juce::Font (height);
    return f.withExtraKerningFactor (kerning);
}

juce::Image PedalArtwork::background() const
{
    // 1024 by 1056 is the 512 by 528 window at twice the resolution, which the scale transform
    // below supplies.
    juce::Image image (juce::Image::RGB, 1024, 1056, true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (2.0f));
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    // RGB has no transparency, so the whole image is filled first and every later layer paints
    // over it.
    g.fillAll (juce::Colour (0xff111113));
    // The enclosure comes before the top bar so the bar's shadow falls on it, and wells, slots and
    // sockets are drawn over both.
    drawEnclosure (g);
    drawTopBar (g);

    // Only freq has its legend below the knob.
    drawKnobScale (g, driveCentre, "DRIVE", false);
    drawKnobScale (g, amountCentre, "AMOUNT", false);
    drawKnobScale (g, freqCentre, "FREQ", true);

    // The input meter's labels go on its left and the output meter's on its right, toward the
    // outer edges.
    drawFaderSlot (g, inputMeterX, true);
    drawFaderSlot (g, outputMeterX, false);

    drawLedSocket (g, ledCentre);
    // The background shows the released switch; the pressed look is the separate overlay.
    drawFootSwitch (g, switchCentre, false);

    g.setColour (silkscreen.withAlpha (0.75f));
    g.setFont (font (bold, 7.5f, 0.25f));
    // The box runs from 206 to 306, so the text is centred on the switch column at 256.
    g.drawText ("BYPASS", juce::Rectangle<float> (206.0f, 396.0f, 100.0f, 12.0f), juce::Justification::centred, false);

    // Maker's plate at the foot of the enclosure.
    g.setColour (juce::Colours::black.withAlpha (0.25f));
    // The text is drawn twice, first dark and 2 units lower, then light on top, so it appears
    // raised.
    g.setFont (font (jost, 46.0f, 0.06f));
    g.drawText ("ZEL", juce::Rectangle<float> (156.0f, 424.0f, 200.0f, 52.0f), juce::Justification::centred, false);
    g.setColour (silkscreen);
    g.drawText ("ZEL", juce::Rectangle<float> (156.0f, 422.0f, 200.0f, 52.0f), juce::Justification::centred, false);

    g.setColour (accent);
    // 226 + 60 / 2 = 256, so the underline is centred on the switch column too.
    g.fillRoundedRectangle (226.0f, 474.0f, 60.0f, 2.5f, 1.25f);

    g.setColour (silkscreen.withAlpha (0.8f));
    g.setFont (font (medium, 8.0f, 0.45f));
    g.drawText ("DRIVE  STAGE", juce::Rectangle<float> (156.0f, 482.0f, 200.0f, 12.0f), juce::Justification::centred, false);

    return image;
}

void PedalArtwork::drawTopBar (juce::Graphics& g) const
{
    // The bar covers the top 64 units, the same height as the logo hit box.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1d1d21), 0.0f, 0.0f, juce::Colour (0xff121214), 0.0f, 64.0f, false));
    g.fillRect (0.0f, 0.0f, 512.0f, 64.0f);

    // The bar casts a short shadow onto the enclosure.
    g.setGradientFill (
        juce::ColourGradient (juce::Colours::black.withAlpha (0.55f), 0.0f, 64.0f, juce::Colours::transparentBlack, 0.0f, 74.0f, false));
    // Below the bar, a 10-unit fade runs from 55% black to clear.
    g.fillRect (0.0f, 64.0f, 512.0f, 10.0f);

    g.setColour (juce::Colour (0xff2c2c31));
    // A one-unit line on the bar's bottom row divides it from its shadow.
    g.fillRect (0.0f, 63.0f, 512.0f, 1.0f);

    // Recessed seat for the preset and slot buttons.
    g.setColour (juce::Colour (0xff0b0b0d));
    // The recess runs from x 129 to 501, leaving 10 units above and below it inside the 64-unit
    // bar.
    g.fillRoundedRectangle (129.0f, 10.0f, 372.0f, 44.0f, 16.0f);
    g.setColour (juce::Colours::white.withAlpha (0.05f));
    // The outline is inset half a unit and is one unit smaller, so its stroke stays inside the
    // fill's edge.
    g.drawRoundedRectangle (129.5f, 10.5f, 371.0f, 43.0f, 16.0f, 1.0f);

    // Logo inside the logo hit box (16, 0, 128, 64).
    const auto logoFont = font (jost, 34.0f, 0.04f);
    g.setColour (silkscreen);
    g.setFont (logoFont);
    // Left-aligned, so the measured string width below can place the dot right after the last
    // letter.
    g.drawText ("ZEL", juce::Rectangle<float> (30.0f, 7.0f, 100.0f, 38.0f), juce::Justification::centredLeft, false);

    g.setColour (accent);
    // The dot's x is 30 + text width + 3; for a 60-unit logo that is x 93.
    fillCircle (g, { 30.0f + logoFont.getStringWidthFloat ("ZEL") + 3.0f, 35.5f }, 3.0f);

    g.setColour (silkscreen.withAlpha (0.55f));
    g.setFont (font (medium, 7.5f, 0.5f));
    g.drawText ("MORVANE", juce::Rectangle<float> (31.0f, 43.0f, 100.0f, 10.0f), juce::Justification::centredLeft, false);
}

void PedalArtwork::drawEnclosure (juce::Graphics& g) const
{
    // The body spans x 8 to 504 and y 72 to 520, starting under the bar's shadow.
    const juce::Rectangle<float> body (8.0f, 72.0f, 496.0f, 448.0f);
    constexpr float corner = 22.0f;

    // Drop shadow under the enclosure.
    for (int i = 6; i > 0; --i)
    {
        g.setColour (juce::Colours::black.withAlpha (0.07f));
        // Six 7% black layers, largest first, each 0.8 units bigger than the next and 2 units
        // lower; where all six overlap the shadow reaches about 35% black (1 - 0.93^6), and the
        // outer ring stays at 7%.
        g.fillRoundedRectangle (body.expanded ((float) i * 0.8f).translated (0.0f, 2.0f), corner + (float) i);
    }

    g.setGradientFill (juce::ColourGradient (enclosureTop, 0.0f, body.getY(), enclosureBottom, 0.0f, body.getBottom(), false));
    g.fillRoundedRectangle (body, corner);

    // The saved state restores the clip on return, so the body-shaped clip applies to everything
    // drawn below, screws included.
    juce::Graphics::ScopedSaveState saved (g);
    juce::Path shape;
    shape.addRoundedRectangle (body, corner);
    g.reduceClipRegion (shape);

    // Sheen from the upper left, like light on a powder-coated lid.
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.13f),
                                             120.0f,
                                             70.0f,
                                             juce::Colours::transparentWhite,
                                             420.0f,
                                             420.0f,
                                             true));
    g.fillRect (body);

    // Fine metallic flake.
    juce::Random random (0x5eed);

    // The fixed seed gives the same 9000 specks on every run; each is half a unit square, one
    // pixel at the 2x scale, with an opacity between 2.5% and 7%.
    for (int i = 0; i < 9000; ++i)
    {
        const auto x = body.getX() + random.nextFloat() * body.getWidth();
        const auto y = body.getY() + random.nextFloat() * body.getHeight();
        const auto bright = random.nextBool();
        g.setColour ((bright ? juce::Colours::white : juce::Colours::black).withAlpha (0.025f + 0.045f * random.nextFloat()));
        g.fillRect (x, y, 0.5f, 0.5f);
    }

    // Bevel: a light top edge and a dark lower edge.
    g.setColour (juce::Colours::white.withAlpha (0.22f));
    // The rectangle and its corner are both reduced by 0.75, so the bevel follows the body's
    // rounded outline just inside its edge.
    g.drawRoundedRectangle (body.reduced (0.75f), corner - 0.75f, 1.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colours::transparentBlack,
                                             0.0f,
                                             body.getCentreY(),
                                             juce::Colours::black.withAlpha (0.45f),
                                             0.0f,
                                             body.getBottom(),
                                             false));
    // Only the lower half darkens: the gradient is clear at the body's centre line and 45% black
    // at its bottom.
    g.drawRoundedRectangle (body.reduced (0.75f), corner - 0.75f, 1.5f);

    // Screws sit 16 units in from each corner, and the different angles turn each slot its own
    // way.
    drawScrew (g, { 24.0f, 88.0f }, 0.4f);
    drawScrew (g, { 488.0f, 88.0f }, 1.3f);
    drawScrew (g, { 24.0f, 504.0f }, 2.1f);
    drawScrew (g, { 488.0f, 504.0f }, 0.9f);
}

void PedalArtwork::drawScrew (juce::Graphics& g, juce::Point<float> c, float angle) const
{
    softShadow (g, c.translated (0.0f, 1.0f), 7.5f, 0.5f);
    radialFill (g, c, 5.5f, juce::Colour (0xffe9eaec), juce::Colour (0xff6c6f73), c.translated (-2.0f, -2.0f));
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.drawEllipse (c.x - 5.5f, c.y - 5.5f, 11.0f, 11.0f, 0.6f);

    // d is half a slot along angle, and e is d rotated by 90 degrees, which gives the crossing
    // slot.
    const auto d = juce::Point<float> (std::cos (angle), std::sin (angle)) * 4.0f;
    g.setColour (juce::Colour (0xff3a3c40));
    g.drawLine ({ c - d, c + d }, 1.6f);
    const auto e = juce::Point<float> (-d.y, d.x);
    g.drawLine ({ c - e, c + e }, 1.6f);
}

void PedalArtwork::drawKnobScale (juce::Graphics& g, juce::Point<float> c, const juce::String& legend, bool legendBelow) const
{
    // A recessed well the knob sits in.
    softShadow (g, c.translated (0.0f, 2.0f), 36.0f, 0.35f);

    // Eleven ticks divide the rotary range into ten steps, matching the 0 and 10 printed at its
    // ends.
    constexpr int ticks = 11;

    for (int i = 0; i < ticks; ++i)
    {
        // i 0 gives rotaryStart and i 10 gives rotaryEnd; each step is 1.6 pi / 10, which is 28.8
        // degrees.
        const auto a = rotaryStart + (rotaryEnd - rotaryStart) * (float) i / (float) (ticks - 1);
        // The major ticks are the two ends and the middle: i 0, 5 and 10, since 11 / 2 is 5 in
        // integer division.
        const auto major = i == 0 || i == ticks / 2 || i == ticks - 1;
        g.setColour (silkscreen.withAlpha (major ? 0.95f : 0.7f));
        g.drawLine ({ onCircle (c, 34.5f, a), onCircle (c, major ? 41.5f : 39.0f, a) }, major ? 1.6f : 1.1f);
    }

    // A thin arc joins the ticks.
    juce::Path arc;
    // The arc has the same radius as the ticks' inner ends, and addCentredArc also measures
    // clockwise from the top, so it touches every tick.
    arc.addCentredArc (c.x, c.y, 34.5f, 34.5f, 0.0f, rotaryStart, rotaryEnd, true);
    g.setColour (silkscreen.withAlpha (0.35f));
    g.strokePath (arc, juce::PathStrokeType (0.8f));

    g.setFont (font (medium, 8.5f));
    g.setColour (silkscreen.withAlpha (0.9f));
    // The numbers sit at radius 47, beyond the 41.5 ends of the major ticks.
    const auto zeroAt = onCircle (c, 47.0f, rotaryStart);
    const auto tenAt = onCircle (c, 47.0f, rotaryEnd);
    g.drawText ("0", juce::Rectangle<float> (14.0f, 10.0f).withCentre (zeroAt), juce::Justification::centred, false);
    g.drawText ("10", juce::Rectangle<float> (16.0f, 10.0f).withCentre (tenAt), juce::Justification::centred, false);

    g.setFont (font (bold, 10.5f, 0.18f));
    g.setColour (silkscreen);
    const auto legendCentre = legendBelow ? c.translated (0.0f, 47.0f) : c.translated (0.0f, -52.0f);
    g.drawText (legend, juce::Rectangle<float> (90.0f, 14.0f).withCentre (legendCentre), juce::Justification::centred, false);
}

void PedalArtwork::drawFaderSlot (juce::Graphics& g, float meterX, bool labelsOnLeft) const
{
    // cx is the meter's centre line, and the slot is 18 wide around it and reaches 10 units past
    // the meter at each end.
    const auto cx = meterX + meterWidth * 0.5f;
    const juce::Rectangle<float> slot (cx - 9.0f, meterTop - 10.0f, 18.0f, meterHeight + 20.0f);

    // Cut-out in the lid: dark, with a shadow at its top edge.
    g.setColour (juce::Colour (0xff081c1d));
    g.fillRoundedRectangle (slot, 9.0f);
    {
        juce::Graphics::ScopedSaveState saved (g);
        juce::Path cut;
        cut.addRoundedRectangle (slot, 9.0f);
        // The clip keeps the top-edge shadow inside the slot's rounded shape, and the block ends
        // it before the outline is drawn.
        g.reduceClipRegion (cut);
        g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.6f),
                                                 0.0f,
                                                 slot.getY(),
                                                 juce::Colours::transparentBlack,
                                                 0.0f,
                                                 slot.getY() + 14.0f,
                                                 false));
        g.fillRect (slot);
    }
    g.setColour (juce::Colours::white.withAlpha (0.16f));
    g.drawRoundedRectangle (slot.expanded (0.5f), 9.5f, 0.8f);

    // Scale: -30 dB at the bottom, 0 in the middle, +30 at the top.
    constexpr int ticks = 13;

    for (int i = 0; i < ticks; ++i)
    {
        // Thirteen ticks give twelve steps of 176 / 12, about 14.67 units. i 0 (+30) is at the
        // top, i 6 (0) in the middle and i 12 (-30) at the bottom, and these three are the majors.
        const auto y = meterTop + meterHeight * (float) i / (float) (ticks - 1);
        const auto major = i % 6 == 0;
        const auto length = major ? 8.0f : 5.0f;
        g.setColour (silkscreen.withAlpha (major ? 0.9f : 0.55f));
        g.drawLine (slot.getX() - 4.0f - length, y, slot.getX() - 4.0f, y, major ? 1.3f : 0.9f);
        g.drawLine (slot.getRight() + 4.0f, y, slot.getRight() + 4.0f + length, y, major ? 1.3f : 0.9f);
    }

    g.setFont (font (medium, 8.0f));
    g.setColour (silkscreen.withAlpha (0.85f));
    const char* labels[] = { "+30", "0", "-30" };

    for (int i = 0; i < 3; ++i)
    {
        // Labels sit level with the three major ticks: y is meterTop plus 0, 88 and 176, which
        // gives 176, 264 and 352.
        const auto y = meterTop + meterHeight * 0.5f * (float) i;
        // Left labels end 28 units left of the centre line and are right-aligned, and right labels
        // start 28 units right of it and are left-aligned, so the two sides mirror each other
        // around the slot.
        const auto area = labelsOnLeft ? juce::Rectangle<float> (cx - 58.0f, y - 5.0f, 30.0f, 10.0f)
                                       : juce::Rectangle<float> (cx + 28.0f, y - 5.0f, 30.0f, 10.0f);
        g.drawText (labels[i], area, labelsOnLeft ? juce::Justification::centredRight : juce::Justification::centredLeft, false);
    }

    // Plate behind the fader's name label.
    const juce::Rectangle<float> plate (cx - 25.0f, 369.0f, 50.0f, 26.0f);
    // The plate spans y 369 to 395, just below the slot's bottom at 166 + 196 = 362.
    g.setColour (juce::Colours::black.withAlpha (0.3f));
    g.fillRoundedRectangle (plate, 8.0f);
    g.setColour (juce::Colours::white.withAlpha (0.1f));
    g.drawRoundedRectangle (plate.reduced (0.5f), 7.5f, 0.8f);
}

void PedalArtwork::drawLedSocket (juce::Graphics& g, juce::Point<float> c) const
{
    softShadow (g, c.translated (0.0f, 1.5f), 14.0f, 0.55f);
    // Three discs: a bezel lit from the upper left, a collar with its light reversed so it looks
    // recessed, and the unlit lens; the last dot is the lens highlight.
    radialFill (g, c, 10.5f, juce::Colour (0xfff4f5f6), juce::Colour (0xff5d6064), c.translated (-3.0f, -4.0f));
    radialFill (g, c, 8.0f, juce::Colour (0xff4a4d51), juce::Colour (0xffc9cbce), c.translated (3.0f, 4.0f));
    radialFill (g, c, 6.8f, juce::Colour (0xff5a1414), juce::Colour (0xff1e0506), c.translated (-1.5f, -2.0f));
    g.setColour (juce::Colours::white.withAlpha (0.35f));
    fillCircle (g, c.translated (-2.2f, -2.6f), 1.6f);
}

void PedalArtwork::drawFootSwitch (juce::Graphics& g, juce::Point<float> c, bool pressed) const
{
    softShadow (g, c.translated (0.0f, 2.0f), 25.0f, 0.6f);

    // Hex nut.
    const auto nut = hexagon (c, 22.0f, pi / 6.0f);
    // A linear gradient across the nut, light at the upper left and dark at the lower right,
    // following the light direction of the other parts.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe4e6e8),
                                             c.x - 18.0f,
                                             c.y - 20.0f,
                                             juce::Colour (0xff54575b),
                                             c.x + 16.0f,
                                             c.y + 20.0f,
                                             false));
    g.fillPath (nut);
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.strokePath (nut, juce::PathStrokeType (0.8f));
    const auto innerNut = hexagon (c, 19.0f, pi / 6.0f);
    g.setColour (juce::Colours::white.withAlpha (0.25f));
    g.strokePath (innerNut, juce::PathStrokeType (0.7f));

    // Threaded collar.
    radialFill (g, c, 16.5f, juce::Colour (0xff8d9094), juce::Colour (0xff3a3c3f), c.translated (2.0f, 3.0f));
    // The rings step inward 0.8 units at a time from radius 15 and draw the collar's threads.
    g.setColour (juce::Colours::black.withAlpha (0.3f));

    for (float r = 15.0f; r > 13.4f; r -= 0.8f)
        g.drawEllipse (c.x - r, c.y - r, 2.0f * r, 2.0f * r, 0.35f);

    // Domed cap: raised and bright when released, pushed in and duller when held.
    const auto capCentre = pressed ? c.translated (0.0f, 0.8f) : c;
    const auto capRadius = pressed ? 12.0f : 13.0f;

    if (! pressed)
        softShadow (g, c.translated (0.0f, 2.0f), 15.0f, 0.55f);

    radialFill (g,
                capCentre,
                capRadius,
                pressed ? juce::Colour (0xffc4c7ca) : juce::Colour (0xfffbfbfc),
                pressed ? juce::Colour (0xff3f4245) : juce::Colour (0xff5b5e62),
                capCentre.translated (-4.0f, pressed ? -3.0f : -5.0f));

    g.setColour (juce::Colours::white.withAlpha (pressed ? 0.25f : 0.7f));
    // The highlight is placed relative to the cap centre, so it moves down with the cap when
    // pressed.
    g.fillEllipse (capCentre.x - 6.5f, capCentre.y - 9.0f, 8.0f, 4.5f);
    g.setColour (juce::Colours::black.withAlpha (0.4f));
    g.drawEllipse (capCentre.x - capRadius, capCentre.y - capRadius, 2.0f * capRadius, 2.0f * capRadius, 0.7f);

    if (pressed)
    {
        // The inner edge of the collar shadows the sunken cap.
        juce::ColourGradient rim (juce::Colours::transparentBlack,
                                  capCentre.x,
                                  capCentre.y,
                                  juce::Colours::black.withAlpha (0.45f),
                                  capCentre.x + capRadius,
                                  capCentre.y,
                                  true);
        g.setGradientFill (rim);
        // The rim gradient is clear at the cap's centre and reaches 45% black at capRadius.
        fillCircle (g, capCentre, capRadius);
    }
}

juce::Image PedalArtwork::litLed() const
{
    // ARGB and cleared to transparent, so the overlay can be laid over the background's LED
    // socket.
    juce::Image image (juce::Image::ARGB, 120, 120, true);
    juce::Graphics g (image);
    const juce::Point<float> c { 60.0f, 60.0f };

    // Glow falls off to nothing well inside the image, so the edges stay clear.
    juce::ColourGradient
        glow (juce::Colour (0xffff4a3a).withAlpha (0.6f), c.x, c.y, juce::Colour (0xffff2a1a).withAlpha (0.0f), c.x + 56.0f, c.y, true);
    // Alpha falls from 60% at the centre to 38% at a quarter of the radius, 10% at 55% and zero at
    // 56 units, inside the 60-unit half-width.
    glow.addColour (0.25, juce::Colour (0xffff4030).withAlpha (0.38f));
    glow.addColour (0.55, juce::Colour (0xffff2a1a).withAlpha (0.1f));
    g.setGradientFill (glow);
    fillCircle (g, c, 56.0f);

    // The lens (drawn at two thirds: 10.2 px here is 6.8 px in the window).
    juce::ColourGradient lens (juce::Colour (0xffffe0d0), c.x - 3.0f, c.y - 3.5f, juce::Colour (0xffd01010), c.x + 10.2f, c.y, true);
    lens.addColour (0.35, juce::Colour (0xffff6a50));
    g.setGradientFill (lens);
    // 10.2 is 6.8 × 1.5: this overlay is at 1.5 times window scale, so its 120 pixels cover 80
    // window units.
    fillCircle (g, c, 10.2f);

    g.setColour (juce::Colours::white.withAlpha (0.75f));
    // The socket's highlight offset and size scaled by 1.5: (-2.2, -2.6) becomes (-3.3, -3.9), and
    // radius 1.6 becomes 2.4.
    fillCircle (g, c.translated (-3.3f, -3.9f), 2.4f);
    return image;
}

juce::Image PedalArtwork::pressedSwitch() const
{
    // 96 pixels at twice the scale cover 48 window units, a square reaching 24 units each way from
    // the switch centre.
    juce::Image image (juce::Image::ARGB, 96, 96, true);
    juce::Graphics g (image);
    // Drawn in window units around the switch centre, at twice the size.
    g.addTransform (juce::AffineTransform::translation (-switchCentre.x + 24.0f, -switchCentre.y + 24.0f).scaled (2.0f));
    drawFootSwitch (g, switchCentre, true);
    return image;
}

juce::Image PedalArtwork::knob() const
{
    juce::Image image (juce::Image::ARGB, 160, 160, true);
    juce::Graphics g (image);
    // The shadow is centred rather than offset and reaches 76 of the 80 units to the image edge.
    const juce::Point<float> c { 80.0f, 80.0f };

    // Shadow is round, so it looks the same at every rotation.
    softShadow (g, c, 76.0f, 0.55f);

    // Knurled skirt.
    radialFill (g, c, 62.0f, juce::Colour (0xff2a2b2e), juce::Colour (0xff0d0d0f), c);

    for (int i = 0; i < 72; ++i)
    {
        // 72 ridges, 5 degrees apart, alternate light and dark around the skirt between radius 53
        // and 61.
        const auto a = 2.0f * pi * (float) i / 72.0f;
        g.setColour ((i % 2 == 0 ? juce::Colours::white : juce::Colours::black).withAlpha (i % 2 == 0 ? 0.12f : 0.4f));
        g.drawLine ({ onCircle (c, 53.0f, a), onCircle (c, 61.0f, a) }, 2.2f);
    }

    g.setColour (juce::Colours::black.withAlpha (0.7f));
    g.drawEllipse (c.x - 62.0f, c.y - 62.0f, 124.0f, 124.0f, 1.5f);

    // Brushed aluminium cap.
    radialFill (g, c, 46.0f, juce::Colour (0xffdadcdf), juce::Colour (0xff8a8d92), c);
    // The fixed seed keeps the brushing the same on every run; concentric rings every 0.7 units,
    // each randomly light or dark, make the brushed look.
    juce::Random random (0xc0ffee);

    for (float r = 2.0f; r < 46.0f; r += 0.7f)
    {
        g.setColour ((random.nextBool() ? juce::Colours::white : juce::Colours::black).withAlpha (0.03f + 0.05f * random.nextFloat()));
        g.drawEllipse (c.x - r, c.y - r, 2.0f * r, 2.0f * r, 0.6f);
    }

    g.setColour (juce::Colours::white.withAlpha (0.5f));
    g.drawEllipse (c.x - 45.5f, c.y - 45.5f, 91.0f, 91.0f, 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.drawEllipse (c.x - 47.0f, c.y - 47.0f, 94.0f, 94.0f, 1.5f);

    // Pointer, straight up: a dark groove on the cap and a white line across the skirt.
    g.setColour (juce::Colour (0xff1a1b1d));
    // The pointer is drawn at angle 0, straight up, so the angle the image is rotated by is the
    // knob's angle under the same zero-at-top convention.
    g.fillRoundedRectangle (c.x - 2.5f, c.y - 44.0f, 5.0f, 30.0f, 2.5f);
    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (c.x - 2.5f, c.y - 61.0f, 5.0f, 16.0f, 2.5f);
    return image;
}
