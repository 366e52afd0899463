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

    /** Writes a part of every sample's controls with write (j) while its
        inputs vary; inputs at rest are written only when they differ from
        those the part was last written with, since the controls persist
        from run to run. */
    template <typename Write>
    void update (Part part, bool varies, std::array<float, 3> restingInputs, int length, Write&& write) noexcept
    {
        auto& held = heldAtRest[(size_t) part];

        if (! varies && held.length >= length && held.inputs == restingInputs)
            return;

        for (int j = 0; j < length; ++j)
            write (j);

        held = { varies ? 0 : length, restingInputs };
    }

    double sampleRate;
    int maxDelaySamples;
    StereoStateVariableFilter::Designer& userFilterDesigner;

    float driveBeforeRun = 0.0f;
    /** Per part: for how many samples it holds values made from inputs at rest (0 when it varies), and those inputs. */
    struct Held
    {
        int length = 0;
        std::array<float, 3> inputs {};
    };

    std::array<Held, numParts> heldAtRest {};
    std::array<bool, numValues> moves {};
    float values[numValues][SignalChain::runLength];
    SignalChain::Controls controls[SignalChain::runLength];
};
