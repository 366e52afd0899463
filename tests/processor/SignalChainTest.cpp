/*
 * Checks the processor's signal chain, driven through ChainHarness, against the double-precision
 * Reference::Chain over scripted parameter changes. It also checks exact results for mix 0, bypass
 * and amount 0. Numeric tests cover the saturator, the design tangent, the decibel conversion and
 * the filter rules. Behavioural tests cover delay, block splitting, non-finite input, state
 * application, empty blocks, smoother settling, extreme settings and denormals. Most tests set
 * parameters, prepare, process testSignal audio in place and compare sample by sample.
 */
#include "processor/SignalChain.h"
#include "ChainHarness.h"
#include "processor/ChainRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

using namespace ParameterIds;

namespace
{
// A parameter value applied at the start of the given block of a reference run.
struct Change
{
    int block;
    const char* id;
    float value;
};

struct ReferenceCase
{
    const char* name;
    double sampleRate;
    int channels;
    // The largest absolute sample difference the case may reach.
    float tolerance;
    std::vector<Change> changes; // block 0 changes are set before prepareToPlay
};

// The model reads settings once per block, so the model and the processor must share the same
// block boundaries.
constexpr int referenceBlock = 512;

/** Largest difference between the processor and the reference model over a run. */
float worstDifference (const ReferenceCase& c, int numBlocks)
{
    ChainHarness harness;

    for (const auto& change : c.changes)
        if (change.block == 0)
            harness.set (change.id, change.value);

    harness.prepare (c.sampleRate, referenceBlock);
    // The model is built after prepare from the harness's settings, so both start from the same
    // values with nothing ramping.
    Reference::Chain reference (c.sampleRate, harness.settings(), c.channels);

    auto audio = testSignal (c.channels, numBlocks * referenceBlock, c.sampleRate, 0.7f);
    // The model works on slices copied from expected, while the harness processes audio in place.
    auto expected = audio;
    float worst = 0.0f;

    for (int block = 0; block < numBlocks; ++block)
    {
        // The block > 0 check keeps block-0 changes, already applied before prepare, from being
        // applied a second time.
        for (const auto& change : c.changes)
            if (change.block == block && block > 0)
                harness.set (change.id, change.value);

        const auto offset = block * referenceBlock;
        Audio slice ((size_t) c.channels);

        for (int ch = 0; ch < c.channels; ++ch)
            slice[(size_t) ch].assign (expected[(size_t) ch].begin() + offset, expected[(size_t) ch].begin() + offset + referenceBlock);

        // Both sides process this block with the settings that include its changes.
        reference.process (slice, harness.settings());
        harness.process (audio, offset, referenceBlock);

        for (int ch = 0; ch < c.channels; ++ch)
            for (int i = 0; i < referenceBlock; ++i)
                worst = std::max (worst, std::abs (audio[(size_t) ch][(size_t) (offset + i)] - slice[(size_t) ch][(size_t) i]));
    }

    return worst;
}
} // namespace

