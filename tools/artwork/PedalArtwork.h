#pragma once

#include <juce_graphics/juce_graphics.h>

/** Draws the pedal's bitmaps. Window coordinates are 512 x 528; the background
    is drawn at twice that size so it stays sharp on high-density displays. */
class PedalArtwork
{
public:
    /** Fonts are read from the given folder (the embedded TTF files). */
    explicit PedalArtwork (const juce::File& fontFolder);

    juce::Image background() const;    // 1024 x 1056
    juce::Image litLed() const;        // 120 x 120
    juce::Image pressedSwitch() const; // 96 x 96
    juce::Image knob() const;          // 160 x 160

private:
    juce::Font font (const juce::Typeface::Ptr& face, float height, float kerning = 0.0f) const;

    void drawTopBar (juce::Graphics& g) const;
    void drawEnclosure (juce::Graphics& g) const;
    void drawKnobScale (juce::Graphics& g, juce::Point<float> centre, const juce::String& legend, bool legendBelow) const;
    void drawFaderSlot (juce::Graphics& g, float meterX, bool labelsOnLeft) const;
    void drawLedSocket (juce::Graphics& g, juce::Point<float> centre) const;
    void drawFootSwitch (juce::Graphics& g, juce::Point<float> centre, bool pressed) const;
    void drawScrew (juce::Graphics& g, juce::Point<float> centre, float angle) const;

    juce::Typeface::Ptr medium, bold, light, jost;
};
