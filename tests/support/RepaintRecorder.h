#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Records every area a component and its children ask to repaint, without a
    window: an image cache installed on the component (which owns it) sees
    each repaint request on its way up. paintDirty() paints what was asked, as
    a window would, and starts a new record. Message thread. */
class RepaintRecorder
{
public:
    explicit RepaintRecorder (juce::Component& componentToWatch) : component (componentToWatch)
    {
        component.setCachedComponentImage (std::make_unique<Cache> (*this).release());
        reset();
    }

    ~RepaintRecorder() { component.setCachedComponentImage (nullptr); }

    /** The area asked for since the last reset, in the component's coordinates. */
    const juce::RectangleList<int>& getDirtyRegion() const noexcept { return dirty; }

    /** Pixels asked for, each counted once. */
    juce::int64 dirtyPixels() const
    {
        juce::RectangleList<int> merged (dirty);
        merged.consolidate();
        juce::int64 pixels = 0;

        for (const auto& area : merged)
            pixels += (juce::int64) area.getWidth() * area.getHeight();

        return pixels;
    }

    void reset() { dirty.clear(); }

    /** Paints the asked-for area into the canvas and starts a new record. */
    void paintDirty (juce::Image& canvas)
    {
        if (! dirty.isEmpty())
        {
            juce::Graphics g (canvas);
            g.reduceClipRegion (dirty);
            component.paintEntireComponent (g, true);
        }

        reset();
    }

private:
    struct Cache : juce::CachedComponentImage
    {
        explicit Cache (RepaintRecorder& recorderToTell) : recorder (recorderToTell) {}

        void paint (juce::Graphics& g) override { recorder.component.paintEntireComponent (g, true); }
        bool invalidateAll() override { return invalidate (recorder.component.getLocalBounds()); }

        bool invalidate (const juce::Rectangle<int>& area) override
        {
            recorder.dirty.add (area.getIntersection (recorder.component.getLocalBounds()));
            return true;
        }

        void releaseResources() override {}

        RepaintRecorder& recorder;
    };

    juce::Component& component;
    juce::RectangleList<int> dirty;
};
