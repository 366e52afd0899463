/*
 * Runs a mono or stereo effect chain and keeps two A/B slots of parameter state, with change
 * tracking against a per-slot baseline and level meters. prepareToPlay sets every smoother to its
 * parameter's value without a ramp. processBlock splits oversized buffers, sets smoother targets
 * once per block, then takes either a steady path (fixed controls) or a ramping path (per-sample
 * controls), loading filter, delay and limiter state into a local State and storing it back
 * afterwards. Each slot is a serialized parameter tree, while the live slot's values sit in the
 * value tree; applying a slot raises the applying and loading flags, and parameterChanged skips
 * tracking while they are up. State-change notifications are coalesced into one async update, and
 * changes made off the message thread reach it through a flag the timer polls.
 */
#include "ZelAudioProcessor.h"

#include "BaselineList.h"
#include "BoundedXml.h"
#include "ChainRules.h"
#include "DirtyComparison.h"
#include "HostStateDocument.h"
#include "MessageThread.h"
#include "MeterBallistics.h"
#include "ParameterLayout.h"
#include "ParameterState.h"
#include "RampingControls.h"
#include "SlotStateText.h"
#include "SuppressionWindow.h"

// Declares stereo input and output buses; isBusesLayoutSupported also accepts mono as long as
// input and output match.
ZelAudioProcessor::ZelAudioProcessor() :
    juce::AudioProcessor (BusesProperties()
                              .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                              .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
    valueTreeState (*this, nullptr, ParameterState::treeType, ParameterLayout::createParameterLayout())
{
    // Marks the live tree with the same filter-off sentinel version that captureCurrentState
    // writes into every captured slot.
    valueTreeState.state.setProperty (ParameterState::filterOffSentinelsVersion, 1, nullptr);
    // The raw value pointers must be bound before anything reads parameters, including the default
    // preset load below and the first prepareToPlay.
    bindRawParameterValues();
    registerTrackedParameters();

    // Collects the parameters that can report a refused value, so timerCallback can deliver those
    // reports from the message thread.
    for (auto* parameter : getParameters())
        if (auto* notice = dynamic_cast<RefusedValueNotice*> (parameter))
            refusalNotices.push_back (notice);

    // The manager gets the addresses of both state flags and a callback that receives the loaded
    // preset's id; everything it needs is already constructed at this point.
    presetManager = std::make_unique<PresetManager> (valueTreeState,
                                                     "Morvane",
                                                     "ZEL",
                                                     &applyingState,
                                                     &loadingState,
                                                     [this] (const juce::String& presetId) { onPresetLoaded (presetId); });
    presetManager->loadDefaultPreset();

    // Stamps the meter clocks. The 16 ms timer then drives deferred notifications, refusal reports
    // and idle meter decay.
    resetMeters();
    startTimer (16);
}

ZelAudioProcessor::~ZelAudioProcessor()
{
    // Cancels any pending async update first, so handleAsyncUpdate cannot run while the object is
    // being torn down.
    cancelPendingUpdate();

    // Listeners were added only for ids whose parameter exists; empty ids are skipped here.
    for (const auto& id : trackedParameterIds)
        if (id.isNotEmpty())
            valueTreeState.removeParameterListener (id, this);

    stopTimer();
    // The preset manager holds a reference to valueTreeState and pointers to the flags, so it is
    // released explicitly before those members go away.
    presetManager.reset();
}

// Each pointer is the tree's atomic value for one parameter, read on the audio thread through the
// ChainRules helpers with a fallback and a range.
void ZelAudioProcessor::bindRawParameterValues()
{
    using namespace ParameterIds;
    auto& tree = valueTreeState;

    inputGainValue = tree.getRawParameterValue (inputGain);
    zelDriveDbValue = tree.getRawParameterValue (zelDriveDb);
    zelFreqValue = tree.getRawParameterValue (zelFreq);
    zelAmountValue = tree.getRawParameterValue (zelAmount);
    outputGainValue = tree.getRawParameterValue (outputGain);
    bypassOnValue = tree.getRawParameterValue (bypassOn);
    limiterButtonValue = tree.getRawParameterValue (limiterButton);
    channelModeValue = tree.getRawParameterValue (channelMode);
    filterButtonValue = tree.getRawParameterValue (filterButton);
    hpfHzValue = tree.getRawParameterValue (hpfHz);
    lpfHzValue = tree.getRawParameterValue (lpfHz);
    wetPolarityValue = tree.getRawParameterValue (wetPolarity);
    msDelayForPhaseValue = tree.getRawParameterValue (msDelayForPhase);
    globalMixValue = tree.getRawParameterValue (globalMix);
}

void ZelAudioProcessor::registerTrackedParameters()
{
    // Assumes ParameterIds::tracked has at least as many entries as trackedParameterIds; the two
    // arrays share one index with trackedParameters and the slot baselines.
    for (size_t i = 0; i < trackedParameterIds.size(); ++i)
        trackedParameterIds[i] = ParameterIds::tracked[i];

    for (size_t i = 0; i < trackedParameterIds.size(); ++i)
    {
        // An id without a parameter leaves a null entry. Baseline capture stores 0 for it, and the
        // dirty check skips it.
        trackedParameters[i] = valueTreeState.getParameter (trackedParameterIds[i]);

        if (trackedParameters[i] != nullptr)
            valueTreeState.addParameterListener (trackedParameterIds[i], this);
    }
}

const juce::String ZelAudioProcessor::getName() const { return "ZEL"; }

void ZelAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // ChainRules::usableSampleRate is applied to every rate used for design, as processBlock does
    // with getSampleRate().
    const auto fs = ChainRules::usableSampleRate (sampleRate);
    // A host that reports no block size gets 64; processBlock then cuts longer buffers into pieces
    // of this length.
    maxBlockSize = samplesPerBlock > 0 ? samplesPerBlock : 64;
    // Slot seeding happens here, once, after any restored state has been applied by
    // setStateInformation.
    seedEmptySlotsOnce();
    resetMeters();
    prepareLimiter (fs);
    preparePedalFilters (fs);
    prepareUserFilters (fs);
    prepareSmoothers (fs);
    // prepareDelay sets maxDelaySamples, which readBlockParameters and steadyControls use to clamp
    // the delay; it also prepares phaseDelay, which processBlock checks before running the chain.
    prepareDelay (fs);
}

namespace
{
// reset sets the ramp length, and setting current and target together means the first block after
// prepare starts on the value instead of gliding to it.
void setWithoutRamp (LinearSmoother& smoother, double sampleRate, double rampSeconds, float value)
{
    smoother.reset (sampleRate, rampSeconds);
    smoother.setCurrentAndTargetValue (value);
}

// The limiter and delay smoothers ramp over 23 ms, most others over 20 ms; hpfOnSmoothed uses 40
// ms and polaritySmoothed 50 ms.
constexpr double gainRampSeconds = 0.02;
constexpr double limiterRampSeconds = 0.023;
} // namespace

void ZelAudioProcessor::resetMeters()
{
    inputPeak.store (0.0f);
    outputPeak.store (0.0f);
    inputMeterLevel.store (0.0f);
    outputMeterLevel.store (0.0f);
    // Both clocks get the same stamp, so updateIdleMeters sees no idle gap and does not decay from
    // a stale time.
    const auto now = clockSeconds();
    lastAudioTime.store (now);
    lastMeterDecayTime.store (now);
}

