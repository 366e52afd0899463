/*
 * Paints and drives the bar button: mouse enter, down and exit start a hover fade that the
 * button's own 33 ms timer steps until the fade ends or the button is hidden. Fill and text
 * colours are worked out on each paint from the style flags, custom colours, hover amount and
 * enabled state, so the setters only store a value and repaint. A right click goes to
 * onRightClick, and its matching mouse-up is swallowed so the base Button never reacts to it.
 */
#include "BarButton.h"

#include "KitColours.h"

namespace
{
// The brightness threshold that picks a contrasting hover colour, text colour or outline.
bool isBright (juce::Colour colour) { return colour.getPerceivedBrightness() > 0.65f; }
} // namespace

BarButton::BarButton (const juce::String& name, juce::Font fontToUse) : juce::Button (name), font (std::move (fontToUse)) {}

BarButton::~BarButton() { stopTimer(); }

void BarButton::setCornerFlags (bool topLeft, bool topRight, bool bottomRight, bool bottomLeft)
{
    cornerFlags[0] = topLeft;
    cornerFlags[1] = topRight;
    cornerFlags[2] = bottomRight;
    cornerFlags[3] = bottomLeft;
    repaint();
}

void BarButton::setCustomColours (juce::Colour fill, juce::Colour textColour)
{
    customFill = fill;
    customText = textColour;
    customColours = true;
    repaint();
}

void BarButton::setAdaptiveTextColour (bool shouldAdapt)
{
    adaptiveTextColour = shouldAdapt;
    repaint();
}

void BarButton::setHoverOutlineEnabled (bool shouldOutline)
{
    hoverOutline = shouldOutline;
    repaint();
}

void BarButton::setSelected (bool shouldBeSelected)
{
    // Skips the repaint when the state is unchanged.
    if (selected == shouldBeSelected)
        return;

    selected = shouldBeSelected;
    repaint();
}

bool BarButton::isMenuHoverLocked() const { return (bool) getProperties().getWithDefault ("menuHoverLock", false); }

void BarButton::setHoverTarget (float target, juce::uint32 nowMs)
{
    // While the component's "menuHoverLock" property is set, every fade heads to full hover, so
    // the button stays lit while it is locked.
    if (isMenuHoverLocked())
        target = 1.0f;

    hover.start (target, nowMs);
    // Restarted on each call; advanceHover stops it once the fade reports it is no longer
    // animating.
    startTimer (33);
}

void BarButton::resetHover()
{
    stopTimer();
    hover.reset();
    repaint();
}

void BarButton::advanceHover (juce::uint32 nowMs)
{
    hover.advance (nowMs, HoverFade::Curve::linear);

    if (! hover.animating)
        stopTimer();

    repaint();
}

void BarButton::timerCallback()
{
    // A hidden button freezes its fade at the current amount instead of ticking unseen.
    if (! isShowing())
    {
        stopTimer();
        hover.animating = false;
        return;
    }

    advanceHover (juce::Time::getMillisecondCounter());
}

void BarButton::mouseEnter (const juce::MouseEvent& event)
{
    juce::Button::mouseEnter (event);
    setHoverTarget (1.0f);
}

void BarButton::mouseExit (const juce::MouseEvent& event)
{
    juce::Button::mouseExit (event);

    // A locked button keeps its hover when the mouse leaves.
    if (! isMenuHoverLocked())
        setHoverTarget (0.0f);
}

void BarButton::mouseDown (const juce::MouseEvent& event)
{
    setHoverTarget (1.0f);

    if (event.mods.isRightButtonDown())
    {
        // The base Button sees neither the down nor the up of a right click, so a right click
        // never clicks or toggles the button.
        swallowNextMouseUp = true;

        if (onRightClick != nullptr)
            onRightClick (event);

        return;
    }

    swallowNextMouseUp = false;
    juce::Button::mouseDown (event);
}

void BarButton::mouseUp (const juce::MouseEvent& event)
{
    if (swallowNextMouseUp)
    {
        swallowNextMouseUp = false;
        return;
    }

    juce::Button::mouseUp (event);
}

// Returning false passes every key to the parent, so no key can click the button.
bool BarButton::keyPressed (const juce::KeyPress&) { return false; }

