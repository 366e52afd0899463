#include "EditorTestSupport.h"
#include "support/RepaintRecorder.h"

using namespace ParameterIds;

namespace
{
class EditorRepaint : public EditorTestSupport::EditorTest
{
protected:
    EditorRepaint()
    {
        // Let the opening animations settle before recording.
        advance (2000);
        recorder.reset();
    }

    /** True when everything asked for lies inside the given area. */
    bool dirtyOnlyInside (const juce::RectangleList<int>& allowed) const
    {
        for (const auto& area : recorder.getDirtyRegion())
            if (! allowed.containsRectangle (area))
                return false;

        return true;
    }

    juce::Rectangle<int> editorBoundsOf (juce::Component& child) const { return editor.getLocalArea (&child, child.getLocalBounds()); }

    RepaintRecorder recorder { editor };
};
} // namespace

TEST_F (EditorRepaint, ASettledQuietEditorRepaintsNothing)
{
    advance (1000);
    EXPECT_EQ (recorder.dirtyPixels(), 0);

    // Bypassed and settled: the veil is held, nothing moves.
    set (bypassOn, 1.0f);
    advance (400);
    recorder.reset();
    advance (1000);
    EXPECT_EQ (recorder.dirtyPixels(), 0);
}

TEST_F (EditorRepaint, MovingMetersRepaintOnlyTheMeters)
{
    processor.audioActive = true;

    for (int i = 0; i < 60; ++i)
    {
        processor.inputMeterLevel = 0.5f + 0.4f * (float) std::sin (i * 0.3);
        processor.outputMeterLevel = 0.5f + 0.4f * (float) std::cos (i * 0.3);
        advance (16);
    }

    EXPECT_GT (recorder.dirtyPixels(), 0);
    juce::RectangleList<int> meters;
    meters.add (probe.inputMeter().getBounds());
    meters.add (probe.outputMeter().getBounds());
    EXPECT_TRUE (dirtyOnlyInside (meters)) << recorder.getDirtyRegion().getBounds().toString();
}

TEST_F (EditorRepaint, ALabelChangeRepaintsOnlyWhatChanged)
{
    // In the closed settings panel the label is not seen: only the changed
    // marker on the preset display repaints.
    set (limiterButton, 1.0f);
    advance (16);
    EXPECT_EQ (probe.presetDisplay().getButtonText(), " Default * ");
    EXPECT_GT (recorder.dirtyPixels(), 0);
    EXPECT_TRUE (dirtyOnlyInside (editorBoundsOf (probe.presetDisplay()))) << recorder.getDirtyRegion().getBounds().toString();

    // With the panel open the label repaints; the marker is already there.
    probe.showPanels (false, true);
    advance (16);
    recorder.reset();
    set (limiterButton, 2.0f);
    advance (16);
    EXPECT_GT (recorder.dirtyPixels(), 0);
    EXPECT_TRUE (dirtyOnlyInside (editorBoundsOf (probe.limiterModeButton()))) << recorder.getDirtyRegion().getBounds().toString();
}