void ZelAudioProcessor::prepareLimiter (double sampleRate)
{
    // Channel mode choice 1 means unlinked (the fallback is 1); any other choice reads as linked.
    channelsUnlinked = ChainRules::readChoice (channelModeValue, 1) == 1 ? 1 : 0;
    setWithoutRamp (unlinkSmoothed, sampleRate, limiterRampSeconds, (float) channelsUnlinked);

    // The limiter's gain memory is cleared so a new stream does not inherit reduction from the
    // last one.
    limiterGains = {};

    // Limiter choice 0 is off; any other mode turns the limiter on and selects its release
    // coefficient at this sample rate.
    const auto limiterMode = ChainRules::readChoice (limiterButtonValue, 2);
    setWithoutRamp (limiterReleaseSmoothed, sampleRate, limiterRampSeconds, OutputLimiter::releaseCoefficient (limiterMode, sampleRate));
    setWithoutRamp (limiterOnSmoothed, sampleRate, limiterRampSeconds, limiterMode != 0 ? 1.0f : 0.0f);
}

void ZelAudioProcessor::preparePedalFilters (double sampleRate)
{
    using Design = juce::dsp::IIR::ArrayCoefficients<float>;

    // Clears filter memory before designing. The band-pass is designed later from the drive and
    // frequency smoothers, by designBandPass in a steady block.
    for (auto* filter : { &pedalInputHighPass, &pedalDriveHighPass, &pedalBandPass, &pedalLowPass })
        filter->reset();

    pedalInputHighPass.setCoefficients (Design::makeHighPass (sampleRate, 20.0f, 0.7f));
    pedalDriveHighPass.setCoefficients (Design::makeHighPass (sampleRate, 12.0f, 0.707f));
    pedalLowPass.setCoefficients (Design::makeLowPass (sampleRate, ChainRules::pedalLowPassCutoff (sampleRate), 0.7f));
}

void ZelAudioProcessor::prepareUserFilters (double sampleRate)
{
    // The fallbacks of 0 Hz and 20001 Hz lie at the range ends; isHpfEnabled and isLpfEnabled
    // decide from the raw value whether each filter is in the chain.
    const auto hpfHz = ChainRules::readValue (hpfHzValue, 0.0f, 0.0f, 20000.0f);
    const auto lpfHz = ChainRules::readValue (lpfHzValue, 20001.0f, 10.0f, 20001.0f);
    const auto highPassCutoff = ChainRules::hpfCutoff (hpfHz, sampleRate);
    const auto lowPassCutoff = ChainRules::lpfCutoffForSampleRate (lpfHz, sampleRate);

    // The designer is prepared with the starting cutoffs and rate; forCutoffs later returns
    // designs for the current smoothed cutoffs.
    userFilterDesigner.prepare (highPassCutoff, lowPassCutoff, sampleRate);

    for (auto* filter : { &preHighPass, &postHighPass, &preLowPass, &postLowPass })
        filter->reset();

    setWithoutRamp (hpfCutoffSmoothed, sampleRate, gainRampSeconds, highPassCutoff);
    setWithoutRamp (lpfCutoffSmoothed, sampleRate, gainRampSeconds, lowPassCutoff);
    // The on/off weights ramp between 0 and 1 so switching a filter crossfades it rather than
    // clicking.
    setWithoutRamp (hpfOnSmoothed, sampleRate, 0.04, ChainRules::isHpfEnabled (hpfHz) ? 1.0f : 0.0f);
    setWithoutRamp (lpfOnSmoothed, sampleRate, gainRampSeconds, ChainRules::isLpfEnabled (lpfHz) ? 1.0f : 0.0f);
}

void ZelAudioProcessor::prepareSmoothers (double sampleRate)
{
    using namespace ChainRules;
    const auto ramp = gainRampSeconds;

    setWithoutRamp (placementSmoothed, sampleRate, ramp, readChoice (filterButtonValue, 1) == 1 ? 1.0f : 0.0f);
    setWithoutRamp (amountSmoothed, sampleRate, ramp, readValue (zelAmountValue, 0.5f, 0.0f, 1.0f));
    setWithoutRamp (freqSmoothed, sampleRate, ramp, readValue (zelFreqValue, 1000.0f, 30.0f, 5000.0f));
    setWithoutRamp (driveDbSmoothed, sampleRate, ramp, readValue (zelDriveDbValue, 18.0f, 0.0f, 36.0f));
    // Gains are smoothed as linear factors, converted from the dB range of -30 to 30.
    setWithoutRamp (inputGainSmoothed, sampleRate, ramp, decibelsToGain (readValue (inputGainValue, 0.0f, -30.0f, 30.0f)));
    setWithoutRamp (outputGainSmoothed, sampleRate, ramp, decibelsToGain (readValue (outputGainValue, 0.0f, -30.0f, 30.0f)));
    // Mix is smoothed as a fraction: 100 % becomes 1.0 and 50 % becomes 0.5.
    setWithoutRamp (mixSmoothed, sampleRate, ramp, readValue (globalMixValue, 100.0f, 0.0f, 100.0f) / 100.0f);
    // engagedSmoothed is the inverse of bypass: 1 runs the effect, 0 bypasses it.
    setWithoutRamp (engagedSmoothed, sampleRate, ramp, readSwitch (bypassOnValue) ? 0.0f : 1.0f);
    // Polarity ramps between 1 and -1 on the wet signal over 50 ms, passing through 0 on the way.
    setWithoutRamp (polaritySmoothed, sampleRate, 0.05, readSwitch (wetPolarityValue) ? -1.0f : 1.0f);
}

void ZelAudioProcessor::prepareDelay (double sampleRate)
{
    // Room for the 6 ms maximum of msDelayForPhase, capped at 8192 samples. At 48 kHz this is
    // ceil(288) = 288 samples.
    maxDelaySamples = juce::jlimit (0, 8192, (int) std::ceil (0.006 * sampleRate));
    phaseDelay.prepare (maxDelaySamples + 8);
    const auto delayMs = ChainRules::readValue (msDelayForPhaseValue, 0.0f, 0.0f, 6.0f);
    // The delay is smoothed in samples, clamped to the line's maximum: 3 ms at 48 kHz becomes 144
    // samples.
    setWithoutRamp (delaySmoothed,
                    sampleRate,
                    limiterRampSeconds,
                    (float) juce::jmin ((double) maxDelaySamples, delayMs * 0.001 * sampleRate));
}

void ZelAudioProcessor::releaseResources()
{
    // Clearing notificationPending after cancelling matters: if it stayed true, notifyStateChanged
    // would never trigger an update again.
    cancelPendingUpdate();
    notificationPending.store (false);
    deferredNotification.store (false);
}

void ZelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Keeps denormal arithmetic out of the filters and smoothers for the whole call, including the
    // split pieces.
    juce::ScopedNoDenormals noDenormals;

    const auto pieceLength = juce::jmax (1, maxBlockSize);

    if (buffer.getNumSamples() > pieceLength)
    {
        // Each piece is a view into the same channel memory, so processing a piece writes the
        // host's buffer directly. No piece exceeds pieceLength, so the nested call never splits
        // again; for example, 1000 samples with a 512 limit become 512 and 488.
        for (int offset = 0; offset < buffer.getNumSamples(); offset += pieceLength)
        {
            juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(),
                                            buffer.getNumChannels(),
                                            offset,
                                            juce::jmin (pieceLength, buffer.getNumSamples() - offset));
            processBlock (piece, midi);
        }

        return;
    }

    const auto sampleRate = ChainRules::usableSampleRate (getSampleRate());
    // Only the first two channels are processed; any further channels are left as the host passed
    // them.
    const auto numChannels = juce::jmin (buffer.getNumChannels(), 2);

    if (buffer.getNumSamples() > 0 && numChannels > 0)
    {
        updateActivityFlag();

        // Before the first prepareToPlay there is no delay line to run.
        if (applyingState.load() || ! phaseDelay.isPrepared())
            passThrough (buffer, numChannels, sampleRate);
        else
            processChain (buffer, numChannels, sampleRate);
    }

    // Stamped even for empty buffers, so updateIdleMeters treats the stream as live and does not
    // decay the meters.
    lastAudioTime.store (clockSeconds());
}

void ZelAudioProcessor::updateActivityFlag()
{
    auto stopped = false;

    // Without a playhead or a position the stream counts as active; it only counts as stopped when
    // the host reports neither playing nor recording.
    if (auto* host = getPlayHead())
        if (const auto position = host->getPosition())
            stopped = ! position->getIsPlaying() && ! position->getIsRecording();

    audioActive.store (! stopped);
}

void ZelAudioProcessor::passThrough (juce::AudioBuffer<float>& buffer, int numChannels, double sampleRate)
{
    const auto inputGain = ChainRules::decibelsToGain (ChainRules::readValue (inputGainValue, 0.0f, -30.0f, 30.0f));
    SignalChain::Peaks peaks;

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            // Non-finite input samples are written back as zero, so NaN or infinity never reaches
            // the host. All other samples pass unchanged.
            const auto x = SignalChain::finiteOrZero (samples[i]);
            samples[i] = x;
            // The input meter shows the level after input gain, as the chain would see it. The
            // output meter shows the unprocessed signal, gathered in the left lane for both
            // channels.
            peaks.input = SignalChain::peakWith (peaks.input, x * inputGain);
            peaks.outputLeft = SignalChain::peakWith (peaks.outputLeft, x);
        }
    }

    followMeterPeaks (peaks.input, peaks.outputLeft, sampleRate, buffer.getNumSamples());
}

void ZelAudioProcessor::processChain (juce::AudioBuffer<float>& buffer, int numChannels, double sampleRate)
{
    const auto stereo = numChannels == 2;
    const auto numSamples = buffer.getNumSamples();

    readBlockParameters (stereo, sampleRate);

    // The limiter stays in the chain while its weight is fading in either direction, and drops out
    // only once both its current and target values are silent.
    const auto limiterActive =
        limiterOnSmoothed.getCurrentValue() > SignalChain::silentWeight || limiterOnSmoothed.getTargetValue() > SignalChain::silentWeight;
    auto* const* channels = buffer.getArrayOfWritePointers();
    // The channel count becomes a template argument, so each path is compiled separately for mono
    // and for stereo.
    const auto peaks = stereo ? runChain<2> (channels, numSamples, sampleRate, limiterActive)
                              : runChain<1> (channels, numSamples, sampleRate, limiterActive);

    endLimiterBlock (limiterActive, numSamples);
    // The output meter follows the louder of the two output lanes.
    followMeterPeaks (peaks.input, juce::jmax (peaks.outputLeft, peaks.outputRight), sampleRate, numSamples);
}

void ZelAudioProcessor::readBlockParameters (bool stereo, double sampleRate)
{
    using namespace ChainRules;

    // Targets are set once per block, and the smoothers approach them sample by sample in the
    // ramping path.
    engagedSmoothed.setTargetValue (readSwitch (bypassOnValue) ? 0.0f : 1.0f);
    inputGainSmoothed.setTargetValue (inputGainOfDb.get (decibelsToGain, readValue (inputGainValue, 0.0f, -30.0f, 30.0f)));
    outputGainSmoothed.setTargetValue (outputGainOfDb.get (decibelsToGain, readValue (outputGainValue, 0.0f, -30.0f, 30.0f)));
    mixSmoothed.setTargetValue (readValue (globalMixValue, 100.0f, 0.0f, 100.0f) / 100.0f);
    updateLimiterForBlock (stereo, sampleRate);

    driveDbSmoothed.setTargetValue (readValue (zelDriveDbValue, 18.0f, 0.0f, 36.0f));
    freqSmoothed.setTargetValue (readValue (zelFreqValue, 1000.0f, 30.0f, 5000.0f));
    amountSmoothed.setTargetValue (readValue (zelAmountValue, 0.5f, 0.0f, 1.0f));

    // Filter button choice 1 maps to placement weight 1; runsPreStage and runsPostStage turn the
    // smoothed weight into the stages that run.
    placementSmoothed.setTargetValue (readChoice (filterButtonValue, 1) == 1 ? 1.0f : 0.0f);
    polaritySmoothed.setTargetValue (readSwitch (wetPolarityValue) ? -1.0f : 1.0f);

    // A filter that is off keeps its cutoff target, so switching it on starts from the old cutoff.
    const auto hpfHz = readValue (hpfHzValue, 0.0f, 0.0f, 20000.0f);
    const auto hpfOn = isHpfEnabled (hpfHz);

    // While the filter is off its cutoff target stays where it was, so its on-weight fades out at
    // the last cutoff.
    if (hpfOn)
        hpfCutoffSmoothed.setTargetValue (hpfCutoff (hpfHz, sampleRate));

    hpfOnSmoothed.setTargetValue (hpfOn ? 1.0f : 0.0f);

    const auto lpfHz = readValue (lpfHzValue, 20001.0f, 10.0f, 20001.0f);
    const auto lpfOn = isLpfEnabled (lpfHz);

    if (lpfOn)
        lpfCutoffSmoothed.setTargetValue (lpfCutoffForSampleRate (lpfHz, sampleRate));

    lpfOnSmoothed.setTargetValue (lpfOn ? 1.0f : 0.0f);

    const auto delayMs = readValue (msDelayForPhaseValue, 0.0f, 0.0f, 6.0f);
    // The delay target is clamped to maxDelaySamples, which prepareDelay fixed for the current
    // rate.
    delaySmoothed.setTargetValue ((float) juce::jmin ((double) maxDelaySamples, delayMs * 0.001 * sampleRate));
}

