#pragma once

#include "ParameterIds.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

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

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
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

    std::array<juce::MemoryBlock, 2> slotState;

public:
    /** True while slot A is live; written on the message or state thread,
        read by parameterChanged on any thread. */
    std::atomic<bool> isStateA{ true };

private:
    bool slotsSeeded = false;
    std::atomic<bool> applyingState{ false };
    juce::SpinLock slotNameLock;
    std::array<juce::String, 2> slotPresetId{ "Factory/Default", "Factory/Default" };

public:
    /** Per slot: changed since its baseline. */
    std::array<std::atomic<bool>, 2> slotDirty{};
    /** Per slot, the normalised values of the tracked parameters at the last baseline. */
    std::array<std::array<std::atomic<float>, numTracked>, 2> slotBaseline{};
    std::array<std::atomic<bool>, 2> slotHasBaseline{};

private:
    std::array<juce::String, numTracked> trackedParameterIds;
    std::array<juce::RangedAudioParameter*, numTracked> trackedParameters{};
    std::atomic<juce::uint32> dirtySuppressUntil{ 0 };

public:
    /** The editor's keyboard shortcuts switch, stored in the host state. */
    std::atomic<bool> uiShortcutsEnabled{ true };

private:
    std::atomic<bool> notificationPending{ false };
    std::atomic<bool> loadingState{ false };

public:
    /** Activity flag for the editor's indicator light. */
    std::atomic<bool> audioActive{ false };

private:
    int maxBlockSize = 0;

    void timerCallback() override;
    void handleAsyncUpdate() override;
    void parameterChanged (const juce::String& parameterId, float newValue) override;

    /** Fills empty slot states with the live state, once in the processor's life. */
    void seedEmptySlotsOnce();

    void bindRawParameterValues();
    void registerTrackedParameters();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZelAudioProcessor)
};