// The single-precision chain against the double-precision model. Drive
// multiplies rounding errors: 2e-4 (-74 dBFS) is the bound for moderate
// drive, 1e-3 (-60 dBFS) for 30 dB and more or 12 dB of input gain.
TEST (SignalChain, MatchesReferenceModel)
{
    // Each case runs for 40 blocks of 512 samples, about 0.43 s at 48 kHz. The last case spreads
    // its changes so that ramps overlap and cross block boundaries, including bypass on and off, a
    // channel-mode switch each way, and the limiter turning off.
    const ReferenceCase cases[] = {
        { "defaults", 48000.0, 2, 2.0e-4f, {} },
        { "pre-pedal filters, delay, flipped, safe",
          48000.0,
          2,
          2.0e-4f,
          { { 0, hpfHz, 120.0f },
            { 0, lpfHz, 8000.0f },
            { 0, zelDriveDb, 24.0f },
            { 0, zelFreq, 700.0f },
            { 0, zelAmount, 0.8f },
            { 0, msDelayForPhase, 1.5f },
            { 0, wetPolarity, 1.0f },
            { 0, limiterButton, 1.0f } } },
        { "post-pedal filters, long delay, aggro, dual mono",
          44100.0,
          2,
          1.0e-3f,
          { { 0, filterButton, 1.0f },
            { 0, hpfHz, 60.0f },
            { 0, lpfHz, 12000.0f },
            { 0, zelDriveDb, 30.0f },
            { 0, zelFreq, 2500.0f },
            { 0, zelAmount, 0.3f },
            { 0, msDelayForPhase, 6.0f },
            { 0, inputGain, 6.0f },
            { 0, outputGain, -3.0f },
            { 0, globalMix, 70.0f },
            { 0, limiterButton, 2.0f },
            { 0, channelMode, 1.0f } } },
        { "mono, safe, dual mono ignored",
          96000.0,
          1,
          1.0e-3f,
          { { 0, limiterButton, 1.0f }, { 0, channelMode, 1.0f }, { 0, inputGain, 12.0f } } },
        { "parameter ramps", 48000.0, 2, 1.0e-3f, { { 0, limiterButton, 1.0f },  { 3, zelDriveDb, 36.0f },     { 3, zelFreq, 3000.0f },
                                                    { 4, hpfHz, 300.0f },        { 5, lpfHz, 3000.0f },        { 6, filterButton, 1.0f },
                                                    { 8, wetPolarity, 1.0f },    { 9, msDelayForPhase, 4.0f }, { 10, channelMode, 1.0f },
                                                    { 11, inputGain, 9.0f },     { 12, bypassOn, 1.0f },       { 16, bypassOn, 0.0f },
                                                    { 17, limiterButton, 2.0f }, { 19, channelMode, 0.0f },    { 20, globalMix, 40.0f },
                                                    { 21, hpfHz, 0.0f },         { 21, lpfHz, 20001.0f },      { 22, limiterButton, 0.0f },
                                                    { 23, zelAmount, 1.0f },     { 24, outputGain, -6.0f } } },
    };

    for (const auto& c : cases)
        EXPECT_LT (worstDifference (c, 40), c.tolerance) << c.name;
}

TEST (SignalChain, EdgeCasesGiveTheirExactResults)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, float>> settings;
        bool expectInput; // otherwise the dry tap: input x input gain x output gain
    };

    const Case cases[] = {
        { "mix 0", { { globalMix, 0.0f }, { zelDriveDb, 36.0f }, { inputGain, 30.0f }, { limiterButton, 2.0f }, { hpfHz, 500.0f } }, true },
        { "bypass",
          { { bypassOn, 1.0f }, { zelDriveDb, 36.0f }, { outputGain, 30.0f }, { limiterButton, 1.0f }, { lpfHz, 100.0f } },
          true },
        { "amount 0", { { zelAmount, 0.0f }, { zelDriveDb, 36.0f }, { inputGain, -6.0f }, { outputGain, 3.0f } }, false },
    };

    for (const auto& c : cases)
    {
        ChainHarness harness;

        for (const auto& [id, value] : c.settings)
            harness.set (id, value);

        // Preparing after the settings means nothing ramps.
        harness.prepare (48000.0, 256);
        const auto input = testSignal (2, 4096, 48000.0);
        auto audio = input;
        harness.process (audio);

        // The expected dry gain is computed in double from the raw dB values; the 1e-6 tolerance
        // covers the float arithmetic.
        const auto dryGain = std::pow (10.0, (harness.raw (inputGain) + harness.raw (outputGain)) / 20.0);

        for (size_t ch = 0; ch < 2; ++ch)
            for (size_t i = 0; i < input[0].size(); ++i)
            {
                if (c.expectInput)
                    ASSERT_EQ (audio[ch][i], input[ch][i]) << c.name << " at " << i;
                else
                    ASSERT_NEAR (audio[ch][i], input[ch][i] * dryGain, 1.0e-6) << c.name << " at " << i;
            }
    }
}

