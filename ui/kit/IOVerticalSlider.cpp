/*
 * Implements a vertical gain fader whose track, thumb and label box all come from one geometry
 * computed from the fader's size and thumb size. The fader's own look-and-feel feeds that geometry
 * to the framework, so mouse positions map onto the painted track. The mouse handlers switch
 * between normal and Shift-fine dragging and put the label into value mode. mouseUp starts a hold,
 * and the owner's tick then fades the value out and the name back in. paint draws two clipped
 * shadows, the thumb and the label.
 */
#include "IOVerticalSlider.h"

#include "FontSet.h"
#include "StripNegativeZero.h"

IOVerticalSlider::Geometry IOVerticalSlider::geometryFor (int width, int height, int thumbSize)
{
    juce::ignoreUnused (width);
    Geometry geometry;
    // For height 300 and thumb 16: radius round(12) + 2 = 14, label 60, track area 240, track top
    // 14, bottom inset max(14, 16) = 16, and track height 240 - 14 - 16 = 210.
    geometry.thumbRadius = juce::jmax (juce::roundToInt (0.75 * thumbSize) + 2, 2);
    geometry.labelHeight = juce::jmin (height, 60);
    geometry.trackAreaHeight = height - geometry.labelHeight;
    geometry.trackTop = juce::jmin (geometry.trackAreaHeight, geometry.thumbRadius);
    const auto bottomInset = juce::jmax (geometry.thumbRadius, thumbSize);
    geometry.trackHeight =
        geometry.trackAreaHeight - geometry.trackTop - juce::jmin (geometry.trackAreaHeight - geometry.trackTop, bottomInset);
    geometry.trackHeight = juce::jmax (geometry.trackHeight, 0);
    return geometry;
}

int IOVerticalSliderParts::IoInteractionLnf::getSliderThumbRadius (juce::Slider& slider)
{
    if (auto* fader = dynamic_cast<IOVerticalSlider*> (&slider))
        return fader->getGeometry().thumbRadius;

    return juce::jmin (12, slider.isHorizontal() ? slider.getHeight() / 2 : slider.getWidth() / 2);
}

juce::Slider::SliderLayout IOVerticalSliderParts::IoInteractionLnf::getSliderLayout (juce::Slider& slider)
{
    juce::Slider::SliderLayout layout;

    if (auto* fader = dynamic_cast<IOVerticalSlider*> (&slider))
    {
        const auto geometry = fader->getGeometry();
        // Making the slider bounds equal the drawn track lets the framework map the mouse onto the
        // same span the thumb is painted along.
        layout.sliderBounds = { 0, geometry.trackTop, fader->getWidth(), geometry.trackHeight };
    }
    else
    {
        layout.sliderBounds = { 0, 0, slider.getWidth(), slider.getHeight() };
    }

    return layout;
}

IOVerticalSlider::IOVerticalSlider (juce::String nameToShow) : name (std::move (nameToShow))
{
    setLookAndFeel (&interactionLnf);
    setSliderStyle (juce::Slider::LinearVertical);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    setWantsKeyboardFocus (false);
    // The full range takes 500 px of drag; the mouse handlers switch to 4000 px while Shift is
    // held.
    setMouseDragSensitivity (dragPixels);
    onValueChange = [this] { repaint(); };
}

// The look-and-feel lives in a base destroyed after the slider, so there is
// nothing to detach: the slider lets go of it as it goes.
IOVerticalSlider::~IOVerticalSlider() = default;

void IOVerticalSlider::setThumbSize (int px)
{
    thumbSize = px;
    resized();
    repaint();
}

void IOVerticalSlider::showValueLabel()
{
    showValue = true;
    labelAlpha = 1.0f;
    labelState = labelDragging;
    repaint();
}

void IOVerticalSlider::mouseDown (const juce::MouseEvent& event)
{
    const auto fine = event.mods.isShiftDown();
    // This is set before the base handler, which decides on press whether the value jumps to the
    // click; a Shift press keeps the value and drags finely instead.
    setSliderSnapsToMousePosition (! fine);
    setMouseDragSensitivity (fine ? fineDragPixels : dragPixels);
    juce::Slider::mouseDown (event);
    showValueLabel();
}

void IOVerticalSlider::mouseDrag (const juce::MouseEvent& event)
{
    setMouseDragSensitivity (event.mods.isShiftDown() ? fineDragPixels : dragPixels);

    auto* parent = getParentComponent();

    // A disabled fader, or one inside a disabled parent, ignores the drag but still shows its
    // value.
    if (isEnabled() && (parent == nullptr || parent->isEnabled()))
        juce::Slider::mouseDrag (event);

    showValueLabel();
}

