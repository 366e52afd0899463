/*
 * Checks that change tracking treats two parameter values as equal exactly when they would show
 * the same text. valueToCompareText gives each tracked parameter's comparison text, kindFor picks
 * the comparison kind for an id, and looksTheSame compares two raw values by that kind. The tests
 * require all three to agree on rounding, ties, signs and the filter off values. The
 * SuppressionWindow tests cover a deadline held in a 32-bit counter: zero means no window,
 * activity is judged across wraparound, and extend only moves the deadline later.
 */
#include "processor/DirtyComparison.h"
#include "processor/ParameterIds.h"
#include "processor/SuppressionWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace DirtyComparison;

TEST (DirtyComparison, CompareTextsDecideWhatCountsAsAChange)
{
    // Each row gives a stored baseline, a live value, the baseline's expected text and whether the
    // two count as the same. hpfHz 9.5 rounds to 10 and is no longer OFF. lpfHz values that round
    // to 20001 stay OFF, while 20000.4 rounds to 20000, a real frequency. For globalMix, 2.5 shows
    // 2 and 3.5 shows 4.
    const struct
    {
        const char* id;
        float base, live;
        const char* baseText;
        bool same;
    } cases[] = {
        { ParameterIds::zelDriveDb, 18.0f, 18.004f, "18.00", true },
        { ParameterIds::zelDriveDb, 18.0f, 18.01f, "18.00", false },
        { ParameterIds::inputGain, 0.0f, 0.004f, "0.00", true },
        { ParameterIds::inputGain, 0.0f, -0.004f, "0.00", false }, // "-0.00"
        { ParameterIds::inputGain, 0.125f, 0.12f, "0.12", true },  // an exact tie goes to the even digit
        { ParameterIds::inputGain, 0.375f, 0.38f, "0.38", true },
        { ParameterIds::zelAmount, 0.5f, 0.506f, "0.50", false },
        { ParameterIds::hpfHz, 0.0f, 5.0f, "OFF", true },
        { ParameterIds::hpfHz, 0.0f, 9.49f, "OFF", true },
        { ParameterIds::hpfHz, 0.0f, 9.5f, "OFF", false }, // rounds to 10: on
        { ParameterIds::hpfHz, 120.0f, 120.4f, "120", true },
        { ParameterIds::hpfHz, 120.0f, 120.6f, "120", false },
        { ParameterIds::lpfHz, 20001.0f, 20000.6f, "OFF", true },
        { ParameterIds::lpfHz, 20001.0f, 20000.4f, "OFF", false },
        { ParameterIds::lpfHz, 2000.0f, 2000.5f, "2000", true }, // half to even
        { ParameterIds::globalMix, 100.0f, 99.6f, "100", true },
        { ParameterIds::globalMix, 100.0f, 99.4f, "100", false },
        { ParameterIds::globalMix, 2.5f, 2.0f, "2", true },
        { ParameterIds::globalMix, 3.5f, 4.0f, "4", true },
        { ParameterIds::channelMode, 0.0f, 1.0f, "0", false },
        { ParameterIds::msDelayForPhase, 1.234f, 1.2349f, "1.23", true },
        { ParameterIds::zelFreq, 1000.0f, 1000.004f, "1000.00", true },
    };

    for (const auto& c : cases)
    {
        // Each case is checked three ways: the baseline's text, text equality of both values, and
        // the key comparison, so any drift between text and key shows up here.
        const auto kind = kindFor (c.id);
        EXPECT_EQ (valueToCompareText (c.id, c.base), c.baseText) << c.id << " " << c.base;
        EXPECT_EQ (valueToCompareText (c.id, c.base) == valueToCompareText (c.id, c.live), c.same) << c.id << " " << c.live;
        EXPECT_EQ (looksTheSame (kind, c.base, c.live), c.same) << c.id << " " << c.base << " / " << c.live;
    }
}

