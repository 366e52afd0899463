/*
 * Shows a small knob's caption and swaps it for the knob's value while the knob is dragged. Drag
 * start, value changes and drag end are reported to it. After release the value stays for 1.5 s,
 * and then tick fades it out over 150 ms back to the caption. The two texts cross-fade through
 * valueAlpha.
 */
#include "SmallKnobTextOverlay.h"

#include "FontSet.h"

SmallKnobTextOverlay::SmallKnobTextOverlay()
{
    setOpaque (false);
    // Clicks pass through to whatever lies beneath.
    setInterceptsMouseClicks (false, false);
}

void SmallKnobTextOverlay::knobDragStarted()
{
    state = dragging;
    valueAlpha = 1.0f;
    cachedValueText = valueText();
    repaint();
}

void SmallKnobTextOverlay::knobValueChanged()
{
    if (state != dragging)
        return;

    cachedValueText = valueText();
    repaint();
}

void SmallKnobTextOverlay::knobDragEnded (juce::uint32 nowMs)
{
    if (state != dragging)
        return;

    releaseMs = nowMs;
    state = holding;
    cachedValueText = valueText();
    valueAlpha = 1.0f;
    repaint();
}

void SmallKnobTextOverlay::tick (juce::uint32 nowMs)
{
    if (state == holding)
    {
        // The unsigned subtraction stays right across wrap-around. Nothing changes until 1.5 s
        // after release.
        if ((juce::uint32) (nowMs - releaseMs) < 1500)
            return;

        fadeFromAlpha = valueAlpha;
        state = fading;
        fadeStartMs = nowMs;
    }

    if (state == fading)
    {
        const auto d = juce::jlimit (0.0f, 1.0f, (float) (juce::uint32) (nowMs - fadeStartMs) / 150.0f);
        // The fade is linear from the alpha held when it started. For example, 75 ms in leaves
        // half of it.
        valueAlpha = fadeFromAlpha * (1.0f - d);

        if (d >= 1.0f)
        {
            state = idle;
            valueAlpha = 0.0f;
        }

        repaint();
    }
}

juce::String SmallKnobTextOverlay::valueText() const
{
    if (slider == nullptr)
        return {};

    const auto value = slider->getValue();
    const auto n = juce::roundToInt (value);

    // With captionKind 1 the text is a rounded percentage. Otherwise it is frequency text with
    // "hz" added unless already present, and "off" in any case is shown as "OFF".
    if (captionKind == 1)
        return juce::String (n) + "%";

    if (slider->textFromValueFunction != nullptr)
    {
        const auto s = slider->textFromValueFunction (value).trim();

        if (s.equalsIgnoreCase ("off"))
            return "OFF";

        if (s.endsWithIgnoreCase ("hz"))
            return s;

        return s + "hz";
    }

    return juce::String (n) + "hz";
}

void SmallKnobTextOverlay::paint (juce::Graphics& g)
{
    loadAllTypefaces();
    g.setColour (juce::Colours::white);
    g.setFont (fontMedium (16.0f));

    const auto a = juce::jlimit (0.0f, 1.0f, valueAlpha);
    const auto area = getLocalBounds();

    if (1.0f - a > 0.001f)
    {
        juce::Graphics::ScopedSaveState saved (g);
        g.setOpacity (1.0f - a);
        g.drawText (name, area, juce::Justification::centred, false);
    }

    if (a > 0.001f)
    {
        juce::Graphics::ScopedSaveState saved (g);
        g.setOpacity (a);
        // The text is computed here if none was cached.
        g.drawText (cachedValueText.isNotEmpty() ? cachedValueText : valueText(), area, juce::Justification::centred, false);
    }
}