// The saturator is worked out in double precision: it must round to the
// float next to the true tanh everywhere. Every 251st float from the
// smallest subnormal to 100 covers each binade, from the tiny arguments
// where tanh x is x to the clamped ones where it is 1, with about 33,000
// arguments, both signs. The largest error is recorded in units of the last
// place of the float result.
TEST (SignalChain, SaturatorIsTanhToTheLastBit)
{
    // Reinterprets an integer bit pattern as a float through memcpy.
    const auto fromBits = [] (std::uint32_t bits)
    {
        float value;
        std::memcpy (&value, &bits, sizeof (value));
        return value;
    };

    // The bit pattern of 100.0f. Positive floats order like their bit patterns, so counting the
    // integer up walks the floats upward.
    const auto hundred = 0x42c80000u;
    double largestErrorUlp = 0.0;
    float atArgument = 0.0f;

    // Starting at bit pattern 1, the smallest subnormal, and stepping by 251 gives about 33,000
    // magnitudes, each tried with both signs.
    for (std::uint32_t bits = 1; bits <= hundred; bits += 251)
        for (const auto x : { fromBits (bits), -fromBits (bits) })
        {
            const auto exact = std::tanh ((double) x);
            const auto nearest = (float) exact;
            // One ulp here is the spacing from the nearest float toward the exact value, which is
            // the unit the largest error is reported in.
            const auto ulp = std::abs ((double) std::nextafter (nearest, (double) nearest <= exact ? 2.0f : -2.0f) - (double) nearest);
            const auto error = std::abs ((double) LaneMath::tanh (x) - exact);
            // The error may be at most half the float spacing above the nearest float, so the
            // result must round to it, plus a tiny absolute slack for the subnormal range.
            ASSERT_LE (error, 0.5 * std::abs ((double) std::nextafter (nearest, 2.0f) - (double) nearest) + 1.0e-45) << x;

            if (error / ulp > largestErrorUlp)
            {
                largestErrorUlp = error / ulp;
                atArgument = x;
            }
        }

    // Stores the figure in the test's recorded properties as well as printing it.
    RecordProperty ("largestErrorUlp", std::to_string (largestErrorUlp));
    std::printf ("largest error of the saturator: %.6f ulp, at %.9g\n", largestErrorUlp, (double) atArgument);

    // Large arguments saturate to exactly ±1, and NaN must come out as NaN.
    EXPECT_EQ (LaneMath::tanh (1000.0f), 1.0f);
    EXPECT_EQ (LaneMath::tanh (-std::numeric_limits<float>::infinity()), -1.0f);
    EXPECT_TRUE (std::isnan (LaneMath::tanh (std::numeric_limits<float>::quiet_NaN())));
}

// The filter designs' tan stands in for std::tan over the designs' whole
// range, 0 to 0.49 pi, to a few units in the last place of a double, so its
// float roundings are std::tan's.
TEST (SignalChain, DesignTanFollowsTheLibrarysTan)
{
    // A geometric sweep with ratio 1.00001, about 1.4 million arguments. A relative tolerance of
    // 1e-15 is about 4.5 to 9 double ulps.
    for (double x = 1.0e-6; x <= 0.49 * M_PI; x *= 1.00001)
    {
        const auto exact = std::tan (x);
        ASSERT_NEAR (LaneMath::tan (x), exact, 1.0e-15 * exact) << x;
    }
}

// Levels in dB become gains as std::pow (10, dB / 20) gives them, dB / 20
// taken in float and the result rounded once.
TEST (SignalChain, DecibelsBecomeTheNearestFloatGain)
{
    // The loop variable accumulates float rounding, so the 50,000 or so values tested are not
    // round decimals.
    for (float decibels = -30.0f; decibels <= 36.0f; decibels += 0.0013f)
        ASSERT_EQ (ChainRules::decibelsToGain (decibels), (float) std::pow (10.0, (double) (decibels / 20.0f))) << decibels;
}

TEST (SignalChain, BandPassQRisesWithDrive)
{
    // The expected Q follows a flat-then-linear rule: 0.4 up to 12 dB, 0.7 at 18, 1.0 from 24.
    const std::pair<float, float> cases[] = { { 0.0f, 0.4f }, { 12.0f, 0.4f }, { 18.0f, 0.7f }, { 24.0f, 1.0f }, { 36.0f, 1.0f } };

    for (const auto& [driveDb, q] : cases)
        EXPECT_NEAR (ChainRules::bandPassQ (driveDb), q, 1.0e-6f) << driveDb << " dB";
}