void IOVerticalSlider::mouseUp (const juce::MouseEvent& event)
{
    juce::Slider::mouseUp (event);
    setSliderSnapsToMousePosition (true);
    labelState = labelHolding;
    // Starts the 1.5 s hold that tick counts from.
    stateStartMs = juce::Time::getMillisecondCounter();
}

bool IOVerticalSlider::hitTest (int x, int y)
{
    const auto geometry = getGeometry();
    // Only the track plus one thumb radius above and below takes clicks. In the 300 px example
    // that is y from 0 to 237, so the label area below does not start a drag.
    return x >= 0 && x < getWidth() && y >= geometry.trackTop - geometry.thumbRadius &&
           y < geometry.trackTop + geometry.trackHeight + geometry.thumbRadius;
}

void IOVerticalSlider::tick (juce::uint32 nowMs)
{
    const auto elapsed = (float) (juce::uint32) (nowMs - stateStartMs);

    // labelDragging falls to default, so the value stays up for as long as the mouse is held.
    switch (labelState)
    {
        case labelHolding:
            if ((juce::uint32) (nowMs - stateStartMs) >= 1500)
            {
                labelState = labelFadingOut;
                stateStartMs = nowMs;
            }
            break;

        case labelFadingOut:
        {
            const auto d = juce::jlimit (0.0f, 1.0f, elapsed / 250.0f);
            labelAlpha = 1.0f - d;

            if (d >= 1.0f)
            {
                // At the end of the fade-out the text switches back to the name, which then fades
                // in.
                showValue = false;
                labelState = labelFadingIn;
                stateStartMs = nowMs;
            }

            repaint();
            break;
        }

        case labelFadingIn:
        {
            const auto d = juce::jlimit (0.0f, 1.0f, elapsed / 250.0f);
            labelAlpha = d;
            repaint();

            if (d >= 1.0f)
                labelState = labelIdle;
            break;
        }

        default:
            break;
    }
}

juce::String IOVerticalSlider::getLabelText() { return showValue ? stripNegativeZero (getTextFromValue (getValue())) : name; }

void IOVerticalSlider::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto geometry = getGeometry();
    const auto t = (float) thumbSize;
    const auto top = (float) geometry.trackTop;
    const auto trackH = (float) geometry.trackHeight;

    const auto minimum = getMinimum();
    const auto maximum = getMaximum();
    // A zero or inverted range puts the thumb at the bottom.
    const auto p = maximum > minimum ? (float) juce::jlimit (0.0, 1.0, (getValue() - minimum) / (maximum - minimum)) : 0.0f;

    const auto diameter = 1.5f * t;
    const auto cx = (float) (w / 2);
    // The thumb centre sits trackH * (1 - p) below trackTop; at p = 0 in the 300 px example it is
    // at y 224, the bottom of the track.
    const auto ty = top + trackH - p * trackH - 0.75f * t;
    const auto cy = ty + 0.75f * t;
    const auto shadowW = 1.35f * diameter;
    const auto shadowH = 0.45f * diameter;
    const auto splitY = juce::roundToInt (cy);

    {
        juce::Graphics::ScopedSaveState saved (g);
        // The faint shadow is clipped to above the thumb centre, and the stronger one to below it.
        g.reduceClipRegion (0, 0, w, splitY);
        const auto sy = ty - 0.8f * shadowH;
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x0d000000), cx, sy + shadowH, juce::Colour (0x00000000), cx, sy, false));
        g.fillEllipse (cx - shadowW * 0.5f, sy, shadowW, shadowH);
    }

    {
        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (0, splitY, w, h - splitY);
        const auto sy = ty + diameter - 0.2f * shadowH;
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x66000000), cx, sy, juce::Colour (0x00000000), cx, sy + shadowH, false));
        g.fillEllipse (cx - shadowW * 0.5f, sy, shadowW, shadowH);
    }

    g.setColour (juce::Colours::white);
    g.fillEllipse (cx - 0.75f * t, ty, diameter, diameter);

    g.setFont (fontMedium (18.0f));
    g.setColour (juce::Colours::white.withAlpha (juce::jlimit (0.0f, 1.0f, labelAlpha)));
    // The 60 px box is centred horizontally and placed from the bottom of the track area, raised
    // by the thumb size.
    const juce::Rectangle<int> labelBox ((w - 60) / 2, geometry.trackAreaHeight - thumbSize + (geometry.labelHeight - 60) / 2, 60, 60);
    g.drawText (getLabelText(), labelBox, juce::Justification::centred, false);
}
