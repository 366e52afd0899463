/*
 * Checks that LinearSmoother steps exactly like juce::SmoothedValue<float>. Scripts of steps are
 * run on both smoothers, with every output, the smoothing flag, the current value and the target
 * compared by exact equality. A second test checks that fillNextValues over runs of several
 * samples gives the same values as repeated getNextValue calls.
 */
#include "processor/LinearSmoother.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

namespace
{
/** One step of a script run on both smoothers. */
struct Step
{
    // Picks the call both smoothers get: reset, setCurrentAndTargetValue, setTargetValue, a number
    // of getNextValue calls, or skip.
    enum Kind
    {
        reset,
        jump,
        target,
        next,
        skip
    } kind;

    // Ramp time in seconds for reset, the new value for jump and target, and a sample count for
    // next and skip.
    double value;
};
} // namespace

// The chain's smoother replaces the framework's linear smoothed value and
// must step exactly as it does: ramps of floor (time x rate) steps, new
// targets mid-ramp, equal targets ignored, zero-length ramps, skips.
TEST (LinearSmoother, StepsAsTheFrameworksLinearSmoothedValue)
{
    using S = Step;
    // At 48 kHz a 0.02 s reset gives 960-step ramps, so 2000 samples run well past the end. The
    // scripts cover values near 1 with a retarget at sample 300, and an equal target sent again
    // mid-ramp. They also skip past the end, use a zero ramp time, and start a target with no jump
    // before changing the ramp time mid-ramp.
    const std::vector<Step> scripts[] = {
        { { S::reset, 0.02 }, { S::jump, 1.0f }, { S::target, 0.3 }, { S::next, 2000 } },
        { { S::reset, 0.023 }, { S::jump, 0.999 }, { S::target, 0.9999 }, { S::next, 300 }, { S::target, 0.99 }, { S::next, 2000 } },
        { { S::reset, 0.05 }, { S::jump, 1.0 }, { S::target, -1.0 }, { S::next, 700 }, { S::target, -1.0 }, { S::next, 2000 } },
        { { S::reset, 0.02 },
          { S::jump, 18.0 },
          { S::target, 30.0 },
          { S::skip, 100 },
          { S::next, 50 },
          { S::skip, 5000 },
          { S::next, 3 } },
        { { S::reset, 0.0 }, { S::jump, 2.0 }, { S::target, 5.0 }, { S::next, 3 } },
        { { S::reset, 0.02 },
          { S::target, 1000.0 },
          { S::next, 10 },
          { S::reset, 0.04 },
          { S::next, 3 },
          { S::target, 20.0 },
          { S::next, 2000 } },
    };

    for (size_t script = 0; script < std::size (scripts); ++script)
    {
        LinearSmoother ours;
        juce::SmoothedValue<float> framework;
        int stepIndex = 0;

        for (const auto& step : scripts[script])
        {
            // Label naming the script and step, printed with any failed assertion.
            const auto where = "script " + std::to_string (script) + ", step " + std::to_string (stepIndex++);

            switch (step.kind)
            {
                case S::reset:
                    ours.reset (48000.0, step.value);
                    framework.reset (48000.0, step.value);
                    break;
                case S::jump:
                    ours.setCurrentAndTargetValue ((float) step.value);
                    framework.setCurrentAndTargetValue ((float) step.value);
                    break;
                case S::target:
                    ours.setTargetValue ((float) step.value);
                    framework.setTargetValue ((float) step.value);
                    break;
                case S::next:
                    for (int i = 0; i < (int) step.value; ++i)
                    {
                        // Exact equality, not a tolerance, so the arithmetic of each step must
                        // match bit for bit.
                        ASSERT_EQ (ours.getNextValue(), framework.getNextValue()) << where << ", sample " << i;
                        ASSERT_EQ (ours.isSmoothing(), framework.isSmoothing()) << where << ", sample " << i;
                    }
                    break;
                case S::skip:
                    ASSERT_EQ (ours.skip ((int) step.value), framework.skip ((int) step.value)) << where;
                    break;
            }

            // After every step, the state must also agree, even when no sample was taken.
            ASSERT_EQ (ours.getCurrentValue(), framework.getCurrentValue()) << where;
            ASSERT_EQ (ours.getTargetValue(), framework.getTargetValue()) << where;
            ASSERT_EQ (ours.isSmoothing(), framework.isSmoothing()) << where;
        }
    }
}

// A ramping block takes a run of steps at once; the values must be those
// of the same number of single steps, including the one that lands.
TEST (LinearSmoother, ARunOfStepsIsTheSameAsSingleSteps)
{
    // At 44100 Hz a 0.02 s ramp is 882 steps, so within 1000 samples each run length meets the
    // step that lands on the target. A run length must not exceed the 32 slots of values.
    for (const auto runLength : { 1, 7, 32 })
    {
        LinearSmoother single, runs;

        for (auto* smoother : { &single, &runs })
        {
            smoother->reset (44100.0, 0.02);
            smoother->setCurrentAndTargetValue (0.1f);
            smoother->setTargetValue (0.77f);
        }

        float values[32];

        for (int sample = 0; sample < 1000; sample += runLength)
        {
            // The last run of 7 or 32 goes beyond sample 1000, into the steady part after the
            // ramp.
            runs.fillNextValues (values, runLength);

            for (int i = 0; i < runLength; ++i)
                ASSERT_EQ (values[i], single.getNextValue()) << "runs of " << runLength << ", sample " << sample + i;

            ASSERT_EQ (runs.getCurrentValue(), single.getCurrentValue());
            ASSERT_EQ (runs.isSmoothing(), single.isSmoothing());
        }
    }
}
