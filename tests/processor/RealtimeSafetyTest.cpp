// Counts the allocations made on the audio thread while processBlock runs.
#include "ChainHarness.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using namespace ParameterIds;

// Builds the AudioBuffer outside the counted lambda, so only processBlock's allocations are
// counted. The buffer refers to the test audio at the offset rather than copying it.
long allocationsWhileProcessing (ChainHarness& harness, Audio& audio, int offset, int length)
{
    // Mono audio leaves the second pointer null, and the buffer uses only audio.size() channels.
    float* channels[2] = { audio[0].data() + offset, audio.size() > 1 ? audio[1].data() + offset : nullptr };
    juce::AudioBuffer<float> buffer (channels, (int) audio.size(), length);
    juce::MidiBuffer midi;

    return AllocationCounter::countWhile ([&] { harness.processor.processBlock (buffer, midi); });
}
} // namespace

TEST (RealtimeSafety, CounterSeesAllocations)
{
    // Volatile, so that the compiler cannot pair and drop the allocations.
    int* volatile p = nullptr;
    void* volatile q = nullptr;
    // Checks that the counter sees both new and malloc. Under AddressSanitizer, at least one is
    // required.
    const auto allocations = AllocationCounter::countWhile (
        [&]
        {
            p = new int (3);
            q = std::malloc (8);
        });
    delete p;
    std::free (q);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_GE (allocations, 1);
#else
    EXPECT_GE (allocations, 2);
#endif
}

TEST (RealtimeSafety, ProcessBlockAllocatesNothing)
{
    struct Step
    {
        const char* id;
        float value;
    };

    // Each step changes a setting and runs a few blocks, so steady and
    // ramping paths, limiter modes, splitting and pass-through all run.
    const Step steps[] = { { zelAmount, 0.5f },    { zelDriveDb, 36.0f },     { hpfHz, 300.0f },     { lpfHz, 5000.0f },
                           { filterButton, 1.0f }, { limiterButton, 1.0f },   { channelMode, 1.0f }, { limiterButton, 2.0f },
                           { wetPolarity, 1.0f },  { msDelayForPhase, 3.0f }, { bypassOn, 1.0f },    { bypassOn, 0.0f },
                           { globalMix, 50.0f },   { limiterButton, 0.0f } };

    // The same script runs for mono and stereo.
    for (const auto channels : { 1, 2 })
    {
        ChainHarness harness;
        harness.prepare (48000.0, 512);
        // 14 steps of four 512-sample blocks take 28672 samples, and the 3000-sample block brings
        // that to 31672, inside the 48000 provided.
        auto audio = testSignal (channels, 48000, 48000.0);
        int offset = 0;

        for (const auto& step : steps)
        {
            harness.set (step.id, step.value);

            for (int block = 0; block < 4; ++block, offset += 512)
                EXPECT_EQ (allocationsWhileProcessing (harness, audio, offset, 512), 0) << step.id << ", " << channels << " channels";
        }

        // 3000 samples is larger than the 512 passed to prepare, so the block runs through the
        // split path.
        EXPECT_EQ (allocationsWhileProcessing (harness, audio, offset, 3000), 0) << "split block";

        // With the state-applying flag set, processBlock takes its pass-through path, which must
        // not allocate either. The flag is cleared afterwards.
        SignalChainProbe::setApplyingState (harness.processor, true);
        EXPECT_EQ (allocationsWhileProcessing (harness, audio, 0, 512), 0) << "pass-through";
        SignalChainProbe::setApplyingState (harness.processor, false);
    }
}