void ZelAudioProcessor::updateLimiterForBlock (bool stereo, double sampleRate)
{
    const auto mode = ChainRules::readChoice (limiterButtonValue, 2);
    limiterOnSmoothed.setTargetValue (mode != 0 ? 1.0f : 0.0f);
    limiterReleaseSmoothed.setTargetValue (releaseOfMode.get (OutputLimiter::releaseCoefficient, mode, sampleRate));

    if (! stereo)
    {
        // Mono ignores the channel mode; a settled smoother keeps the steady path open.
        unlinkSmoothed.setCurrentAndTargetValue (0.0f);
        return;
    }

    const auto unlinked = ChainRules::readChoice (channelModeValue, 1) == 1 ? 1 : 0;

    // When the link mode changes, the gain memory is handed from one form to the other. Non-finite
    // gains restart at unity; going unlinked copies the linked gain into both channels; going
    // linked takes the smaller gain, so for left 0.5 and right 0.8 the linked gain becomes 0.5 and
    // the level does not jump up.
    if (unlinked != channelsUnlinked)
    {
        auto& gains = limiterGains;

        for (auto* gain : { &gains.left, &gains.right, &gains.linked })
            if (! std::isfinite (*gain))
                *gain = 1.0f;

        if (unlinked == 1)
            gains.left = gains.right = gains.linked;
        else
            gains.linked = juce::jmin (gains.left, gains.right);

        channelsUnlinked = unlinked;
    }

    // unlinkSmoothed crossfades the limiter between linked and unlinked behaviour rather than
    // switching at once.
    unlinkSmoothed.setTargetValue ((float) unlinked);
}

void ZelAudioProcessor::designBandPass (double sampleRate)
{
    // Designed from the current, not target, drive and frequency; a steady block's smoothers have
    // settled, so current equals target.
    pedalBandPass.setCoefficients (bandPassOfDriveAndFreq.get (SignalChain::bandPassDesign,
                                                               sampleRate,
                                                               driveDbSmoothed.getCurrentValue(),
                                                               freqSmoothed.getCurrentValue()));
}

// Templated so one list serves both const and non-const use. RampingControls::Smoothers is built
// from this array and indexed by constants such as RampingControls::unlink, so the order here must
// match those constants.
template <typename Processor>
auto ZelAudioProcessor::chainSmoothers (Processor& processor) noexcept
{
    auto& p = processor;
    return std::array { &p.inputGainSmoothed,      &p.outputGainSmoothed, &p.mixSmoothed,     &p.engagedSmoothed,   &p.placementSmoothed,
                        &p.polaritySmoothed,       &p.delaySmoothed,      &p.amountSmoothed,  &p.unlinkSmoothed,    &p.limiterOnSmoothed,
                        &p.limiterReleaseSmoothed, &p.freqSmoothed,       &p.driveDbSmoothed, &p.hpfCutoffSmoothed, &p.lpfCutoffSmoothed,
                        &p.hpfOnSmoothed,          &p.lpfOnSmoothed };
}

bool ZelAudioProcessor::anySmootherRamping() const noexcept
{
    // One moving smoother sends the whole block down the ramping path.
    for (const auto* smoother : chainSmoothers (*this))
        if (smoother->isSmoothing())
            return true;

    return false;
}

template <int numChannels>
SignalChain::Peaks ZelAudioProcessor::runChain (float* const* channels, int numSamples, double sampleRate, bool limiterActive) noexcept
{
    // The chain works on a local copy of every filter, delay and limiter memory, and the copy is
    // written back after the block.
    auto state = loadChainState<numChannels>();
    SignalChain::PeakLanes peaks;

    if (! anySmootherRamping())
        runSteady<numChannels> (state, channels, numSamples, sampleRate, limiterActive, peaks);
    else
        runRamping<numChannels> (state, channels, numSamples, sampleRate, limiterActive, peaks);

    storeChainState<numChannels> (state);
    return peaks.get();
}

template <int numChannels>
SignalChain::State ZelAudioProcessor::loadChainState() noexcept
{
    SignalChain::State state;
    state.preHighPass = preHighPass.load<numChannels>();
    state.preLowPass = preLowPass.load<numChannels>();
    state.postHighPass = postHighPass.load<numChannels>();
    state.postLowPass = postLowPass.load<numChannels>();
    state.inputHighPass = pedalInputHighPass.load<numChannels>();
    state.driveHighPass = pedalDriveHighPass.load<numChannels>();
    state.bandPass = pedalBandPass.load<numChannels>();
    state.lowPass = pedalLowPass.load<numChannels>();
    // Only the three fixed pedal designs are copied here. The band-pass and user filter designs
    // come through the Controls, once per steady block or per sample when ramping.
    state.inputHighPassDesign = StereoBiquad::CoefficientLanes::of (pedalInputHighPass.getCoefficients());
    state.driveHighPassDesign = StereoBiquad::CoefficientLanes::of (pedalDriveHighPass.getCoefficients());
    state.lowPassDesign = StereoBiquad::CoefficientLanes::of (pedalLowPass.getCoefficients());
    state.delay = phaseDelay.getCursor();
    // The limiter lanes combine the stored gains with the fixed threshold and ceiling.
    state.limiter = OutputLimiter::Lanes::load (limiterGains, OutputLimiter::threshold(), OutputLimiter::ceiling());
    return state;
}

template <int numChannels>
void ZelAudioProcessor::storeChainState (const SignalChain::State& state) noexcept
{
    preHighPass.store<numChannels> (state.preHighPass);
    preLowPass.store<numChannels> (state.preLowPass);
    postHighPass.store<numChannels> (state.postHighPass);
    postLowPass.store<numChannels> (state.postLowPass);
    pedalInputHighPass.store<numChannels> (state.inputHighPass);
    pedalDriveHighPass.store<numChannels> (state.driveHighPass);
    pedalBandPass.store<numChannels> (state.bandPass);
    pedalLowPass.store<numChannels> (state.lowPass);
    phaseDelay.setCursor (state.delay);
    // The write-back mirrors loadChainState member for member, so state carries over from one
    // block to the next.
    state.limiter.store<numChannels> (limiterGains);
}

SignalChain::ControlValues ZelAudioProcessor::steadyControls (bool stereo) noexcept
{
    SignalChain::ControlValues controls;
    controls.inputGain = inputGainSmoothed.getCurrentValue();
    controls.outputGain = outputGainSmoothed.getCurrentValue();
    controls.mix = mixSmoothed.getCurrentValue();
    controls.engaged = engagedSmoothed.getCurrentValue();
    controls.placement = placementSmoothed.getCurrentValue();
    controls.polarity = polaritySmoothed.getCurrentValue();
    controls.amount = amountSmoothed.getCurrentValue();
    // The drive is smoothed in dB and converted to a linear gain here, once per steady block.
    controls.driveGain = driveGainOfDb.get (ChainRules::decibelsToGain, driveDbSmoothed.getCurrentValue());
    controls.hpfOn = hpfOnSmoothed.getCurrentValue();
    controls.lpfOn = lpfOnSmoothed.getCurrentValue();
    controls.delay = PhaseDelayLine::makeDelay (delaySmoothed.getCurrentValue(), maxDelaySamples);
    // Mono passes 1.0, meaning per-channel limiting with its single channel; stereo clamps the
    // smoothed crossfade to 0–1.
    controls.unlink = stereo ? juce::jlimit (0.0f, 1.0f, unlinkSmoothed.getCurrentValue()) : 1.0f;
    controls.limiterOn = limiterOnSmoothed.getCurrentValue();
    controls.limiterRelease = limiterReleaseSmoothed.getCurrentValue();
    return controls;
}