TEST (SignalChain, UserFilterRulesRoundAndStayBelowNyquist)
{
    // Settings are rounded to whole hertz first, so 9.4 is below the 10 Hz threshold and 9.5
    // reaches it.
    EXPECT_FALSE (ChainRules::isHpfEnabled (9.4f));
    EXPECT_TRUE (ChainRules::isHpfEnabled (9.5f));
    EXPECT_EQ (ChainRules::hpfCutoff (9.5f, 48000.0), 10.0f);
    EXPECT_FALSE (ChainRules::isLpfEnabled (20001.0f));
    EXPECT_TRUE (ChainRules::isLpfEnabled (20000.0f));
    EXPECT_EQ (ChainRules::lpfCutoffForSampleRate (20000.0f, 48000.0), 20000.0f);
    // The cap is 0.49 × fs: 0.49 × 32000 = 15680 and 0.49 × 8000 = 3920.
    EXPECT_FLOAT_EQ (ChainRules::lpfCutoffForSampleRate (20000.0f, 32000.0), 15680.0f);
    EXPECT_FLOAT_EQ (ChainRules::hpfCutoff (20000.0f, 8000.0), 3920.0f);
    EXPECT_FLOAT_EQ (ChainRules::bandPassFrequency (5000.0f, 8000.0), 3920.0f);
    // Rates below 8000 Hz and NaN fall back to 44100.
    EXPECT_EQ (ChainRules::usableSampleRate (8000.0), 8000.0);
    EXPECT_EQ (ChainRules::usableSampleRate (7999.0), 44100.0);
    EXPECT_EQ (ChainRules::usableSampleRate (std::numeric_limits<double>::quiet_NaN()), 44100.0);
}

// 6 ms at 44.1 kHz is 264.6 samples: 0.4 of the processed branch 264 samples
// back plus 0.6 of it 265 samples back.
TEST (SignalChain, DelayShiftsTheProcessedBranchByFractionalSamples)
{
    // With amount at 1, subtracting the input afterwards removes the dry tap and leaves the
    // processed branch.
    const auto runWithDelay = [] (float delayMs)
    {
        ChainHarness harness;
        harness.set (zelAmount, 1.0f);
        harness.set (msDelayForPhase, delayMs);
        harness.prepare (44100.0, 512);
        const auto input = testSignal (2, 4096, 44100.0);
        auto audio = input;

        for (int offset = 0; offset < 4096; offset += 512)
            harness.process (audio, offset, 512);

        for (size_t ch = 0; ch < 2; ++ch)
            for (size_t i = 0; i < 4096; ++i)
                audio[ch][i] -= input[ch][i];

        return audio;
    };

    const auto plain = runWithDelay (0.0f);
    const auto delayed = runWithDelay (6.0f);

    for (size_t ch = 0; ch < 2; ++ch)
    {
        // Before 264 samples the delayed branch has not arrived, so it must be exactly zero.
        for (size_t i = 0; i < 264; ++i)
            ASSERT_EQ (delayed[ch][i], 0.0f);

        for (size_t i = 300; i < 4096; ++i)
            ASSERT_NEAR (delayed[ch][i], 0.4f * plain[ch][i - 264] + 0.6f * plain[ch][i - 265], 1.0e-5f) << i;
    }
}

TEST (SignalChain, LongBlockEqualsTheSameAudioInPreparedPieces)
{
    // Drive and the high-pass are set after prepare so that they ramp. The run is done once as a
    // single 1000-sample block and once in pieces of at most 256, and the outputs and the input
    // meter must match exactly.
    const auto run = [] (bool oneLongBlock)
    {
        ChainHarness harness;
        harness.set (limiterButton, 1.0f);
        harness.prepare (48000.0, 256);
        harness.set (zelDriveDb, 30.0f); // ramps across the pieces
        harness.set (hpfHz, 200.0f);
        auto audio = testSignal (2, 1000, 48000.0);

        if (oneLongBlock)
            harness.process (audio, 0, 1000);
        else
            for (int offset = 0; offset < 1000; offset += 256)
                harness.process (audio, offset, std::min (256, 1000 - offset));

        return std::make_pair (audio, harness.processor.inputMeterLevel.load());
    };

    const auto whole = run (true);
    const auto pieces = run (false);
    EXPECT_EQ (whole.first, pieces.first);
    EXPECT_EQ (whole.second, pieces.second);
}

TEST (SignalChain, NaNInputIsTheResponseToZero)
{
    // The poked sample at 700 falls inside the second block. NaN or infinity there must give the
    // same output as a zero.
    const auto run = [] (float poke)
    {
        ChainHarness harness;
        harness.prepare (48000.0, 512);
        auto audio = testSignal (1, 2048, 48000.0);
        audio[0][700] = poke;
        harness.process (audio, 0, 512);
        harness.process (audio, 512, 512);
        harness.process (audio, 1024, 1024);
        return audio;
    };

    const auto withNaN = run (std::numeric_limits<float>::quiet_NaN());
    const auto withInf = run (std::numeric_limits<float>::infinity());
    const auto withZero = run (0.0f);
    EXPECT_EQ (withNaN, withZero);
    EXPECT_EQ (withInf, withZero);
}

