// One tick of the editor's 16 ms timer plus the repaint it causes, painted
// into an image as a window would paint its dirty area. Reports ns per tick
// and dirty_px (pixels repainted per tick).
#include "ZelAudioProcessorEditor.h"
#include "processor/ParameterIds.h"
#include "support/RepaintRecorder.h"
#include "support/ScopedTempHome.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace
{
/** A processor and its open editor, its own timer stopped, ticked by the benchmark. */
struct EditorUnderTest
{
    EditorUnderTest()
    {
        // Visible but in no window: the editor stops its own timer.
        editor.setVisible (true);
        tick (2000);
        recorder.reset();
    }

    void tick (int milliseconds)
    {
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 16)
        {
            editor.tick (nowMs += 16);
            recorder.paintDirty (canvas);
        }
    }

    void setParameter (const char* id, float value)
    {
        auto* parameter = processor.valueTreeState.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    ZelAudioProcessor processor;
    ZelAudioProcessorEditor editor { processor };
    RepaintRecorder recorder { editor };
    juce::Image canvas { juce::Image::ARGB, 512, 528, true };
    juce::uint32 nowMs = juce::Time::getMillisecondCounter();
};

template <typename Step>
void runTicks (benchmark::State& state, EditorUnderTest& bench, Step step)
{
    juce::int64 dirtyPixels = 0, ticks = 0;

    for (auto _ : state)
    {
        step (ticks);
        bench.editor.tick (bench.nowMs += 16);
        dirtyPixels += bench.recorder.dirtyPixels();
        bench.recorder.paintDirty (bench.canvas);
        ++ticks;
    }

    state.counters["dirty_px"] = benchmark::Counter ((double) dirtyPixels / (double) std::max<juce::int64> (ticks, 1));
}

void settled (benchmark::State& state)
{
    EditorUnderTest bench;
    runTicks (state, bench, [] (juce::int64) {});
}

void metersMoving (benchmark::State& state)
{
    EditorUnderTest bench;
    bench.processor.audioActive = true;
    runTicks (state,
              bench,
              [&bench] (juce::int64 tick)
              {
                  bench.processor.inputMeterLevel = 0.5f + 0.4f * (float) std::sin ((double) tick * 0.3);
                  bench.processor.outputMeterLevel = 0.5f + 0.4f * (float) std::cos ((double) tick * 0.3);
              });
}

void fadeRunning (benchmark::State& state)
{
    // The bypass veil fades over 200 ms; switching every 12 ticks keeps a fade running.
    EditorUnderTest bench;
    runTicks (state,
              bench,
              [&bench] (juce::int64 tick)
              {
                  if (tick % 12 == 0)
                      bench.setParameter (ParameterIds::bypassOn, (tick / 12) % 2 == 0 ? 1.0f : 0.0f);
              });
}
} // namespace

int main (int argc, char** argv)
{
    const ScopedTempHome home;
    juce::ScopedJuceInitialiser_GUI juce;

    benchmark::RegisterBenchmark ("editor_tick/settled", settled)->Unit (benchmark::kMicrosecond);
    benchmark::RegisterBenchmark ("editor_tick/meters_moving", metersMoving)->Unit (benchmark::kMicrosecond);
    benchmark::RegisterBenchmark ("editor_tick/fade_running", fadeRunning)->Unit (benchmark::kMicrosecond);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
