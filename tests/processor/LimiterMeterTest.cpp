/*
 * Tests the output limiter and the level meters through ChainHarness. Each limiter test builds a
 * fresh harness at 48 kHz, pushes a short buffer through it, and compares samples and the left
 * limiter gain read through SignalChainProbe with values worked out from the threshold. The meter
 * tests call the MeterBallistics functions directly for the scale and the peak follower. They also
 * drive the processor's idle-meter step with an injected clock, and swap the play head to check
 * the activity flag.
 */
#include "ChainHarness.h"
#include "processor/MeterBallistics.h"

#include <gtest/gtest.h>

using namespace ParameterIds;

namespace
{
// Level a limited peak comes out at. The gain the limiter applies to a peak p is threshold / p, so
// a peak of 4 gives a gain of about 0.2497.
constexpr float threshold = 0.99884939f;

/** A processor whose output is the dry tap through the limiter alone. */
struct LimiterHarness : ChainHarness
{
    // The mode is the limiterButton value: 0 is off, and 1 and 2 release with 0.15 s and 0.01 s. A
    // channelModeValue of 0 links the channels and 1 limits each channel alone.
    explicit LimiterHarness (float mode, float channelModeValue = 0.0f)
    {
        set (zelAmount, 0.0f);
        set (limiterButton, mode);
        set (channelMode, channelModeValue);
        prepare (48000.0, 4096);
    }
};

// Play head that reports neither playing nor recording, used to show that a stopped transport
// clears audioActive.
struct StoppedTransport : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (false);
        info.setIsRecording (false);
        return info;
    }
};
} // namespace

// The peak sits on the last of 100 samples and is checked on that same sample, so the gain acts on
// the peak itself without delay. Inputs 1 and 4 both come out at the threshold.
TEST (OutputLimiter, FullScaleSampleAfterSilenceComesOutAtThreshold)
{
    for (const auto input : { 1.0f, 4.0f })
    {
        LimiterHarness harness (1.0f);
        Audio audio (1, std::vector<float> (100, 0.0f));
        audio[0][99] = input;
        harness.process (audio);
        EXPECT_NEAR (audio[0][99], threshold, 1.0e-7f) << input;
        EXPECT_NEAR (SignalChainProbe::limiterGainLeft (harness.processor), threshold / input, 1.0e-7f);
    }
}

// After a peak of 4 the gain returns from T/4 towards 1 with the mode's time constant.
TEST (OutputLimiter, ReleasesWithTheModesTimeConstant)
{
    const std::pair<float, double> modes[] = { { 1.0f, 0.15 }, { 2.0f, 0.01 } };

    for (const auto& [mode, seconds] : modes)
    {
        LimiterHarness harness (mode);
        // One time constant in samples: 0.15 s gives 7200 and 0.01 s gives 480. The buffer has one
        // more sample, so its last sample lies exactly one time constant after the peak.
        const auto oneTimeConstant = (int) std::lround (seconds * 48000.0);
        Audio audio (1, std::vector<float> ((size_t) oneTimeConstant + 1, 0.25f));
        audio[0][0] = 4.0f;
        harness.process (audio);
        // Exponential release from the peak's gain: 1 - (1 - 0.2497) * e^-1 is about 0.724, so the
        // 0.25 tail ends near 0.181. At 0.25 the tail stays under the threshold and does not limit
        // again.
        const auto expectedGain = 1.0 - (1.0 - threshold / 4.0) * std::exp (-1.0);
        EXPECT_NEAR (audio[0].back(), 0.25 * expectedGain, 1.0e-4) << "mode " << mode;
    }
}

TEST (OutputLimiter, StereoLinksTheGainAndDualMonoDoesNot)
{
    // The left channel carries 2.0 and the right 0.1. When linked, the right channel takes the
    // left's gain T/2 and reads about 0.0499. In dual mono it keeps 0.1.
    const std::pair<float, float> cases[] = { { 0.0f, 0.1f * threshold / 2.0f }, { 1.0f, 0.1f } };

    for (const auto& [mode, expectedRight] : cases)
    {
        LimiterHarness harness (1.0f, mode);
        Audio audio { { 2.0f }, { 0.1f } };
        harness.process (audio);
        EXPECT_NEAR (audio[0][0], threshold, 1.0e-6f);
        EXPECT_NEAR (audio[1][0], expectedRight, 1.0e-7f) << "channel mode " << mode;
    }
}

TEST (OutputLimiter, ModeOffLeavesTheOutputAlone)
{
    // With the mode off, samples of 3.0, far above the threshold, must pass bit for bit.
    LimiterHarness harness (0.0f);
    Audio audio (2, std::vector<float> (512, 3.0f));
    harness.process (audio);

    for (const auto& channel : audio)
        for (const auto v : channel)
            ASSERT_EQ (v, 3.0f);
}

