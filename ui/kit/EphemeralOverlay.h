#pragma once

#include "PanelPainter.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A click-through rectangle whose opacity follows a timed envelope: flashes
    (mode 0), a veil that fades in and stays (mode 1), or one that fades in,
    stays, and hides itself after a fade-out (mode 2). The owner may set the
    public fields directly; tick() advances the envelope. */
class EphemeralOverlay : public juce::Component
{
public:
    enum Mode
    {
        flash = 0,
        fadeInAndStay = 1,
        fadeInStayHideAfterFadeOut = 2
    };

    enum Phase
    {
        fadingIn = 0,
        fadingOut = 1
    };

    EphemeralOverlay();
    ~EphemeralOverlay() override;

    /** Starts repeatCount flashes: up to peak in fadeIn ms, down in fadeOut ms. */
    void trigger (
        int fadeInMsToUse, int fadeOutMsToUse, float peak, int repeatCount, juce::uint32 nowMs = juce::Time::getMillisecondCounter());

    /** Envelope step; called by the editor's 16 ms timer. */
    void tick (juce::uint32 nowMs);

    /** How often tick() asked for a repaint; a settled overlay asks no more. */
    int getRepaintCount() const noexcept { return repaintCount; }

    void paint (juce::Graphics& g) override;

    int mode = flash;
    int fadeInMs = 50;
    int fadeOutMs = 300;
    float peakAlpha = 0.2f;
    float startAlpha = 0.0f;
    int phase = fadingIn;
    int repeatsLeft = 0;
    juce::uint32 phaseStartMs = 0;
    /** Rounded corners: top-left, top-right, bottom-right, bottom-left. */
    bool cornerFlags[4] = { true, true, true, true };
    float cornerSize = 12.0f;
    bool panelStyle = false;
    juce::Colour fillColour { 0x33ffffff };

private:
    int repaintCount = 0;
    // The shadow images live while this panel does.
    ShadowCache::User shadowCache;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EphemeralOverlay)
};