// The audio thread compares keys; they must agree with the texts everywhere,
// including ties, signs and the rounding edges around the filter off values.
TEST (DirtyComparison, KeysAgreeWithTextsForManyValues)
{
    juce::Random random (0x5EED);
    // Signed zeros, two-decimal ties, half-unit ties, values beside the hpf and lpf off edges,
    // out-of-range magnitudes, infinities and NaN, each of which must compare the same by key and
    // by text.
    const float specials[] = { 0.0f,
                               -0.0f,
                               0.005f,
                               -0.005f,
                               0.015f,
                               0.125f,
                               -0.125f,
                               2.5f,
                               3.5f,
                               -2.5f,
                               9.5f,
                               10.5f,
                               19999.5f,
                               20000.5f,
                               1.0e7f,
                               -1.0e7f,
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN() };

    for (auto* id : ParameterIds::tracked)
    {
        const auto kind = kindFor (id);
        std::vector<float> values (std::begin (specials), std::end (specials));

        for (int i = 0; i < 3000; ++i)
        {
            // Integers in -4000..3999 divided by 200 give steps of 0.005 across -20..20, half of
            // them on a two-decimal half-way point. The next float above each probes the edge just
            // past the tie, and a wide random value covers the filter range up to about ±21000.
            const auto coarse = (float) random.nextInt ({ -4000, 4000 }) / 200.0f; // many ties and near ties
            values.push_back (coarse);
            values.push_back (std::nextafter (coarse, 1.0e9f));
            values.push_back ((random.nextFloat() - 0.5f) * 42000.0f);
        }

        // Each value is paired with the next one in the list, so every coarse value meets its
        // nudged twin and each nudged value meets the following wide random value.
        for (size_t i = 0; i + 1 < values.size(); ++i)
        {
            const auto a = values[i], b = values[i + 1];
            const auto sameText = valueToCompareText (id, a) == valueToCompareText (id, b);
            // ASSERT stops the whole test at the first mismatch, printing both texts.
            ASSERT_EQ (looksTheSame (kind, a, b), sameText)
                << id << ": " << valueToCompareText (id, a) << " vs " << valueToCompareText (id, b);
        }
    }
}

TEST (SuppressionWindow, IsWrapSafeAndZeroMeansNone)
{
    // A deadline of 0 is never active, whatever the counter says. Otherwise the window is active
    // only while now is before until, so it ends at until itself. 0x50 against 0xffffffb0 is 0xa0
    // ahead across the wrap and so active, while the reverse pair is 0xa0 behind.
    const struct
    {
        juce::uint32 until, now;
        bool active;
    } cases[] = {
        { 0, 1000, false },
        { 0, 0x90000000u, false }, // no window, however long the machine has run
        { 1200, 1000, true },
        { 1200, 1200, false },
        { 1200, 1300, false },
        { 0x00000050u, 0xffffffb0u, true }, // deadline after the counter wrapped
        { 0xffffffb0u, 0x00000050u, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (SuppressionWindow::isActive (c.until, c.now), c.active) << c.until << " at " << c.now;
}

TEST (SuppressionWindow, ExtendsButNeverShortensAcrossTheWrap)
{
    std::atomic<juce::uint32> until { 0 };

    // extend sets the deadline to now plus the duration when that is later: 1000 + 200 gives 1200,
    // and 900 + 200 = 1100 leaves 1200 in place.
    SuppressionWindow::extend (until, 1000, 200);
    EXPECT_EQ (until.load(), 1200u);

    SuppressionWindow::extend (until, 900, 200);
    EXPECT_EQ (until.load(), 1200u);

    until = 0xffffff00u;
    // 0xfffffff0 + 200 wraps to 0xb8, which still counts as later than 0xffffff00, so the deadline
    // moves forward across the wrap.
    SuppressionWindow::extend (until, 0xfffffff0u, 200);
    EXPECT_EQ (until.load(), 0xfffffff0u + 200u);

    until = 0;
    // now + duration wraps to exactly 0 here; since 0 reads as no window, the stored deadline must
    // be some other value.
    SuppressionWindow::extend (until, 0u - 200u, 200); // lands on 0, which means "none"
    EXPECT_NE (until.load(), 0u);
}
