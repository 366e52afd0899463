/*
 * Implements the delay box. Drags, wheel turns and resets become clamped values that are written
 * through writeValue, and tick polls readValue to follow changes made elsewhere. A drag and a
 * wheel burst each hold one open gesture, tracked by dragging and wheelGestureOpen. endDrag and
 * endWheelGesture close them only once, and each entry point closes both before it opens another,
 * so every begin call is paired with one end call.
 */
#include "MsDelayForPhaseControl.h"

#include "FontSet.h"
#include "KitColours.h"

#include <cmath>

float clampDelayMs (float ms)
{
    if (std::isnan (ms))
        return 0.0f;

    // The value is clamped first, then rounded to hundredths: 3.456 gives 345.6, then 346, then
    // 3.46, and 7 becomes 6.
    return std::round (juce::jlimit (0.0f, 6.0f, ms) * 100.0f) * 0.01f;
}

MsDelayForPhaseControl::MsDelayForPhaseControl()
{
    setOpaque (false);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

MsDelayForPhaseControl::~MsDelayForPhaseControl()
{
    // Torn down mid-edit: the host must still see the gesture end.
    endDrag();
    endWheelGesture();
}

void MsDelayForPhaseControl::callBegin()
{
    if (beginGesture != nullptr)
        beginGesture();
}

void MsDelayForPhaseControl::callEnd()
{
    if (endGesture != nullptr)
        endGesture();
}

void MsDelayForPhaseControl::endDrag()
{
    if (! dragging)
        return;

    dragging = false;
    callEnd();
}

void MsDelayForPhaseControl::endWheelGesture()
{
    if (! wheelGestureOpen)
        return;

    wheelGestureOpen = false;
    callEnd();
}

void MsDelayForPhaseControl::setCallbacks (std::function<float()> get,
                                           std::function<void (float)> set,
                                           std::function<void()> begin,
                                           std::function<void()> end)
{
    // The open gestures are closed here with the old endGesture, because the new callbacks are
    // installed only below.
    endDrag();
    endWheelGesture();

    readValue = std::move (get);
    writeValue = std::move (set);
    beginGesture = std::move (begin);
    endGesture = std::move (end);

    // valueMs follows the newly bound parameter without calling writeValue, so binding never
    // changes the parameter itself.
    if (readValue != nullptr)
        valueMs = clampDelayMs (readValue());

    repaint();
}

void MsDelayForPhaseControl::setDelayMs (float ms)
{
    const auto a = clampDelayMs (ms);

    // A value within 1e-6 of the current one is ignored, so a repeated value writes nothing and
    // causes no repaint.
    if (std::abs (a - valueMs) <= 1.0e-6f)
        return;

    valueMs = a;

    if (writeValue != nullptr)
        writeValue (a);

    repaint();
}

void MsDelayForPhaseControl::startHoverFade (float target, juce::uint32 nowMs) { hover.start (target, nowMs); }

void MsDelayForPhaseControl::tick (juce::uint32 nowMs)
{
    if (hover.advance (nowMs, HoverFade::Curve::smoothStep))
        repaint();

    // The unsigned subtraction keeps the elapsed time right across counter wrap-around. A wheel
    // burst with no turn for longer than wheelTimeoutMs closes its gesture.
    if (wheelGestureOpen && (juce::uint32) (nowMs - lastWheelMs) > (juce::uint32) wheelTimeoutMs)
        endWheelGesture();

    // readValue is polled at most every 32 ms or so, and only while no gesture is open, so an
    // outside change never fights an edit in progress. Differences under 0.0005 are ignored.
    if (! dragging && ! wheelGestureOpen && readValue != nullptr && (juce::uint32) (nowMs - lastPollMs) > 32)
    {
        lastPollMs = nowMs;
        const auto v = clampDelayMs (readValue());

        if (std::abs (v - valueMs) > 0.0005f)
        {
            valueMs = v;
            repaint();
        }
    }
}

void MsDelayForPhaseControl::mouseEnter (const juce::MouseEvent&)
{
    mouseOver = true;
    startHoverFade (1.0f);
}

void MsDelayForPhaseControl::mouseExit (const juce::MouseEvent&)
{
    mouseOver = false;
    startHoverFade (0.0f);
}

// The zero is written between begin and end, so the host records it as one automation step.
void MsDelayForPhaseControl::resetToZeroInOneGesture()
{
    callBegin();
    setDelayMs (0.0f);
    callEnd();
}

void MsDelayForPhaseControl::mouseDown (const juce::MouseEvent& event)
{
    endWheelGesture();
    // A press while a drag is still open (a lost mouse-up) closes it first.
    endDrag();

    // The value is re-read before editing, so a drag starts from the parameter's current value.
    if (readValue != nullptr)
        valueMs = clampDelayMs (readValue());

    if (event.mods.isAltDown())
    {
        if (writeValue == nullptr)
            return;

        // When the value is already zero, an Alt-click only refreshes the display and opens no
        // gesture.
        if (std::abs (valueMs) > 1.0e-6f)
        {
            resetToZeroInOneGesture();
            return;
        }

        valueMs = 0.0f;
        repaint();
        return;
    }

    dragStartValue = valueMs;
    dragStartY = event.position.y;
    // The full 0..6 ms range spans dragPixels. At 750 px one pixel is 0.008 ms, and with Shift
    // (6000 px) it is 0.001 ms. The choice holds for the whole drag.
    dragPixels = event.mods.isShiftDown() ? finePixelsPerRange : pixelsPerRange;
    dragging = true;
    callBegin();
    repaint();
}

void MsDelayForPhaseControl::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging)
        return;

    // Upward movement (smaller y) raises the value. For example, 75 px up from 1.00 ms at 750 px
    // gives 1.60 ms.
    setDelayMs (clampDelayMs ((dragStartY - event.position.y) * 6.0f / (float) dragPixels + dragStartValue));
}