// In bypass the saturation is skipped, so a limiter that kept tracking would
// learn deep gains from the raw drive and duck the return from bypass.
TEST (OutputLimiter, LeavingBypassDoesNotDuck)
{
    // Runs one second of a 0.5 1 kHz sine, driven 36 dB with full amount, in 100 blocks of 480
    // samples. Either bypass is off from the start, or it is on and is switched off at sample
    // 24000, which is the start of block 50.
    const auto run = [] (bool bypassFirst)
    {
        ChainHarness harness;
        harness.set (limiterButton, 1.0f);
        harness.set (zelDriveDb, 36.0f);
        harness.set (zelAmount, 1.0f);
        harness.set (bypassOn, bypassFirst ? 1.0f : 0.0f);
        harness.prepare (48000.0, 480);
        auto audio = sineSignal (2, 48000, 48000.0, 1000.0, 0.5f);

        for (int offset = 0; offset < 48000; offset += 480)
        {
            if (offset == 24000)
                harness.set (bypassOn, 0.0f);

            harness.process (audio, offset, 480);
        }

        return audio;
    };

    // The run that leaves bypass is compared on the left channel with a run that was engaged
    // throughout. Sample 24000 + 1440 is 30 ms at 48 kHz.
    const auto returning = run (true);
    const auto engaged = run (false);

    // From 30 ms after the switch both runs must sound alike.
    for (size_t i = 24000 + 1440; i < 48000; ++i)
        ASSERT_NEAR (returning[0][i], engaged[0][i], 1.0e-3f) << "sample " << i;
}

// Points on the meter scale: -24 dB sits at the middle and 0 dB at the top. Levels at or below -90
// dB read 0, levels above 0 dB are clamped to 1, and NaN reads 0.
TEST (LevelMeter, PositionsFollowTheMeterScale)
{
    const std::pair<float, float> cases[] = { { -90.0f, 0.0f },   { -60.0f, 0.1786f }, { -30.0f, 0.4464f }, { -24.0f, 0.5f },
                                              { -18.0f, 0.625f }, { -6.0f, 0.875f },   { 0.0f, 1.0f },      { 12.0f, 1.0f } };

    for (const auto& [db, position] : cases)
        EXPECT_NEAR (MeterBallistics::decibelsToMeterPosition (db), position, 1.0e-4f) << db << " dB";

    EXPECT_EQ (MeterBallistics::decibelsToMeterPosition (std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// followPeak takes the held value, the new peak, the rate and the sample count. A higher peak
// replaces the held value at once. With no input, 4800 samples (100 ms) take 1 down to e^-1. An
// infinite peak is treated as silence.
TEST (LevelMeter, PeakFollowerRisesAtOnceAndFallsWith100ms)
{
    EXPECT_EQ (MeterBallistics::followPeak (0.1f, 0.8f, 48000.0, 480), 0.8f);
    EXPECT_NEAR (MeterBallistics::followPeak (1.0f, 0.0f, 48000.0, 4800), std::exp (-1.0f), 1.0e-6f);
    EXPECT_EQ (MeterBallistics::followPeak (0.5f, std::numeric_limits<float>::infinity(), 48000.0, 480),
               MeterBallistics::followPeak (0.5f, 0.0f, 48000.0, 480));
}

// The timer step is driven with a controlled clock: 16 ms ticks after one
// full-scale block, until the peaks fall below -100 dB and end at exactly 0.
// (The positions already read 0 from -80 dB, about 1.44 s.)
TEST (LevelMeter, MetersFallToZeroAbout1Point8SecondsAfterAudioStops)
{
    // The clock lambda reads now by reference, so each assignment to now advances the processor's
    // clock without real waiting.
    double now = 50.0;
    ChainHarness harness;
    harness.processor.clockSeconds = [&now] { return now; };
    harness.set (zelAmount, 0.0f);
    harness.prepare (48000.0, 512);
    Audio audio (2, std::vector<float> (512, 1.0f));
    harness.process (audio);
    const auto stopped = now;
    auto& p = harness.processor;
    ASSERT_NEAR (p.inputMeterLevel.load(), 1.0f, 1.0e-6f);
    ASSERT_TRUE (p.audioActive.load());

    double firstFall = -1.0, silentAt = -1.0;

    // At most 199 ticks of 16 ms (about 3.2 s). The loop stops at the first tick on which both
    // peaks read exactly zero.
    for (int tick = 1; tick < 200 && silentAt < 0.0; ++tick)
    {
        now = stopped + tick * 0.016;
        const auto before = p.inputMeterLevel.load();
        p.updateIdleMeters();

        if (firstFall < 0.0 && p.inputMeterLevel.load() < before)
            firstFall = now - stopped;

        if (SignalChainProbe::inputPeak (p) == 0.0f && SignalChainProbe::outputPeak (p) == 0.0f)
        {
            silentAt = now - stopped;
            EXPECT_EQ (p.inputMeterLevel.load(), 0.0f);
            EXPECT_EQ (p.outputMeterLevel.load(), 0.0f);
        }

        // audioActive stays true only for ticks less than 0.2 s after the full-scale block.
        EXPECT_EQ (p.audioActive.load(), now - stopped < 0.2) << now - stopped;
    }

    // The first fall lands within one tick after 50 ms, so the meter holds for 50 ms before it
    // decays.
    EXPECT_GE (firstFall, 0.05);
    EXPECT_LT (firstFall, 0.05 + 0.016);
    EXPECT_NEAR (silentAt, 1.8, 0.05);
}

TEST (LevelMeter, StoppedTransportClearsTheActivityFlag)
{
    ChainHarness harness;
    StoppedTransport transport;
    harness.prepare (48000.0, 512);
    auto audio = testSignal (2, 512, 48000.0);
    harness.process (audio);
    EXPECT_TRUE (harness.processor.audioActive.load());

    // The same audio processed under a stopped transport must clear the flag. The transport is
    // declared after the harness and is destroyed first, so the play head is cleared before the
    // test ends.
    harness.processor.setPlayHead (&transport);
    harness.process (audio);
    EXPECT_FALSE (harness.processor.audioActive.load());
    harness.processor.setPlayHead (nullptr);
}
