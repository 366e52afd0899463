// Signal-chain throughput of the real processor on 48 kHz audio. Reports
// ns_per_frame (nanoseconds of CPU per stereo or mono frame) and rt_factor
// (seconds of audio processed per second of CPU).
#include "processor/ParameterIds.h"
#include "processor/ZelAudioProcessor.h"
#include "support/ScopedTempHome.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

namespace
{
using namespace ParameterIds;

constexpr double sampleRate = 48000.0;

/** The raw parameter values by ID pointer, looked up once, so that automation costs the benchmark nothing. */
class RawParameters
{
public:
    explicit RawParameters (ZelAudioProcessor& processor)
    {
        for (auto* id : { bypassOn,
                          inputGain,
                          outputGain,
                          zelDriveDb,
                          zelFreq,
                          zelAmount,
                          limiterButton,
                          channelMode,
                          hpfHz,
                          lpfHz,
                          filterButton,
                          wetPolarity,
                          msDelayForPhase,
                          globalMix })
            values.push_back ({ id, processor.valueTreeState.getRawParameterValue (id) });
    }

    void set (const char* id, float value) const
    {
        for (const auto& [key, raw] : values)
            if (key == id)
                raw->store (value);
    }

private:
    std::vector<std::pair<const char*, std::atomic<float>*>> values;
};

struct Scenario
{
    const char* name;
    std::vector<std::pair<const char*, float>> settings;
    int channels = 2;
    int blockSize = 512;
    /** Called before each block with the block's index: host automation. */
    void (*automate) (const RawParameters&, long) = nullptr;
};

/** Every continuous parameter moves each block, so every block ramps. */
void automateEverything (const RawParameters& raw, long block)
{
    const auto phase = (float) std::sin ((double) block * 0.05);
    raw.set (zelDriveDb, 18.0f + 12.0f * phase);
    raw.set (zelFreq, 1000.0f + 800.0f * phase);
    raw.set (zelAmount, 0.5f + 0.3f * phase);
    raw.set (inputGain, 3.0f * phase);
    raw.set (outputGain, -3.0f * phase);
    raw.set (hpfHz, 200.0f + 100.0f * phase);
    raw.set (lpfHz, 6000.0f + 2000.0f * phase);
    raw.set (msDelayForPhase, 2.0f + phase);
    raw.set (globalMix, 80.0f + 10.0f * phase);
}

/** Gains only: the ramping path without per-sample filter redesigns. */
void automateGain (const RawParameters& raw, long block) { raw.set (inputGain, 3.0f * (float) std::sin ((double) block * 0.05)); }

/** The filter stage moves between before and after the pedal all the time. */
void togglePlacement (const RawParameters& raw, long block) { raw.set (filterButton, (block / 2) % 2 == 0 ? 1.0f : 0.0f); }

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
}

std::vector<float> programme (int length, unsigned seed)
{
    std::mt19937 random (seed);
    std::uniform_real_distribution<float> noise (-0.1f, 0.1f);
    std::vector<float> samples ((size_t) length);

    for (int i = 0; i < length; ++i)
        samples[(size_t) i] = 0.4f * (float) std::sin (2.0 * M_PI * 220.0 * i / sampleRate) + noise (random);

    return samples;
}

void runScenario (benchmark::State& state, const Scenario& scenario)
{
    ScopedTempHome home;
    ZelAudioProcessor processor;
    const RawParameters raw (processor);

    for (const auto& [id, value] : scenario.settings)
        raw.set (id, value);

    processor.setRateAndBufferSizeDetails (sampleRate, scenario.blockSize);
    processor.prepareToPlay (sampleRate, scenario.blockSize);

    const auto sourceLength = (int) sampleRate;
    std::vector<std::vector<float>> source;

    for (int c = 0; c < scenario.channels; ++c)
        source.push_back (programme (sourceLength, 1u + (unsigned) c));

    juce::AudioBuffer<float> buffer (scenario.channels, scenario.blockSize);
    juce::MidiBuffer midi;
    long block = 0;
    int position = 0;
    const auto cpuStart = threadCpuSeconds();

    for (auto _ : state)
    {
        if (position + scenario.blockSize > sourceLength)
            position = 0;

        for (int c = 0; c < scenario.channels; ++c)
            buffer.copyFrom (c, 0, source[(size_t) c].data() + position, scenario.blockSize);

        if (scenario.automate != nullptr)
            scenario.automate (raw, block);

        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        position += scenario.blockSize;
        ++block;
    }

    const auto cpuSeconds = threadCpuSeconds() - cpuStart;
    const auto frames = (double) state.iterations() * scenario.blockSize;
    state.counters["ns_per_frame"] = cpuSeconds * 1.0e9 / frames;
    state.counters["rt_factor"] = frames / sampleRate / cpuSeconds;
}

const std::vector<Scenario>& scenarios()
{
    static const std::vector<Scenario> all = {
        { "steady/default", {} },
        { "steady/filters_pre", { { hpfHz, 120.0f }, { lpfHz, 8000.0f } } },
        { "steady/filters_post", { { hpfHz, 120.0f }, { lpfHz, 8000.0f }, { filterButton, 1.0f } } },
        { "steady/limiter_off", { { limiterButton, 0.0f } } },
        { "steady/limiter_safe", { { limiterButton, 1.0f } } },
        { "steady/limiter_aggro", { { limiterButton, 2.0f } } },
        { "steady/limiter_safe_dual_mono", { { limiterButton, 1.0f }, { channelMode, 1.0f } } },
        { "steady/delay_flip_filters_safe",
          { { hpfHz, 80.0f }, { lpfHz, 12000.0f }, { msDelayForPhase, 3.3f }, { wetPolarity, 1.0f }, { limiterButton, 1.0f } } },
        { "steady/mono", {}, 1 },
        { "steady/mono_dual_mono_safe", { { limiterButton, 1.0f }, { channelMode, 1.0f } }, 1 },
        { "steady/block_32", {}, 2, 32 },
        { "steady/block_512", {}, 2, 512 },
        { "steady/block_4096", {}, 2, 4096 },
        { "ramping/placement_crossfade", { { hpfHz, 120.0f }, { lpfHz, 8000.0f } }, 2, 512, togglePlacement },
        { "ramping/gain_automation", {}, 2, 512, automateGain },
        { "ramping/automation_all", { { limiterButton, 1.0f } }, 2, 512, automateEverything },
        { "ramping/automation_all_mono", { { limiterButton, 1.0f } }, 1, 512, automateEverything },
        { "ramping/automation_all_block_32", { { limiterButton, 1.0f } }, 2, 32, automateEverything },
    };

    return all;
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    for (const auto& scenario : scenarios())
        benchmark::RegisterBenchmark (scenario.name, [&scenario] (benchmark::State& state) { runScenario (state, scenario); })
            ->Unit (benchmark::kMicrosecond);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
