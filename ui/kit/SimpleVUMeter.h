#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The narrow vertical bar meter behind each gain fader. It pulls a level
    (0..1) and an activity flag once per editor tick and runs its own ballistics:
    40 ms attack, 420 ms release, 100 ms peak hold, slew limits of +24 and -5
    units per second and a silence gate. It repaints only on a visible change. */
class SimpleVUMeter : public juce::Component
{
public:
    SimpleVUMeter();
    ~SimpleVUMeter() override;

    /** Replaces both sources and restarts the ballistics at the given time. */
    void
        setSources (std::function<float()> level, std::function<bool()> activity, juce::uint32 nowMs = juce::Time::getMillisecondCounter());
    void clearSources();

    /** One ballistics step at the millisecond counter's time, or at a given time. */
    void tick();
    void tick (juce::uint32 nowMs);

    float getLevel() const noexcept { return level; }
    float getTargetLevel() const noexcept { return targetLevel; }
    int getRepaintCount() const noexcept { return repaintCount; }

    bool hitTest (int, int) override { return false; }
    void paint (juce::Graphics& g) override;

private:
    void resetBallistics (juce::uint32 nowMs);
    void repaintIfOnMessageThread();

    std::function<float()> levelSource;
    std::function<bool()> activitySource;
    juce::uint32 lastTickMs = 0;
    int silentTicks = 3;
    float targetLevel = 0.0f;
    float level = 0.0f;
    float holdSeconds = 0.0f;
    float lastPaintedLevel = -1.0f;
    int repaintCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SimpleVUMeter)
};
