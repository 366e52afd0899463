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

    /** The parts of the controls that are written together, each from the values of its smoothers. */
    enum Part
    {
        inputGainPart,
        outputGainPart,
        weightsPart,
        polarityPart,
        amountPart,
        filterSwitchesPart,
        limiterPart,
        blendPart,
        engagedPart,
        driveGainPart,
        delayPart,
        bandPassPart,
        userFiltersPart,
        numParts
    };

    /** Within a block a smoother at rest holds one value, and the controls
        persist from run to run, so a part written from smoothers at rest
        stays right for the rest of the block: these say whether it does for
        the next length samples, and record what a run wrote. */
    bool holds (Part part, int length) const noexcept { return heldLength[(size_t) part] >= length; }
    void wrote (Part part, bool atRest, int length) noexcept { heldLength[(size_t) part] = atRest ? length : 0; }

    /** Writes a part of every sample's controls with write (j), unless it is at rest and already holds. */
    template <typename Write>
    void update (Part part, bool varies, int length, Write&& write) noexcept
    {
        if (! varies && holds (part, length))
            return;

        for (int j = 0; j < length; ++j)
            write (j);

        wrote (part, ! varies, length);
    }

    double sampleRate;
    int maxDelaySamples;
    StereoStateVariableFilter::Designer& userFilterDesigner;

    float driveBeforeRun = 0.0f;
    std::array<bool, numValues> moves {};
    /** Per part, for how many samples it holds values from smoothers at rest (0 while they move). */
    std::array<int, numParts> heldLength {};
    float values[numValues][SignalChain::runLength];
    SignalChain::Controls controls[SignalChain::runLength];
};