template <int numChannels>
void ZelAudioProcessor::runSteady (SignalChain::State& state,
                                   float* const* channels,
                                   int numSamples,
                                   double sampleRate,
                                   bool limiterActive,
                                   SignalChain::PeakLanes& peaks) noexcept
{
    // A ramping block designs its band-pass per sample, so only a steady one needs this.
    designBandPass (sampleRate);
    const auto values = steadyControls (numChannels == 2);
    // The controls are built once, and every sample in the block uses the same ones.
    const auto controls = SignalChain::Controls::from (
        values,
        pedalBandPass.getCoefficients(),
        userFilterDesigner.forCutoffs (hpfCutoffSmoothed.getCurrentValue(), lpfCutoffSmoothed.getCurrentValue()));

    // withStages selects a compiled set of stages from the pre, post and limiter flags, and hands
    // it to the lambda as a type.
    SignalChain::withStages (SignalChain::ControlValues::runsPreStage (values.placement),
                             SignalChain::ControlValues::runsPostStage (values.placement),
                             limiterActive,
                             [&] (auto stages)
                             {
                                 // Locals that no audio pointer can alias, so the loops keep them in registers.
                                 auto local = state;
                                 auto localPeaks = peaks;
                                 const auto controlsAt = [&controls] (int) -> const SignalChain::Controls& { return controls; };

                                 // Samples are processed in runs of SignalChain::runLength; the
                                 // last run takes whatever remains.
                                 for (int start = 0; start < numSamples; start += SignalChain::runLength)
                                     SignalChain::processRun<numChannels, decltype (stages)> (
                                         local,
                                         controlsAt,
                                         channels,
                                         start,
                                         juce::jmin (SignalChain::runLength, numSamples - start),
                                         localPeaks);

                                 state = local;
                                 peaks = localPeaks;
                             });
}

template <int numChannels>
void ZelAudioProcessor::runRamping (SignalChain::State& state,
                                    float* const* channels,
                                    int numSamples,
                                    double sampleRate,
                                    bool limiterActive,
                                    SignalChain::PeakLanes& peaks) noexcept
{
    auto local = state;
    auto localPeaks = peaks;
    // RampingControls holds the per-sample Controls of one run and uses the designer for
    // cutoff-dependent filter designs.
    RampingControls ramp (sampleRate, maxDelaySamples, userFilterDesigner);
    RampingControls::Smoothers smoothers = chainSmoothers (*this);

    // Mono never steps the unlink smoother: its limiter works per channel.
    if constexpr (numChannels == 1)
        smoothers[RampingControls::unlink] = nullptr;

    for (int start = 0; start < numSamples; start += SignalChain::runLength)
    {
        const auto length = juce::jmin (SignalChain::runLength, numSamples - start);
        // Steps every listed smoother across the run and records a Controls value for each sample.
        ramp.next (smoothers, length);

        // The stages change at most where the placement ramp crosses a gate.
        for (int from = 0; from < length;)
        {
            const auto preStage = ramp.runsPreStage (from);
            const auto postStage = ramp.runsPostStage (from);
            auto to = from + 1;

            while (to < length && ramp.runsPreStage (to) == preStage && ramp.runsPostStage (to) == postStage)
                ++to;

            SignalChain::withStages (preStage,
                                     postStage,
                                     limiterActive,
                                     [&] (auto stages)
                                     {
                                         SignalChain::processRun<numChannels, decltype (stages)> (
                                             local,
                                             [&ramp, from] (int j) -> const SignalChain::Controls& { return ramp[from + j]; },
                                             channels,
                                             start + from,
                                             to - from,
                                             localPeaks);
                                     });
            from = to;
        }
    }

    state = local;
    peaks = localPeaks;
}

void ZelAudioProcessor::endLimiterBlock (bool wasActive, int numSamples)
{
    // A limiter that ran keeps its gain memory and its smoothers as they stand.
    if (wasActive)
        return;

    // When the limiter sat the block out, its gain memory is cleared and its two smoothers are
    // moved on by the block's length.
    limiterGains = {};
    limiterOnSmoothed.skip (numSamples);
    limiterReleaseSmoothed.skip (numSamples);
}

void ZelAudioProcessor::followMeterPeaks (float inputBlockPeak, float outputBlockPeak, double sampleRate, int numSamples)
{
    // The release factor depends on the sample rate and block length, so blocks of different sizes
    // fall at the same rate over time.
    const auto release = meterReleaseOfBlock.get (MeterBallistics::releaseFactor, sampleRate, numSamples);
    const auto input = MeterBallistics::followPeak (inputPeak.load(), inputBlockPeak, release);
    const auto output = MeterBallistics::followPeak (outputPeak.load(), outputBlockPeak, release);
    inputPeak.store (input);
    outputPeak.store (output);
    // Peaks are kept as linear values; the meter levels are display positions derived from them,
    // and both are stored atomically for readers on other threads.
    inputMeterLevel.store (MeterBallistics::positionForPeak (input));
    outputMeterLevel.store (MeterBallistics::positionForPeak (output));
}

double ZelAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool ZelAudioProcessor::acceptsMidi() const { return false; }
bool ZelAudioProcessor::producesMidi() const { return false; }

bool ZelAudioProcessor::hasEditor() const { return true; }
// One fixed program with no-op program calls; presets go through PresetManager instead.
int ZelAudioProcessor::getNumPrograms() { return 1; }
int ZelAudioProcessor::getCurrentProgram() { return 0; }
void ZelAudioProcessor::setCurrentProgram (int) {}
const juce::String ZelAudioProcessor::getProgramName (int) { return {}; }
void ZelAudioProcessor::changeProgramName (int, const juce::String&) {}

void ZelAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // Nothing may escape into the host; a failure leaves an empty state.
    try
    {
        HostStateDocument::Contents contents;
        // Slot 0 is state A; the document records which slot is live.
        const auto live = liveSlot();
        contents.isStateA = live == 0;
        contents.shortcutsEnabled = uiShortcutsEnabled.load();

        // The footswitch is saved in plain units outside the slots, because applying a slot keeps
        // the live bypass value.
        if (const auto* bypass = valueTreeState.getParameter (ParameterIds::bypassOn))
            contents.bypassOn = bypass->convertFrom0to1 (bypass->getValue());

        juce::MemoryBlock capture;
        // The live values are captured before the spin lock is taken, since copyState takes the
        // tree's own lock. The live slot's block is then refreshed, so the saved document holds
        // current settings and not the ones from the last switch.
        captureCurrentState (capture);

        {
            const juce::SpinLock::ScopedLockType lock (slotLock);
            slotState[(size_t) live].replaceAll (capture.getData(), capture.getSize());
        }

        {
            const juce::SpinLock::ScopedLockType lock (slotLock);
            for (size_t slot = 0; slot < 2; ++slot)
                contents.slotStates[slot].replaceAll (slotState[slot].getData(), slotState[slot].getSize());
        }

        getSlotPresetNames (contents.presetIds[0], contents.presetIds[1]);

        for (size_t slot = 0; slot < 2; ++slot)
        {
            // Dirty flags, baseline flags and baselines are saved per slot, so change tracking
            // survives a reload.
            contents.dirty[slot] = slotDirty[slot].load();
            contents.hasBaseline[slot] = slotHasBaseline[slot].load();

            for (size_t i = 0; i < numTracked; ++i)
                contents.baselines[slot][i] = slotBaseline[slot][i].load();
        }

        HostStateDocument::write (contents, destData);
    }
    catch (...)
    {
        // A failed write leaves an empty block rather than a partial document.
        destData.reset();
    }
}

void ZelAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    try
    {
        // Everything is read and decoded before anything changes, and nothing
        // changes unless one of the slots applies: a broken document keeps the
        // present state whole. Both slots' values are read, so the slot that
        // is not applied is saved again with nothing but numbers in range.
        auto contents =
            HostStateDocument::read (data,
                                     sizeInBytes,
                                     [this] (juce::ValueTree& tree) { ParameterState::readParamValues (tree, valueTreeState); });

        if (! contents)
            return;

        // If the wanted slot's state cannot be applied, the other slot is tried. If both fail, the
        // method returns before any member changes.
        const auto wanted = contents->isStateA ? 0 : 1;
        auto applied = wanted;

        if (! applySlotState (contents->slotStates[(size_t) wanted]))
        {
            applied = 1 - wanted;

            if (! applySlotState (contents->slotStates[(size_t) applied]))
                return;
        }

        // The slots keep the live bypass; the document's own footswitch, when
        // it has one, replaces it. An earlier version's state keeps it.
        if (contents->bypassOn)
            restoreFootswitch (*contents->bypassOn);

        // Metadata is restored after a slot has applied, so the application's own change handling
        // cannot overwrite it.
        setSlotPresetNames (contents->presetIds[0], contents->presetIds[1]);
        uiShortcutsEnabled.store (contents->shortcutsEnabled);

        for (size_t slot = 0; slot < 2; ++slot)
            slotDirty[slot].store (contents->dirty[slot]);

        for (size_t slot = 0; slot < 2; ++slot)
            slotHasBaseline[slot].store (contents->hasBaseline[slot]);

        for (size_t slot = 0; slot < 2; ++slot)
            for (size_t i = 0; i < numTracked; ++i)
                slotBaseline[slot][i].store (contents->baselines[slot][i]);

        {
            // The decoded slot blocks replace the stored ones under the lock, moved out of the
            // document contents.
            const juce::SpinLock::ScopedLockType lock (slotLock);
            for (size_t slot = 0; slot < 2; ++slot)
                slotState[slot] = std::move (contents->slotStates[slot]);
        }

        // Marks the applied slot live and recomputes its dirty flag against the restored baseline.
        makeSlotLive (applied);
    }
    catch (...)
    {
    }
}

void ZelAudioProcessor::restoreFootswitch (float value)
{
    // Through the parameter, so that the host hears it; no slot tracks it,
    // so no slot takes it as a change.
    if (auto* bypass = valueTreeState.getParameter (ParameterIds::bypassOn))
        if (const auto normalised = bypass->convertTo0to1 (value); bypass->getValue() != normalised)
            bypass->setValueNotifyingHost (normalised);
}

bool ZelAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    const auto channels = output.size();
    // Mono or stereo only, with the input layout matching the output layout.
    return (channels == 1 || channels == 2) && layouts.getMainInputChannelSet() == output;
}

void ZelAudioProcessor::notifyStateChanged()
{
    // Only the first call since the last delivery triggers an update, so a burst of changes
    // produces one change message.
    if (! notificationPending.exchange (true))
        triggerAsyncUpdate();
}

void ZelAudioProcessor::handleAsyncUpdate()
{
    // The flag is cleared before listeners run, so a change made during their handling schedules a
    // new update.
    notificationPending.store (false);
    sendChangeMessage();
}

void ZelAudioProcessor::onPresetLoaded (const juce::String& presetId)
{
    // The loaded preset's id is recorded on the live slot, and a new baseline makes that slot
    // clean.
    const auto live = liveSlot();
    setSlotPresetName (live, presetId);
    captureSlotBaseline (live);
    notifyStateChanged();
}

void ZelAudioProcessor::seedEmptySlotsOnce()
{
    // Runs once for the lifetime of the processor, so slots filled later, or restored by the host,
    // are never overwritten by a later prepareToPlay.
    if (slotsSeeded)
        return;

    bool emptyA = false, emptyB = false;

    {
        const juce::SpinLock::ScopedLockType lock (slotLock);
        emptyA = slotState[0].isEmpty();
        emptyB = slotState[1].isEmpty();
    }

    // An empty slot gets the current state, so selecting it applies these settings instead of
    // failing, as applySlotState does on an empty block.
    if (emptyA || emptyB)
    {
        juce::MemoryBlock capture;
        captureCurrentState (capture);

        const juce::SpinLock::ScopedLockType lock (slotLock);

        if (emptyA)
            slotState[0].replaceAll (capture.getData(), capture.getSize());

        if (emptyB)
            slotState[1].replaceAll (capture.getData(), capture.getSize());
    }

    slotsSeeded = true;
}

void ZelAudioProcessor::timerCallback()
{
    // Delivers notifications that parameterChanged deferred from non-message threads, at the
    // timer's pace.
    deliverDeferredNotification();

    for (auto* notice : refusalNotices)
        notice->deliverRefusal();

    updateIdleMeters();
}

void ZelAudioProcessor::updateIdleMeters()
{
    const auto now = clockSeconds();
    const auto idleSeconds = now - lastAudioTime.load();

    // After 0.2 s without a processBlock call, the stream is reported as inactive.
    if (idleSeconds >= 0.2)
        audioActive.store (false);

    // processBlock keeps the meters current while audio arrives.
    if (idleSeconds < 0.05)
    {
        lastMeterDecayTime.store (now);
        return;
    }

    const auto lastDecay = lastMeterDecayTime.load();
    // Without an earlier decay stamp, one step of 1/60 s is assumed.
    const auto dt = lastDecay > 0.0 ? now - lastDecay : 1.0 / 60.0;
    lastMeterDecayTime.store (now);

    const auto factor = MeterBallistics::idleDecayFactor (dt);
    const auto input = inputPeak.load() * factor;
    const auto output = outputPeak.load() * factor;

    // Once both peaks fall below the silent threshold they snap to zero, and the decay stops
    // producing tiny values.
    if (input < MeterBallistics::silentPeak && output < MeterBallistics::silentPeak)
    {
        inputPeak.store (0.0f);
        outputPeak.store (0.0f);
        inputMeterLevel.store (0.0f);
        outputMeterLevel.store (0.0f);
        return;
    }

    inputPeak.store (input);
    outputPeak.store (output);
    inputMeterLevel.store (MeterBallistics::positionForPeak (input));
    outputMeterLevel.store (MeterBallistics::positionForPeak (output));
}

void ZelAudioProcessor::parameterChanged (const juce::String& parameterId, float)
{
    // Changes made while a state is loading or applying are not treated as user edits.
    if (loadingState.load() || applyingState.load())
        return;

    // Changes inside the baseline suppression window are ignored as well.
    if (SuppressionWindow::isActive (dirtySuppressUntil.load(), millisecondClock()))
        return;

    if (! isTrackedParameter (parameterId))
        return;

    // refreshSlotDirty returns true only when the live slot's dirty flag actually flipped, so
    // repeated edits notify once.
    if (! refreshSlotDirty (liveSlot()))
        return;

    // Host automation calls in on the audio thread, where posting a message
    // could block; the timer delivers the notification from there.
    if (isMessageThread())
        notifyStateChanged();
    else
        deferredNotification.store (true);
}