TEST (SignalChain, PassesAudioThroughWhileStateIsApplied)
{
    ChainHarness harness;
    harness.set (zelDriveDb, 36.0f);
    harness.prepare (48000.0, 512);
    // While state is being applied, audio must pass through unchanged, except that non-finite
    // samples become 0, and the meters must still move.
    SignalChainProbe::setApplyingState (harness.processor, true);

    const auto input = testSignal (2, 512, 48000.0);
    auto audio = input;
    audio[1][10] = std::numeric_limits<float>::quiet_NaN();
    harness.process (audio);

    for (size_t ch = 0; ch < 2; ++ch)
        for (size_t i = 0; i < 512; ++i)
            ASSERT_EQ (audio[ch][i], ch == 1 && i == 10 ? 0.0f : input[ch][i]);

    EXPECT_GT (harness.processor.inputMeterLevel.load(), 0.0f);
    EXPECT_GT (harness.processor.outputMeterLevel.load(), 0.0f);
}

TEST (SignalChain, BlockBeforePrepareToPlayPassesThrough)
{
    // Without prepare, audio passes through, and only the infinite sample is replaced with 0.
    ChainHarness harness;
    const auto input = testSignal (2, 300, 48000.0);
    auto audio = input;
    audio[0][5] = std::numeric_limits<float>::infinity();
    harness.process (audio);

    for (size_t ch = 0; ch < 2; ++ch)
        for (size_t i = 0; i < 300; ++i)
            ASSERT_EQ (audio[ch][i], ch == 0 && i == 5 ? 0.0f : input[ch][i]);
}

TEST (SignalChain, EmptyBlockOnlyStampsTheTime)
{
    double now = 100.0;
    ChainHarness harness;
    // A fake clock lets the test choose the time each block is stamped with.
    harness.processor.clockSeconds = [&now] { return now; };
    harness.prepare (48000.0, 512);
    auto audio = testSignal (2, 512, 48000.0);
    harness.process (audio);
    const auto level = harness.processor.outputMeterLevel.load();
    ASSERT_TRUE (harness.processor.audioActive.load());
    ASSERT_GT (level, 0.0f);

    now = 101.0;
    float* none[2] = { nullptr, nullptr };
    // A buffer with two channels, zero samples and null channel pointers.
    juce::AudioBuffer<float> empty (none, 2, 0);
    juce::MidiBuffer midi;
    harness.processor.processBlock (empty, midi);
    // The empty block must leave the meter level where the real block put it.
    EXPECT_EQ (harness.processor.outputMeterLevel.load(), level);

    // Only the stamp of the empty block keeps the activity flag up here.
    now = 101.1;
    harness.processor.updateIdleMeters();
    EXPECT_TRUE (harness.processor.audioActive.load());
}

// Every smoother must come to rest once the parameters hold still, or every
// block would take the per-sample ramping path. The unlink smoother is never
// stepped in mono, so Dual Mono on a mono bus is the case to watch.
TEST (SignalChain, NoSettingRampsForever)
{
    const std::vector<std::pair<const char*, float>> settings[] = {
        {},
        { { channelMode, 1.0f } },
        { { channelMode, 1.0f }, { limiterButton, 2.0f } },
        { { limiterButton, 1.0f }, { bypassOn, 1.0f } },
        { { hpfHz, 20000.0f }, { lpfHz, 10.0f }, { filterButton, 1.0f }, { msDelayForPhase, 6.0f }, { wetPolarity, 1.0f } },
    };

    // 2 channel counts × 3 rates × 5 settings × 2 orders give 60 runs.
    for (const auto channels : { 1, 2 })
        for (const auto rate : { 8000.0, 44100.0, 192000.0 })
            for (const auto& setting : settings)
                for (const auto beforePrepare : { true, false })
                {
                    ChainHarness harness;

                    if (! beforePrepare)
                        harness.prepare (rate, 512);

                    for (const auto& [id, value] : setting)
                        harness.set (id, value);

                    if (beforePrepare)
                        harness.prepare (rate, 512);

                    auto audio = testSignal (channels, 512, rate);

                    // Runs 0.06 s of blocks plus two more; at 44.1 kHz, 2646 / 512 gives 5, plus 2
                    // makes 7 blocks.
                    for (int block = 0; block < (int) (0.06 * rate) / 512 + 2; ++block)
                        harness.process (audio);

                    EXPECT_FALSE (SignalChainProbe::isRamping (harness.processor))
                        << channels << " channels at " << rate << " Hz, set " << (beforePrepare ? "before" : "after") << " prepareToPlay";
                }
}

