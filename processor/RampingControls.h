#pragma once

#include "LinearSmoother.h"
#include "SignalChain.h"

#include <array>

/** The per-sample controls of a run of samples of a ramping block, worked
    out ahead of the chain: every smoother takes its steps for the run, and
    designs and conversions are worked out for each sample only while their
    inputs move. Audio thread. */
class RampingControls
{
public:
    /** The smoothed values, in the order next() takes their smoothers. */
    enum Value
    {
        inputGain,
        outputGain,
        mix,
        engaged,
        placement,
        polarity,
        delay,
        amount,
        unlink,
        limiterOn,
        limiterRelease,
        freq,
        drive,
        hpfCutoff,
        lpfCutoff,
        hpfOn,
        lpfOn,
        numValues
    };

    using Smoothers = std::array<LinearSmoother*, numValues>;

    RampingControls (double sampleRate, int maxDelaySamples, StereoStateVariableFilter::Designer& userFilterDesigner) noexcept;

    /** Steps every smoother for the next length samples (at most
        SignalChain::runLength) and works out their controls. A missing
        unlink smoother (mono) counts as 1. */
    void next (const Smoothers& smoothers, int length) noexcept;

    /** Whether sample j of the run passes the filter stage before the pedal, and the one after it. */
    bool runsPreStage (int j) const noexcept { return SignalChain::ControlValues::runsPreStage (values[placement][j]); }
    bool runsPostStage (int j) const noexcept { return SignalChain::ControlValues::runsPostStage (values[placement][j]); }

    const SignalChain::Controls& operator[] (int j) const noexcept { return controls[j]; }

private:
    void step (const Smoothers& smoothers, int length) noexcept;
    void setControls (int length) noexcept;

    /** Sets a field of every sample's controls to the same value. */
    template <typename Field>
    void setField (Field SignalChain::Controls::*field, const Field& value, int length) noexcept
    {
        for (int j = 0; j < length; ++j)
            controls[j].*field = value;
    }

    double sampleRate;
    int maxDelaySamples;
    StereoStateVariableFilter::Designer& userFilterDesigner;

    float driveBeforeRun = 0.0f;
    std::array<bool, numValues> moves {};
    float values[numValues][SignalChain::runLength];
    SignalChain::Controls controls[SignalChain::runLength];
};
