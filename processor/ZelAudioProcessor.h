#pragma once

#include "CachedConversion.h"
#include "GatedParameter.h"
#include "LinearSmoother.h"
#include "ParameterIds.h"
#include "PhaseDelayLine.h"
#include "SignalChain.h"
#include "StereoBiquad.h"
#include "StereoStateVariableFilter.h"
#include "presets/PresetManager.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

/** The plug-in's audio processor: one per plug-in instance. Owns the
    parameter tree, the A/B slot states with their bookkeeping and the
    signal-chain state. */
class ZelAudioProcessor :
    public juce::AudioProcessor,
    public juce::ChangeBroadcaster,
    private juce::Timer,
    private juce::AsyncUpdater,
    private juce::AudioProcessorValueTreeState::Listener
{
public:
    ZelAudioProcessor();
    ~ZelAudioProcessor() override;

    /** The clock in seconds behind the meter time stamps; tests replace it.
        Set it before audio runs. */
    std::function<double()> clockSeconds = [] { return juce::Time::getMillisecondCounterHiRes() * 0.001; };

    /** The 16 ms timer's work: clears the activity flag 0.2 s after the last
        block and lets the meters fall to 0 once no block arrived for 50 ms.
        Message thread. */
    void updateIdleMeters();

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    /** Defined with the editor, which the processor's own sources never see. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    /** Posts one change notification for the editor; any thread. A burst of
        calls before the message thread runs reaches listeners once. */
    void notifyStateChanged();

    /** The preset library's load callback: the live slot takes the loaded
        preset's id and a new baseline. Message thread. */
    void onPresetLoaded (const juce::String& presetId);

    // A/B slots. Slot index 0 is A, 1 is B; every index is limited to 0..1.
    // Message thread (the editor) or the host's state thread.

    /** Copies the live parameter tree (pending values included) into a slot
        state block, without bypass; the block is empty when that fails. */
    void captureCurrentState (juce::MemoryBlock& dest);
    /** Replaces the live parameters with a slot state block, keeping the live
        bypass; audio passes through meanwhile. True when applied. */
    bool applySlotState (const juce::MemoryBlock& block);
    void selectSlotA();
    void selectSlotB();
    bool resetSlotToDefault (int slot);
    bool copySlot (int sourceSlot, int destinationSlot);
    /** Sets a slot's preset id, dirty and baseline data (the state clipboard's
        paste); baseline values beyond the list are 0. */
    void setSlotMetadata (int slot, const juce::String& presetId, bool dirty, bool hasBaseline, const juce::Array<float>& baseline);
    /** Stores a valid block as the slot's state, applying it when the slot is live. */
    bool writeSlotState (int slot, const juce::MemoryBlock& block);
    /** 1 to 1,048,576 bytes that parse to a parameter state document. */
    bool isValidSlotState (const juce::MemoryBlock& block) const;
    /** The slot's state block (the live slot read from the parameter tree);
        true when it is valid. */
    bool readSlotState (int slot, juce::MemoryBlock& dest);
    bool readSlotStateTree (int slot, juce::ValueTree& dest);
    /** Trimmed; an id with nothing left becomes "Factory/Default". */
    void setSlotPresetName (int slot, const juce::String& presetId);
    void setSlotPresetNames (const juce::String& presetIdA, const juce::String& presetIdB);
    void getSlotPresetNames (juce::String& presetIdA, juce::String& presetIdB) const;
    /** Takes the slot's baseline from the live parameters; the slot is clean. */
    void captureSlotBaseline (int slot);
    /** Recomputes the slot's dirty flag against its baseline; notifies on a change. */
    void updateSlotDirty (int slot);
    /** Slot index of the live slot. */
    int liveSlot() const noexcept { return isStateA.load() ? 0 : 1; }

    /** Change tracking off the message thread leaves its notification here;
        the processor's timer delivers it. Message thread. */
    void deliverDeferredNotification();

    /** The millisecond counter behind the suppression window; tests inject
        one. Set it before any thread uses the processor. */
    using MillisecondClock = juce::uint32 (*)() noexcept;
    void setMillisecondClock (MillisecondClock clock) noexcept { millisecondClock = clock; }

    static constexpr int numTracked = ParameterIds::numTracked;

    juce::AudioProcessorValueTreeState valueTreeState;

private:
    juce::SpinLock slotLock;

    std::atomic<float>* inputGainValue = nullptr;
    std::atomic<float>* zelDriveDbValue = nullptr;
    std::atomic<float>* zelFreqValue = nullptr;
    std::atomic<float>* zelAmountValue = nullptr;
    std::atomic<float>* outputGainValue = nullptr;
    std::atomic<float>* bypassOnValue = nullptr;
    std::atomic<float>* limiterButtonValue = nullptr;
    std::atomic<float>* channelModeValue = nullptr;
    std::atomic<float>* filterButtonValue = nullptr;
    std::atomic<float>* hpfHzValue = nullptr;
    std::atomic<float>* lpfHzValue = nullptr;
    std::atomic<float>* wetPolarityValue = nullptr;
    std::atomic<float>* msDelayForPhaseValue = nullptr;
    std::atomic<float>* globalMixValue = nullptr;

public:
    /** Meter positions 0..1 for the editor, written by processBlock and,
        while no audio arrives, by the processor's timer. */
    std::atomic<float> inputMeterLevel { 0.0f };
    std::atomic<float> outputMeterLevel { 0.0f };

private:
    std::atomic<float> inputPeak { 0.0f };
    std::atomic<float> outputPeak { 0.0f };
    /** Seconds on clockSeconds when the last processBlock call ended. */
    std::atomic<double> lastAudioTime { 0.0 };
    /** Seconds on clockSeconds of the timer's last meter step. */
    std::atomic<double> lastMeterDecayTime { 0.0 };

    std::array<juce::MemoryBlock, 2> slotState;

public:
    /** True while slot A is live; written on the message or state thread,
        read by parameterChanged on any thread. */
    std::atomic<bool> isStateA { true };

private:
    bool slotsSeeded = false;
    std::atomic<bool> applyingState { false };
    juce::SpinLock slotNameLock;
    std::array<juce::String, 2> slotPresetId { "Factory/Default", "Factory/Default" };

public:
    /** Per slot: changed since its baseline. */
    std::array<std::atomic<bool>, 2> slotDirty {};
    /** Per slot, the normalised values of the tracked parameters at the last baseline. */
    std::array<std::array<std::atomic<float>, numTracked>, 2> slotBaseline {};
    std::array<std::atomic<bool>, 2> slotHasBaseline {};

private:
    std::array<juce::String, numTracked> trackedParameterIds;
    std::array<juce::RangedAudioParameter*, numTracked> trackedParameters {};
    std::atomic<juce::uint32> dirtySuppressUntil { 0 };

public:
    /** The editor's keyboard shortcuts switch, stored in the host state. */
    std::atomic<bool> uiShortcutsEnabled { true };

private:
    std::atomic<bool> notificationPending { false };
    std::atomic<bool> loadingState { false };

    StereoBiquad pedalInputHighPass, pedalDriveHighPass, pedalBandPass, pedalLowPass;
    PhaseDelayLine phaseDelay;
    int maxDelaySamples = 0;
    LinearSmoother delaySmoothed;
    StereoStateVariableFilter preHighPass, preLowPass, postHighPass, postLowPass;
    /** The designs of both cutoffs, shared by the filters before and after the pedal. */
    StereoStateVariableFilter::Designer userFilterDesigner;
    LinearSmoother hpfCutoffSmoothed, lpfCutoffSmoothed;
    LinearSmoother hpfOnSmoothed, lpfOnSmoothed;

public:
    /** The preset library. The processor owns it and outlives every editor,
        which keeps a plain pointer to it. */
    std::unique_ptr<PresetManager> presetManager;

private:
    OutputLimiter::Gains limiterGains;
    LinearSmoother limiterOnSmoothed, limiterReleaseSmoothed;
    LinearSmoother mixSmoothed, driveDbSmoothed, inputGainSmoothed, outputGainSmoothed;
    LinearSmoother engagedSmoothed, amountSmoothed, freqSmoothed;
    int channelsUnlinked = 0;
    LinearSmoother unlinkSmoothed;
    LinearSmoother polaritySmoothed, placementSmoothed;

    // Per-block conversions, worked out again only when their inputs change.
    CachedConversion<float, float> inputGainOfDb, outputGainOfDb, driveGainOfDb;
    CachedConversion<float, int, double> releaseOfMode;
    CachedConversion<StereoBiquad::Coefficients, double, float, float> bandPassOfDriveAndFreq;
    CachedConversion<float, double, int> meterReleaseOfBlock;

public:
    /** Activity flag for the editor's indicator light. */
    std::atomic<bool> audioActive { false };

private:
    int maxBlockSize = 0;

    void timerCallback() override;

    void resetMeters();
    void prepareLimiter (double sampleRate);
    void preparePedalFilters (double sampleRate);
    void prepareUserFilters (double sampleRate);
    void prepareSmoothers (double sampleRate);
    void prepareDelay (double sampleRate);

    void updateActivityFlag();
    void passThrough (juce::AudioBuffer<float>& buffer, int numChannels, double sampleRate);
    void processChain (juce::AudioBuffer<float>& buffer, int numChannels, double sampleRate);
    void readBlockParameters (bool stereo, double sampleRate);
    void updateLimiterForBlock (bool stereo, double sampleRate);
    void designBandPass (double sampleRate);
    /** The signal chain's smoothers, in the order RampingControls takes them. */
    template <typename Processor>
    static auto chainSmoothers (Processor& processor) noexcept;
    bool anySmootherRamping() const noexcept;
    SignalChain::ControlValues steadyControls (bool stereo) noexcept;
    template <int numChannels>
    SignalChain::Peaks runChain (float* const* channels, int numSamples, double sampleRate, bool limiterActive) noexcept;
    template <int numChannels>
    SignalChain::State loadChainState() noexcept;
    template <int numChannels>
    void storeChainState (const SignalChain::State& state) noexcept;
    template <int numChannels>
    void runSteady (SignalChain::State& state,
                    float* const* channels,
                    int numSamples,
                    double sampleRate,
                    bool limiterActive,
                    SignalChain::PeakLanes& peaks) noexcept;
    template <int numChannels>
    void runRamping (SignalChain::State& state,
                     float* const* channels,
                     int numSamples,
                     double sampleRate,
                     bool limiterActive,
                     SignalChain::PeakLanes& peaks) noexcept;
    void endLimiterBlock (bool wasActive, int numSamples);
    void followMeterPeaks (float inputBlockPeak, float outputBlockPeak, double sampleRate, int numSamples);

    friend struct SignalChainProbe;
    void handleAsyncUpdate() override;
    void parameterChanged (const juce::String& parameterId, float newValue) override;

    /** Fills empty slot states with the live state, once in the processor's life. */
    void seedEmptySlotsOnce();

    /** Sets the footswitch a host state holds, in real units. */
    void restoreFootswitch (float value);

    void selectSlot (int slot);
    /** After a slot state was applied: the slot becomes live, with a baseline. */
    void makeSlotLive (int slot);
    /** updateSlotDirty without the notification; true when the flag changed.
        Allocates nothing and takes no lock, for the audio thread. */
    bool refreshSlotDirty (int slot) noexcept;
    bool isTrackedParameter (const juce::String& parameterId) const noexcept;

    std::atomic<bool> deferredNotification { false };
    // The parameters whose refusals off the message thread the timer delivers.
    std::vector<RefusedValueNotice*> refusalNotices;
    MillisecondClock millisecondClock = &juce::Time::getMillisecondCounter;

    void bindRawParameterValues();
    void registerTrackedParameters();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZelAudioProcessor)
};
