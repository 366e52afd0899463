#pragma once

#include <algorithm>
#include <cmath>

/** The framework's linear smoothed value (juce::SmoothedValue<float>),
    step for step: a new target starts a ramp of floor(ramp time x sample
    rate) equal steps from the present value, each step adds the same
    amount, and the last one lands exactly on the target. It can also take
    a run of steps at once, which the sample loop of a ramping block does
    for every smoother before the chain runs. */
class LinearSmoother
{
public:
    LinearSmoother() = default;
    explicit LinearSmoother (float initialValue) noexcept : current (initialValue), target (initialValue) {}

    /** Sets the ramp length and ends any ramp at its target. */
    void reset (double sampleRate, double rampLengthSeconds) noexcept
    {
        stepsToTarget = (int) std::floor (rampLengthSeconds * sampleRate);
        setCurrentAndTargetValue (target);
    }

    void setCurrentAndTargetValue (float newValue) noexcept
    {
        target = current = newValue;
        countdown = 0;
    }

    /** A target equal to the present one changes nothing; without ramp steps the value jumps. */
    void setTargetValue (float newValue) noexcept
    {
        if (newValue == target)
            return;

        if (stepsToTarget <= 0)
        {
            setCurrentAndTargetValue (newValue);
            return;
        }

        target = newValue;
        countdown = stepsToTarget;
        step = (target - current) / (float) countdown;
    }

    float getNextValue() noexcept
    {
        if (! isSmoothing())
            return target;

        --countdown;
        current = isSmoothing() ? current + step : target;
        return current;
    }

    /** The next numValues values, as numValues calls of getNextValue would give them. */
    void fillNextValues (float* values, int numValues) noexcept
    {
        const auto numSteps = std::min (numValues, countdown);
        const auto lands = numSteps == countdown;
        const auto numAdditions = lands ? numSteps - 1 : numSteps;
        auto value = current;
        int i = 0;

        // Four steps a turn: each step is still one addition, in order.
        for (; i + 4 <= numAdditions; i += 4)
        {
            values[i] = (value += step);
            values[i + 1] = (value += step);
            values[i + 2] = (value += step);
            values[i + 3] = (value += step);
        }

        for (; i < numAdditions; ++i)
            values[i] = (value += step);

        current = value;
        countdown -= numSteps;

        if (lands)
            current = target;

        std::fill (values + i, values + numValues, target);
    }

    /** The same as numSamples calls of getNextValue. */
    float skip (int numSamples) noexcept
    {
        if (numSamples >= countdown)
        {
            setCurrentAndTargetValue (target);
            return target;
        }

        current += step * (float) numSamples;
        countdown -= numSamples;
        return current;
    }

    float getCurrentValue() const noexcept { return current; }
    float getTargetValue() const noexcept { return target; }
    bool isSmoothing() const noexcept { return countdown > 0; }

private:
    float current = 0.0f, target = 0.0f, step = 0.0f;
    int countdown = 0, stepsToTarget = 0;
};