void ZelAudioProcessor::deliverDeferredNotification()
{
    if (deferredNotification.exchange (false))
        notifyStateChanged();
}

//==============================================================================
// A/B slots

namespace
{
// Used wherever a slot's preset id is empty or only whitespace.
constexpr const char* defaultPresetId = "Factory/Default";
// How long captureSlotBaseline's suppression window is opened for.
constexpr juce::uint32 baselineSuppressionMs = 200;

// Any value of 0 or below becomes slot 0 and anything above becomes slot 1, so 5 maps to 1 and -3
// to 0.
int limitSlot (int slot) noexcept { return slot <= 0 ? 0 : 1; }

juce::String presetIdOrDefault (const juce::String& presetId)
{
    const auto trimmed = presetId.trim();
    return trimmed.isEmpty() ? juce::String (defaultPresetId) : trimmed;
}

/** Raises both state flags for the lifetime of a state application and, on
    every way out, lowers them in reverse order and notifies. */
class ScopedStateApplication
{
public:
    ScopedStateApplication (std::atomic<bool>& applyingFlag, std::atomic<bool>& loadingFlag, std::function<void()> onEnd) :
        applying (applyingFlag), loading (loadingFlag), ended (std::move (onEnd))
    {
        applying.store (true);
        loading.store (true);
    }

    // Lowers loading before applying, the reverse of raising them, then notifies once both are
    // down so listeners see a settled state.
    ~ScopedStateApplication()
    {
        loading.store (false);
        applying.store (false);
        ended();
    }

private:
    std::atomic<bool>& applying;
    std::atomic<bool>& loading;
    std::function<void()> ended;

    JUCE_DECLARE_NON_COPYABLE (ScopedStateApplication)
};

/** A parameter state document block as a tree of the parameter tree's
    type, its values read, or an invalid tree. */
juce::ValueTree parameterTreeFromBlock (const juce::MemoryBlock& block, const juce::AudioProcessorValueTreeState& state)
{
    // Empty or oversized blocks are refused before any parsing happens.
    if (block.isEmpty() || block.getSize() > SlotStateText::maxBlockBytes)
        return {};

    const auto xml = BoundedXml::readBlock (block.getData(), block.getSize());

    if (xml == nullptr)
        return {};

    auto tree = juce::ValueTree::fromXml (*xml);

    // Only a tree whose type matches the parameter tree counts as a slot state.
    if (! tree.hasType (ParameterState::treeType))
        return {};

    ParameterState::readParamValues (tree, state);
    return tree;
}

/** The tree as a block; empty when it yields no XML. */
juce::MemoryBlock blockFromTree (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;

    if (const auto xml = tree.createXml())
        BoundedXml::writeBlock (*xml, block);

    return block;
}
} // namespace

void ZelAudioProcessor::captureCurrentState (juce::MemoryBlock& dest)
{
    // The framework's copy is the one taken under the tree's lock.
    auto copy = valueTreeState.copyState();
    // Every capture is marked with the current sentinel version, which migrateFilterOffSentinels
    // can use when the block is applied later.
    copy.setProperty (ParameterState::filterOffSentinelsVersion, 1, nullptr);
    ParameterState::stripTransientState (copy);
    dest = blockFromTree (copy);
}

bool ZelAudioProcessor::applySlotState (const juce::MemoryBlock& block)
{
    // The guard is raised before parsing, so both the failure return and the success return lower
    // the flags and notify.
    const ScopedStateApplication application (applyingState, loadingState, [this] { notifyStateChanged(); });

    auto incoming = parameterTreeFromBlock (block, valueTreeState);

    if (! incoming.isValid())
        return false;

    // The live copy is taken before replaceState, so the bypass value kept on the incoming tree is
    // the one in use now.
    const auto live = valueTreeState.copyState();
    ParameterState::migrateFilterOffSentinels (incoming);
    ParameterState::stripTransientState (incoming);
    ParameterState::keepLiveParam (live, incoming, ParameterIds::bypassOn);
    valueTreeState.replaceState (incoming);
    return true;
}

void ZelAudioProcessor::selectSlotA() { selectSlot (0); }
void ZelAudioProcessor::selectSlotB() { selectSlot (1); }

void ZelAudioProcessor::selectSlot (int slot)
{
    const auto outgoing = liveSlot();

    // Selecting the live slot does nothing.
    if (slot == outgoing)
        return;

    {
        const juce::SpinLock::ScopedLockType lock (slotLock);
        // The outgoing slot's edits are saved into its block before the switch.
        captureCurrentState (slotState[(size_t) outgoing]);
    }

    juce::MemoryBlock incoming;

    {
        const juce::SpinLock::ScopedLockType lock (slotLock);
        // The incoming block is copied out under the lock and applied after it is released,
        // because applying replaces the tree and notifies.
        incoming.replaceAll (slotState[(size_t) slot].getData(), slotState[(size_t) slot].getSize());
    }

    // If the incoming state fails, the outgoing slot stays live, with its freshly saved block.
    if (! applySlotState (incoming))
        return;

    makeSlotLive (slot);
}

void ZelAudioProcessor::makeSlotLive (int slot)
{
    isStateA.store (slot == 0);

    // A slot's first time live gives it a baseline from the values now applied.
    if (! slotHasBaseline[(size_t) slot].load())
        captureSlotBaseline (slot);

    updateSlotDirty (slot);
    // Closes any open suppression window, so edits after the switch count right away.
    dirtySuppressUntil.store (0);
    notifyStateChanged();
}

bool ZelAudioProcessor::resetSlotToDefault (int slot)
{
    slot = limitSlot (slot);

    // Defaults are built on a copy of the live tree, so the document keeps the live tree's shape
    // with default values.
    auto defaults = valueTreeState.copyState();
    ParameterState::resetParamValuesToDefaults (defaults, valueTreeState);
    ParameterState::stripTransientState (defaults);
    const auto block = blockFromTree (defaults);

    if (block.isEmpty())
        return false;

    BaselineList::Values defaultBaseline {};

    // The baseline is the parameters' normalised defaults, which makes the reset slot clean.
    // Missing parameters keep 0.
    for (size_t i = 0; i < numTracked; ++i)
        if (auto* parameter = trackedParameters[i])
            defaultBaseline[i] = BaselineList::limitToUnit (parameter->getDefaultValue());

    // When the slot is live, writeSlotState also applies the defaults to the running parameters.
    if (! writeSlotState (slot, block))
        return false;

    setSlotPresetName (slot, defaultPresetId);

    for (size_t i = 0; i < numTracked; ++i)
        slotBaseline[(size_t) slot][i].store (defaultBaseline[i]);

    slotHasBaseline[(size_t) slot].store (true);
    slotDirty[(size_t) slot].store (false);
    notifyStateChanged();
    return true;
}

