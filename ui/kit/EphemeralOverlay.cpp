/*
 * Drives a click-through overlay's opacity through a fade-in and fade-out envelope, and paints it
 * as a plain, rounded or panel-styled rectangle. trigger sets up a run of flashes. The owner's
 * timer then calls tick, which interpolates alpha from phaseStartMs and moves between phases; in
 * flash mode it also counts repeats down and hides the overlay after the last one. Only a change
 * of alpha, visibility, phase or repeat count asks for a repaint.
 */
#include "EphemeralOverlay.h"

#include "PanelPainter.h"

EphemeralOverlay::EphemeralOverlay()
{
    // Starts hidden and fully transparent and never takes clicks, so the controls beneath keep
    // working.
    setInterceptsMouseClicks (false, false);
    setVisible (false);
    setAlpha (0.0f);
}

EphemeralOverlay::~EphemeralOverlay() = default;

void EphemeralOverlay::trigger (int fadeInMsToUse, int fadeOutMsToUse, float peak, int repeatCount, juce::uint32 nowMs)
{
    mode = flash;
    // Durations of at least 1 ms keep the progress division in tick away from zero, and at least
    // one flash always runs.
    fadeInMs = juce::jmax (fadeInMsToUse, 1);
    fadeOutMs = juce::jmax (fadeOutMsToUse, 1);
    peakAlpha = juce::jlimit (0.0f, 1.0f, peak);
    repeatsLeft = juce::jmax (repeatCount, 1);
    phase = fadingIn;
    phaseStartMs = nowMs;
    startAlpha = 0.0f;
    setAlpha (0.0f);
    setVisible (true);
    toFront (false);
    repaint();
}

void EphemeralOverlay::tick (juce::uint32 nowMs)
{
    if (! isVisible() && getAlpha() <= 0.001f)
        return;

    const auto alphaBefore = getAlpha();
    const auto visibleBefore = isVisible();
    const auto phaseBefore = phase;
    const auto repeatsBefore = repeatsLeft;

    // Unsigned subtraction keeps elapsed correct across a wrap of the millisecond counter.
    const auto elapsed = (float) (juce::uint32) (nowMs - phaseStartMs);

    if (phase == fadingIn)
    {
        const auto p = fadeInMs <= 0 ? 1.0f : juce::jlimit (0.0f, 1.0f, elapsed / (float) fadeInMs);
        // Linear from startAlpha to peakAlpha: with a peak of 0.2, a 50 ms fade-in and 25 ms
        // elapsed, alpha is 0.1.
        setAlpha (startAlpha + (peakAlpha - startAlpha) * p);

        if (p >= 1.0f)
        {
            if (mode == flash)
            {
                startAlpha = peakAlpha;
                phase = fadingOut;
                phaseStartMs = nowMs;
            }
            else if (mode == fadeInAndStay)
            {
                // fadeInAndStay holds at the peak; fadeInStayHideAfterFadeOut also stays here
                // until the owner switches phase to fadingOut.
                setAlpha (peakAlpha);
            }
        }
    }
    else
    {
        const auto p = fadeOutMs <= 0 ? 1.0f : juce::jlimit (0.0f, 1.0f, elapsed / (float) fadeOutMs);
        // Fades down from startAlpha, which a flash sets to the peak when it turns.
        setAlpha (startAlpha * (1.0f - p));

        if (p >= 1.0f)
        {
            if (mode == flash)
            {
                --repeatsLeft;

                if (repeatsLeft > 0)
                {
                    startAlpha = 0.0f;
                    phase = fadingIn;
                    phaseStartMs = nowMs;
                    setAlpha (0.0f);
                    setVisible (true);
                }
                else
                {
                    setAlpha (0.0f);
                    setVisible (false);
                }
            }
            else if (mode == fadeInStayHideAfterFadeOut)
            {
                setAlpha (0.0f);
                setVisible (false);
            }
        }
    }

    // A settled overlay (a veil held at its peak, or faded out and kept
    // visible) looks the same on every tick, so only a change is repainted.
    if (getAlpha() != alphaBefore || isVisible() != visibleBefore || phase != phaseBefore || repeatsLeft != repeatsBefore)
    {
        ++repaintCount;
        repaint();
    }
}

void EphemeralOverlay::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto allCorners = cornerFlags[0] && cornerFlags[1] && cornerFlags[2] && cornerFlags[3];
    const auto anyCorner = cornerFlags[0] || cornerFlags[1] || cornerFlags[2] || cornerFlags[3];

    if (panelStyle && cornerSize > 0.0f && allCorners)
    {
        auto style = defaultPanelStyle();
        style.cornerRadius = cornerSize;
        drawPanel (g, { 0.0f, 0.0f, w, h }, style);
        return;
    }

    g.setColour (fillColour);

    if (cornerSize > 0.0f && anyCorner)
    {
        juce::Path shape;
        shape
            .addRoundedRectangle (0.0f, 0.0f, w, h, cornerSize, cornerSize, cornerFlags[0], cornerFlags[1], cornerFlags[3], cornerFlags[2]);
        g.fillPath (shape);
    }
    else
    {
        g.fillRect (0.0f, 0.0f, w, h);
    }
}