TEST (SignalChain, EverySampleRateStaysFiniteAndBoundedAtExtremeSettings)
{
    const double rates[] = { 8000.0, 11025.0, 22050.0, 32000.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 };
    const std::vector<std::pair<const char*, float>> extremes[] = {
        { { hpfHz, 20000.0f }, { lpfHz, 10.0f }, { zelFreq, 5000.0f }, { zelDriveDb, 36.0f } },
        { { hpfHz, 20000.0f }, { lpfHz, 20000.0f }, { zelFreq, 5000.0f }, { filterButton, 1.0f }, { msDelayForPhase, 6.0f } },
        { { hpfHz, 10.0f }, { lpfHz, 10.0f }, { zelFreq, 30.0f }, { zelDriveDb, 0.0f }, { wetPolarity, 1.0f } },
    };

    // 10 rates × 3 settings × 2 limiter states give 60 runs, each with 30 dB of input and output
    // gain and a full-scale signal.
    for (const auto rate : rates)
        for (const auto& settings : extremes)
            for (const auto limiter : { 0.0f, 1.0f })
            {
                ChainHarness harness;
                harness.set (inputGain, 30.0f);
                harness.set (outputGain, 30.0f);
                harness.set (zelAmount, 1.0f);
                harness.set (limiterButton, limiter);

                for (const auto& [id, value] : settings)
                    harness.set (id, value);

                harness.prepare (rate, 1024);
                auto audio = testSignal (2, 8192, rate, 1.0f);
                harness.process (audio);

                // Dry path x 31.6 x 31.6 plus the saturated branch with some filter overshoot.
                const auto bound = limiter > 0.0f ? 1.0f : 2000.0f;

                for (const auto& channel : audio)
                    for (const auto v : channel)
                        ASSERT_TRUE (std::isfinite (v) && std::abs (v) <= bound) << rate << " Hz, limiter " << limiter << ": " << v;
            }
}

TEST (SignalChain, FlushesDenormals)
{
    ChainHarness harness;
    harness.set (zelAmount, 1.0f);
    harness.set (zelDriveDb, 0.0f);
    harness.prepare (48000.0, 4096);
    // 1e-36 is still a normal float, and its response decays through the filters toward the
    // subnormal range, where no output sample may land.
    Audio audio (2, std::vector<float> (4096, 0.0f));
    audio[0][0] = audio[1][0] = 1.0e-36f;
    harness.process (audio);

    for (const auto& channel : audio)
        for (const auto v : channel)
            ASSERT_NE (std::fpclassify (v), FP_SUBNORMAL);
}

// Once the parameters are set, how the host cuts the audio into blocks must
// not matter: the ramps, the runs of samples they are worked out in and the
// steady path that takes over when they end all give the same samples.
TEST (SignalChain, BlockSizesGiveTheSameSamples)
{
    // All the settings are applied after prepare, so the ramps start inside the run. Blocks of 1,
    // 7, 31, 33 and 100 samples must reproduce the 512-sample run bit for bit, in mono and in
    // stereo.
    const auto run = [] (int channels, int blockSize)
    {
        ChainHarness harness;
        harness.prepare (48000.0, 512);

        const std::pair<const char*, float> settings[] = { { zelDriveDb, 33.0f }, { zelFreq, 2500.0f },   { zelAmount, 0.9f },
                                                           { inputGain, 6.0f },   { outputGain, -4.0f },  { hpfHz, 150.0f },
                                                           { lpfHz, 7000.0f },    { filterButton, 1.0f }, { msDelayForPhase, 2.5f },
                                                           { globalMix, 70.0f },  { wetPolarity, 1.0f },  { limiterButton, 2.0f },
                                                           { channelMode, 1.0f } };

        for (const auto& [id, value] : settings)
            harness.set (id, value);

        auto audio = testSignal (channels, 6000, 48000.0, 0.9f);

        for (int offset = 0; offset < 6000; offset += blockSize)
            harness.process (audio, offset, std::min (blockSize, 6000 - offset));

        return audio;
    };

    for (const auto channels : { 1, 2 })
    {
        const auto whole = run (channels, 512);

        for (const auto blockSize : { 1, 7, 31, 33, 100 })
            EXPECT_EQ (run (channels, blockSize), whole) << channels << " channels, blocks of " << blockSize;
    }
}