bool ZelAudioProcessor::copySlot (int sourceSlot, int destinationSlot)
{
    sourceSlot = limitSlot (sourceSlot);
    destinationSlot = limitSlot (destinationSlot);

    // Copying a slot onto itself succeeds without changing anything.
    if (sourceSlot == destinationSlot)
        return true;

    juce::MemoryBlock block;

    // A live source is read from the running parameters, not from its stored block.
    if (! readSlotState (sourceSlot, block))
        return false;

    const auto source = (size_t) sourceSlot;
    juce::Array<float> baseline;

    // The source's metadata is taken before the write, and the destination receives it as a
    // snapshot.
    for (const auto& value : slotBaseline[source])
        baseline.add (value.load());

    juce::String presetIds[2];
    getSlotPresetNames (presetIds[0], presetIds[1]);
    const auto dirty = slotDirty[source].load();
    const auto hasBaseline = slotHasBaseline[source].load();

    if (! writeSlotState (destinationSlot, block))
        return false;

    setSlotMetadata (destinationSlot, presetIdOrDefault (presetIds[source]), dirty, hasBaseline, baseline);
    return true;
}

void ZelAudioProcessor::setSlotMetadata (
    int slot, const juce::String& presetId, bool dirty, bool hasBaseline, const juce::Array<float>& baseline)
{
    slot = limitSlot (slot);
    setSlotPresetName (slot, presetId);

    // Missing baseline entries become 0, and given values are clamped to the 0–1 normalised range.
    for (int i = 0; i < numTracked; ++i)
        slotBaseline[(size_t) slot][(size_t) i].store (i < baseline.size() ? BaselineList::limitToUnit (baseline[i]) : 0.0f);

    slotHasBaseline[(size_t) slot].store (hasBaseline);
    // A slot without a baseline is never marked dirty.
    slotDirty[(size_t) slot].store (hasBaseline && dirty);
    notifyStateChanged();
}

bool ZelAudioProcessor::writeSlotState (int slot, const juce::MemoryBlock& block)
{
    slot = limitSlot (slot);
    auto tree = parameterTreeFromBlock (block, valueTreeState);

    if (! tree.isValid())
        return false;

    // Written back with transient state stripped, so only clean parameter values are stored.
    ParameterState::stripTransientState (tree);
    const auto cleaned = blockFromTree (tree);

    if (cleaned.isEmpty())
        return false;

    {
        const juce::SpinLock::ScopedLockType lock (slotLock);
        slotState[(size_t) slot].replaceAll (cleaned.getData(), cleaned.getSize());
    }

    // Writing to the live slot applies the state straight away; applySlotState notifies through
    // its guard.
    if (slot == liveSlot())
        return applySlotState (cleaned);

    notifyStateChanged();
    return true;
}

bool ZelAudioProcessor::isValidSlotState (const juce::MemoryBlock& block) const
{
    return parameterTreeFromBlock (block, valueTreeState).isValid();
}

bool ZelAudioProcessor::readSlotState (int slot, juce::MemoryBlock& dest)
{
    slot = limitSlot (slot);

    // An inactive slot is returned from its stored block, after a check that the block still
    // parses.
    if (slot != liveSlot())
    {
        {
            const juce::SpinLock::ScopedLockType lock (slotLock);
            dest.replaceAll (slotState[(size_t) slot].getData(), slotState[(size_t) slot].getSize());
        }

        return isValidSlotState (dest);
    }

    // The live slot's stored block only catches up at a switch or a save, so its current values
    // come from the tree.
    captureCurrentState (dest);
    return isValidSlotState (dest);
}

bool ZelAudioProcessor::readSlotStateTree (int slot, juce::ValueTree& dest)
{
    // Cleared first, so every failure leaves an invalid tree in dest.
    dest = {};
    juce::MemoryBlock block;

    if (! readSlotState (slot, block))
        return false;

    auto tree = parameterTreeFromBlock (block, valueTreeState);

    if (! tree.isValid())
        return false;

    ParameterState::stripTransientState (tree);
    dest = tree;
    return true;
}

void ZelAudioProcessor::setSlotPresetName (int slot, const juce::String& presetId)
{
    // The id is trimmed and defaulted before the spin lock is taken, so no string work happens
    // while it is held.
    const auto id = presetIdOrDefault (presetId);
    const juce::SpinLock::ScopedLockType lock (slotNameLock);
    slotPresetId[(size_t) limitSlot (slot)] = id;
}

void ZelAudioProcessor::setSlotPresetNames (const juce::String& presetIdA, const juce::String& presetIdB)
{
    const auto idA = presetIdOrDefault (presetIdA);
    const auto idB = presetIdOrDefault (presetIdB);
    const juce::SpinLock::ScopedLockType lock (slotNameLock);
    slotPresetId[0] = idA;
    slotPresetId[1] = idB;
}

void ZelAudioProcessor::getSlotPresetNames (juce::String& presetIdA, juce::String& presetIdB) const
{
    const juce::SpinLock::ScopedLockType lock (slotNameLock);
    presetIdA = slotPresetId[0];
    presetIdB = slotPresetId[1];
}

void ZelAudioProcessor::captureSlotBaseline (int slot)
{
    slot = limitSlot (slot);
    SuppressionWindow::extend (dirtySuppressUntil, millisecondClock(), baselineSuppressionMs);

    for (size_t i = 0; i < numTracked; ++i)
    {
        const auto* parameter = trackedParameters[i];
        // Stored as normalised values clamped to 0–1; a missing parameter stores 0.
        slotBaseline[(size_t) slot][i].store (parameter != nullptr ? BaselineList::limitToUnit (parameter->getValue()) : 0.0f);
    }

    slotHasBaseline[(size_t) slot].store (true);
    slotDirty[(size_t) slot].store (false);
    dirtySuppressUntil.store (0);
    notifyStateChanged();
}

void ZelAudioProcessor::updateSlotDirty (int slot)
{
    if (refreshSlotDirty (limitSlot (slot)))
        notifyStateChanged();
}

bool ZelAudioProcessor::refreshSlotDirty (int slot) noexcept
{
    const auto index = (size_t) limitSlot (slot);

    // Without a baseline, the slot's flag stays as it is and no change is reported.
    if (! slotHasBaseline[index].load())
        return false;

    bool dirty = false;

    // Stops at the first parameter that differs. The comparison is in plain units, with a
    // tolerance chosen by each parameter's kind.
    for (size_t i = 0; i < numTracked && ! dirty; ++i)
    {
        const auto* parameter = trackedParameters[i];

        if (parameter == nullptr)
            continue;

        const auto& range = parameter->getNormalisableRange();
        const auto live = range.convertFrom0to1 (BaselineList::limitToUnit (parameter->getValue()));
        const auto base = range.convertFrom0to1 (slotBaseline[index][i].load());
        dirty = ! DirtyComparison::looksTheSame (DirtyComparison::kindFor (trackedParameterIds[i]), base, live);
    }

    // Returns whether the flag changed. For example, a clean slot that now differs returns true,
    // and a slot that was already dirty returns false.
    return slotDirty[index].exchange (dirty) != dirty;
}

bool ZelAudioProcessor::isTrackedParameter (const juce::String& parameterId) const noexcept
{
    // A linear search over the tracked ids, called for every parameter change that gets past the
    // earlier checks.
    for (const auto& id : trackedParameterIds)
        if (id == parameterId)
            return true;

    return false;
}

// The plugin entry point; the host owns the returned processor.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new ZelAudioProcessor(); }
