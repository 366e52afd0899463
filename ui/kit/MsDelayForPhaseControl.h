#pragma once

#include "HoverFade.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Clamps a delay to 0..6 ms and rounds it to 0.01 ms (halves away from zero); NaN gives 0. */
float clampDelayMs (float ms);

/** The small value box that shows and edits the processed branch's delay
    (0..6 ms in 0.01 ms steps). It is bound through four callbacks; drags,
    wheel turns, Alt-clicks and double-clicks become values, each edit wrapped
    in a begin/end gesture so the host records one automation step. Gestures
    are always balanced and never nested. */
class MsDelayForPhaseControl : public juce::Component
{
public:
    MsDelayForPhaseControl();
    ~MsDelayForPhaseControl() override;

    /** Replaces the callbacks; a gesture still open is ended with the old ones first. */
    void setCallbacks (std::function<float()> get, std::function<void (float)> set, std::function<void()> begin, std::function<void()> end);

    void setDelayMs (float ms);
    float getDelayMs() const noexcept { return valueMs; }

    void startHoverFade (float target, juce::uint32 nowMs = juce::Time::getMillisecondCounter());

    /** Hover ease, wheel-gesture timeout and parameter poll; called by the editor's 16 ms timer. */
    void tick (juce::uint32 nowMs);

    bool isDragging() const noexcept { return dragging; }
    bool isWheelGestureOpen() const noexcept { return wheelGestureOpen; }
    float getHoverAmount() const noexcept { return hover.amount; }

    /** The box's fill and text colours now, and its text. */
    juce::Colour currentFillColour() const;
    juce::Colour currentTextColour() const;
    juce::String valueText() const;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics& g) override;

    int pixelsPerRange = 750;
    int finePixelsPerRange = 6000;
    int wheelTimeoutMs = 250;

private:
    void callBegin();
    void callEnd();
    void endDrag();
    void endWheelGesture();
    void resetToZeroInOneGesture();

    std::function<float()> readValue;
    std::function<void (float)> writeValue;
    std::function<void()> beginGesture, endGesture;

    float valueMs = 0.0f;
    bool mouseOver = false;
    bool dragging = false;
    HoverFade hover;
    float dragStartValue = 0.0f;
    float dragStartY = 0.0f;
    int dragPixels = 750;
    bool wheelGestureOpen = false;
    juce::uint32 lastWheelMs = 0;
    int wheelPixels = 750;
    juce::uint32 lastPollMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MsDelayForPhaseControl)
};
