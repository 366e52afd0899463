// Signal-chain throughput of the real processor on 48 kHz audio. Reports
// ns_per_frame (nanoseconds of CPU per stereo or mono frame) and rt_factor
// (seconds of audio processed per second of CPU), then a summary of every
// case and the ratios between cases that the chain is held to, from the
// best of the repetitions (5 unless --benchmark_repetitions says otherwise;
// other work on the machine only ever adds time). Run it pinned to one
// core: taskset -c 3 zel_bench.
#include "processor/ParameterIds.h"
#include "processor/ZelAudioProcessor.h"
#include "support/ScopedTempHome.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <string>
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

/** Each channel's audio, looped by the benchmark. */
using Source = std::vector<std::vector<float>> (*) (int channels);

struct Scenario
{
    const char* name;
    std::vector<std::pair<const char*, float>> settings;
    int channels = 2;
    int blockSize = 512;
    /** Called before each block with the block's index: host automation. */
    void (*automate) (const RawParameters&, long) = nullptr;
    Source source = nullptr;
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

/** What automateEverything moves, less the drive, frequency and cutoffs:
    the ramping path without the per-sample filter designs. */
void automateAllButDesigns (const RawParameters& raw, long block)
{
    const auto phase = (float) std::sin ((double) block * 0.05);
    raw.set (zelAmount, 0.5f + 0.3f * phase);
    raw.set (inputGain, 3.0f * phase);
    raw.set (outputGain, -3.0f * phase);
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

/** One second of a sine with some noise, different per channel. */
std::vector<std::vector<float>> programme (int channels)
{
    std::vector<std::vector<float>> audio;

    for (int c = 0; c < channels; ++c)
    {
        std::mt19937 random (1u + (unsigned) c);
        std::uniform_real_distribution<float> noise (-0.1f, 0.1f);
        std::vector<float> samples ((size_t) sampleRate);

        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.4f * (float) std::sin (2.0 * M_PI * 220.0 * (double) i / sampleRate) + noise (random);

        audio.push_back (std::move (samples));
    }

    return audio;
}

/** 20 ms of full-scale noise, then silence: two seconds in which every
    filter's state decays through the range where numbers turn denormal. */
std::vector<std::vector<float>> burstThenSilence (int channels)
{
    std::vector<std::vector<float>> audio;

    for (int c = 0; c < channels; ++c)
    {
        std::mt19937 random (7u + (unsigned) c);
        std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
        std::vector<float> samples ((size_t) (2.0 * sampleRate), 0.0f);

        for (size_t i = 0; i < (size_t) (0.02 * sampleRate); ++i)
            samples[i] = noise (random);

        audio.push_back (std::move (samples));
    }

    return audio;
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

    const auto source = (scenario.source != nullptr ? scenario.source : programme) (scenario.channels);
    const auto sourceLength = (int) source[0].size();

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
        { "steady/decaying_tail", { { limiterButton, 1.0f } }, 2, 512, nullptr, burstThenSilence },
        // automateEverything's settings at its first block, held still.
        { "steady/automation_settings",
          { { limiterButton, 1.0f }, { hpfHz, 200.0f }, { lpfHz, 6000.0f }, { msDelayForPhase, 2.0f }, { globalMix, 80.0f } } },
        { "ramping/placement_crossfade", { { hpfHz, 120.0f }, { lpfHz, 8000.0f } }, 2, 512, togglePlacement },
        { "ramping/gain_automation", {}, 2, 512, automateGain },
        { "ramping/automation_all", { { limiterButton, 1.0f } }, 2, 512, automateEverything },
        { "ramping/automation_all_but_designs",
          { { limiterButton, 1.0f }, { hpfHz, 200.0f }, { lpfHz, 6000.0f } },
          2,
          512,
          automateAllButDesigns },
        { "ramping/automation_all_mono", { { limiterButton, 1.0f } }, 1, 512, automateEverything },
        { "ramping/automation_all_block_32", { { limiterButton, 1.0f } }, 2, 32, automateEverything },
    };

    return all;
}

/** Keeps every repetition's figures for the summary. */
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && run.counters.count ("ns_per_frame") > 0)
                figures[run.run_name.function_name].push_back (run.counters.at ("ns_per_frame").value);

        benchmark::ConsoleReporter::ReportRuns (runs);
    }

    /** Best and median ns per frame of a case; 0 when it did not run. */
    std::pair<double, double> nsPerFrame (const std::string& name) const
    {
        const auto found = figures.find (name);

        if (found == figures.end() || found->second.empty())
            return { 0.0, 0.0 };

        auto values = found->second;
        std::sort (values.begin(), values.end());
        return { values.front(), values[values.size() / 2] };
    }

    void printSummary() const
    {
        std::printf ("\n%-42s %14s %16s %14s\n", "case", "best ns/frame", "median ns/frame", "x real time");

        for (const auto& scenario : scenarios())
        {
            const auto [best, median] = nsPerFrame (scenario.name);

            if (best > 0.0)
                std::printf ("%-42s %14.1f %16.1f %14.0f\n", scenario.name, best, median, 1.0e9 / (sampleRate * best));
        }

        struct Ratio
        {
            const char* name;
            const char* numerator;
            const char* denominator;
            /** 0 where the figure has no goal and is shown for comparison. */
            double limit;
        };

        const Ratio ratios[] = {
            { "steady stereo / steady mono", "steady/default", "steady/mono", 1.2 },
            { "everything automated / steady stereo", "ramping/automation_all", "steady/default", 2.0 },
            { "everything automated / same settings held", "ramping/automation_all", "steady/automation_settings", 2.0 },
            { "all but the filter designs / steady stereo", "ramping/automation_all_but_designs", "steady/default", 0.0 },
            { "block 32 / block 512", "steady/block_32", "steady/block_512", 1.3 },
            { "decaying tail / steady stereo with limiter", "steady/decaying_tail", "steady/limiter_safe", 1.2 }
        };

        std::printf ("\n%-42s %8s %8s\n", "ratio (best figures)", "value", "goal");

        for (const auto& ratio : ratios)
        {
            const auto numerator = nsPerFrame (ratio.numerator).first;
            const auto denominator = nsPerFrame (ratio.denominator).first;

            if (numerator > 0.0 && denominator > 0.0 && ratio.limit <= 0.0)
                std::printf ("%-42s %8.2f %11s\n", ratio.name, numerator / denominator, "-");
            else if (numerator > 0.0 && denominator > 0.0)
                std::printf ("%-42s %8.2f %7s%.1f %s\n",
                             ratio.name,
                             numerator / denominator,
                             "<= ",
                             ratio.limit,
                             numerator / denominator <= ratio.limit ? "met" : "MISSED");
        }

        const auto stereo = nsPerFrame ("steady/default").first;

        if (stereo > 0.0)
            std::printf ("%-42s %8.1f %7s%.0f %s\n", "steady stereo ns/frame", stereo, "<= ", 40.0, stereo <= 40.0 ? "met" : "MISSED");
    }

private:
    std::map<std::string, std::vector<double>> figures;
};
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    for (const auto& scenario : scenarios())
        benchmark::RegisterBenchmark (scenario.name, [&scenario] (benchmark::State& state) { runScenario (state, scenario); })
            ->Unit (benchmark::kMicrosecond);

    // Five repetitions unless asked otherwise, so that the summary has a best figure to go by.
    std::vector<char*> arguments (argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";

    if (std::none_of (arguments.begin(),
                      arguments.end(),
                      [] (const char* a) { return std::strstr (a, "--benchmark_repetitions") != nullptr; }))
        arguments.insert (arguments.begin() + 1, repetitions.data());

    auto count = (int) arguments.size();
    benchmark::Initialize (&count, arguments.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
