#include "ZelAudioProcessor.h"

#include "ParameterLayout.h"
#include "ParameterState.h"

ZelAudioProcessor::ZelAudioProcessor() :
    juce::AudioProcessor (BusesProperties()
                              .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                              .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
    valueTreeState (*this, nullptr, ParameterState::treeType, ParameterLayout::createParameterLayout())
{
    valueTreeState.state.setProperty (ParameterState::filterOffSentinelsVersion, 1, nullptr);
    bindRawParameterValues();
    registerTrackedParameters();
    startTimer (16);
}

ZelAudioProcessor::~ZelAudioProcessor()
{
    cancelPendingUpdate();

    for (const auto& id : trackedParameterIds)
        if (id.isNotEmpty())
            valueTreeState.removeParameterListener (id, this);

    stopTimer();
}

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
    for (size_t i = 0; i < trackedParameterIds.size(); ++i)
        trackedParameterIds[i] = ParameterIds::tracked[i];

    for (size_t i = 0; i < trackedParameterIds.size(); ++i)
    {
        trackedParameters[i] = valueTreeState.getParameter (trackedParameterIds[i]);

        if (trackedParameters[i] != nullptr)
            valueTreeState.addParameterListener (trackedParameterIds[i], this);
    }
}

const juce::String ZelAudioProcessor::getName() const { return "ZEL"; }

void ZelAudioProcessor::prepareToPlay (double, int samplesPerBlock) { maxBlockSize = samplesPerBlock; }

void ZelAudioProcessor::releaseResources()
{
    cancelPendingUpdate();
    notificationPending.store (false);
}

void ZelAudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) { juce::ScopedNoDenormals noDenormals; }

double ZelAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool ZelAudioProcessor::acceptsMidi() const { return false; }
bool ZelAudioProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* ZelAudioProcessor::createEditor() { return new juce::GenericAudioProcessorEditor (*this); }

bool ZelAudioProcessor::hasEditor() const { return true; }
int ZelAudioProcessor::getNumPrograms() { return 1; }
int ZelAudioProcessor::getCurrentProgram() { return 0; }
void ZelAudioProcessor::setCurrentProgram (int) {}
const juce::String ZelAudioProcessor::getProgramName (int) { return {}; }
void ZelAudioProcessor::changeProgramName (int, const juce::String&) {}

void ZelAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (auto xml = valueTreeState.copyState().createXml())
        copyXmlToBinary (*xml, destData);
}

void ZelAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return;

    if (auto xml = getXmlFromBinary (data, sizeInBytes))
        if (xml->hasTagName (ParameterState::treeType.toString()))
            valueTreeState.replaceState (juce::ValueTree::fromXml (*xml));
}

bool ZelAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    const auto channels = output.size();
    return (channels == 1 || channels == 2) && layouts.getMainInputChannelSet() == output;
}

void ZelAudioProcessor::notifyStateChanged()
{
    if (! notificationPending.exchange (true))
        triggerAsyncUpdate();
}

void ZelAudioProcessor::handleAsyncUpdate()
{
    notificationPending.store (false);
    sendChangeMessage();
}

void ZelAudioProcessor::onPresetLoaded (const juce::String&) { notifyStateChanged(); }

void ZelAudioProcessor::seedEmptySlotsOnce() {}

void ZelAudioProcessor::timerCallback() {}

void ZelAudioProcessor::parameterChanged (const juce::String&, float) {}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new ZelAudioProcessor(); }