void MsDelayForPhaseControl::mouseUp (const juce::MouseEvent&)
{
    if (! dragging)
        return;

    dragging = false;

    // The clamped value is written once more before the gesture ends.
    if (writeValue != nullptr)
        writeValue (clampDelayMs (valueMs));

    callEnd();
    repaint();
}

void MsDelayForPhaseControl::mouseDoubleClick (const juce::MouseEvent&)
{
    if (writeValue == nullptr)
        return;

    // JUCE delivers the double-click after the second mouse-up; should a drag
    // or a wheel gesture still be open, close it so gestures never nest.
    endDrag();
    endWheelGesture();
    resetToZeroInOneGesture();
}

void MsDelayForPhaseControl::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // A purely horizontal scroll is no request to change the delay.
    if (writeValue == nullptr || wheel.deltaY == 0.0f)
        return;

    // Only the sign of deltaY is used, so each wheel event is one fixed step. At 750 px that step
    // is 0.008 ms, and clampDelayMs rounds it to a 0.01 ms move from any value on the grid.
    auto direction = wheel.deltaY >= 0.0f ? 1.0f : -1.0f;

    if (wheel.isReversed)
        direction = -direction;

    if (! wheelGestureOpen)
    {
        wheelGestureOpen = true;
        // The sensitivity picked at the first event of a burst holds until the burst times out.
        wheelPixels = event.mods.isShiftDown() ? finePixelsPerRange : pixelsPerRange;
        callBegin();
    }

    // This timestamp is what tick checks against wheelTimeoutMs.
    lastWheelMs = juce::Time::getMillisecondCounter();
    setDelayMs (clampDelayMs (6.0f / (float) wheelPixels * direction + valueMs));
}

// The whole rectangle takes clicks, including the rounded corners that paint leaves empty.
bool MsDelayForPhaseControl::hitTest (int x, int y) { return x >= 0 && y >= 0 && x < getWidth() && y < getHeight(); }

juce::String MsDelayForPhaseControl::valueText() const
{
    // The value is shown with two decimals: 1.5 gives "1.50ms".
    const auto c = std::round (valueMs * 100.0f) * 0.01f;
    return juce::String (c, 2) + "ms";
}

juce::Colour MsDelayForPhaseControl::currentFillColour() const
{
    if (dragging)
        return KitColours::midGrey;

    // Zero is judged on the rounded value shown, so the dark style always goes with a "0.00ms"
    // text.
    const auto zero = std::abs (std::round (valueMs * 100.0f) * 0.01f) <= 1.0e-6f;
    const auto base = zero ? KitColours::darkGrey : KitColours::nearWhite;
    const auto hoverColour = zero ? KitColours::midGrey : KitColours::white;
    return base.interpolatedWith (hoverColour, juce::jlimit (0.0f, 1.0f, hover.amount));
}

juce::Colour MsDelayForPhaseControl::currentTextColour() const
{
    const auto zero = std::abs (std::round (valueMs * 100.0f) * 0.01f) <= 1.0e-6f;
    // The text is white on the dark fills (while dragging or at zero) and black on the near-white
    // fill.
    return dragging || zero ? KitColours::white : KitColours::black;
}

void MsDelayForPhaseControl::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (currentFillColour());
    g.fillRoundedRectangle (bounds, 12.0f);

    g.setColour (currentTextColour());
    g.setFont (fontMedium (15.0f));
    g.drawText (valueText(), getLocalBounds(), juce::Justification::centred, false);
}