bool BarButton::isLightAccent() const
{
    const auto base = customColours ? customFill : KitColours::darkGrey;
    // The light accent applies only to accent-hover buttons whose "role" property is "shortcut"
    // and whose base fill is the accent colour.
    return accentHover && getProperties()["role"].toString().equalsIgnoreCase ("shortcut") && base == KitColours::accent;
}

bool BarButton::isEffectivelyEnabled() const
{
    auto* parent = getParentComponent();
    // A disabled parent counts as disabled, so the button dims along with its panel.
    return isEnabled() && (parent == nullptr || parent->isEnabled());
}

juce::Colour BarButton::currentFillColour() const
{
    // Clamped so that a fade value outside 0..1 never extrapolates the colour.
    const auto m = juce::jlimit (0.0f, 1.0f, hover.amount);

    if (pillStyle)
    {
        const auto base = customColours ? customFill : KitColours::darkGrey;
        juce::Colour hoverColour;

        // Without an accent, the hover moves a bright base towards white and any other base
        // towards mid grey.
        if (isLightAccent())
            hoverColour = KitColours::accentLight;
        else if (accentHover)
            hoverColour = KitColours::accent;
        else
            hoverColour = isBright (base) ? KitColours::white : KitColours::midGrey;

        return base.interpolatedWith (hoverColour, m);
    }

    if (plainHoverFill)
        return KitColours::plainIdleFill.interpolatedWith (KitColours::midGrey, isEffectivelyEnabled() ? m : 0.0f);

    return KitColours::midGrey;
}

juce::Colour BarButton::currentTextColour() const
{
    if (pillStyle)
    {
        if (fixedLightText)
            return KitColours::white;

        // Judged on the fill at the current hover amount, so the text can flip between black and
        // white partway through a fade.
        if (adaptiveTextColour && ! isLightAccent())
            return isBright (currentFillColour()) ? KitColours::black : KitColours::white;

        return customColours ? customText : KitColours::white;
    }

    // In the plain style the text is light only while enabled and either fixed-light, toggled on
    // or selected.
    if (isEffectivelyEnabled() && (fixedLightText || getToggleState() || selected))
        return KitColours::lightText;

    return KitColours::nearBlack;
}

juce::Rectangle<int> BarButton::textArea() const
{
    const auto w = getWidth();
    // Insets both sides and clamps the width at zero: width 100 with inset 8 gives x 8, width 84;
    // width 10 with inset 8 gives width 0.
    return { textInset, 0, juce::jmax (juce::jmax (w - textInset, 0) - textInset, 0), getHeight() };
}

juce::Path BarButton::shapeFor (float x, float y, float w, float h, float corner) const
{
    juce::Path shape;
    const auto anyCorner = cornerFlags[0] || cornerFlags[1] || cornerFlags[2] || cornerFlags[3];

    // Drawn square when the corner size is zero or no flag is set; addRoundedRectangle takes the
    // bottom corners as bottom-left then bottom-right, so flags 3 and 2 are passed in swapped
    // order.
    if (corner <= 0.0f || ! anyCorner)
        shape.addRectangle (x, y, w, h);
    else
        shape.addRoundedRectangle (x, y, w, h, corner, corner, cornerFlags[0], cornerFlags[1], cornerFlags[3], cornerFlags[2]);

    return shape;
}

void BarButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto fill = currentFillColour();

    g.setColour (fill);
    g.fillPath (shapeFor (0.0f, 0.0f, w, h, cornerSize));

    g.setFont (font);
    g.setColour (currentTextColour());
    g.drawText (getButtonText(), textArea(), juce::Justification (textJustification), true);

    // The outline is drawn only in the plain style without hover fill. It is inset half a pixel,
    // with the corner shrunk to match, so the 1-pixel stroke stays inside the bounds, and its
    // alpha follows the hover amount.
    if (! pillStyle && ! plainHoverFill && hover.amount > 0.001f && hoverOutline)
    {
        const auto outline = adaptiveTextColour && isBright (fill) ? KitColours::black : KitColours::white;
        g.setColour (outline.withAlpha (hover.amount));
        g.strokePath (shapeFor (0.5f, 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f), juce::jmax (cornerSize - 0.5f, 0.0f)),
                      juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}
