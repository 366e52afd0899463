/*
 * Replays a host's bus negotiation with a VST3 bundle straight on the SDK interfaces and reports
 * what came of it. NegotiatedInstance wraps one component with its processor and a host handler;
 * run first sends each requested arrangement through it, prints the layout the plug-in keeps, and
 * then processes the signal with the host's own channel counts whatever was answered. A second,
 * fresh instance is then asked only for the arrangement that matches those counts, and its first
 * output channel is compared with the first one's. Both instances come from the one opened module,
 * which outlives them.
 */
#include "BusNegotiation.h"

#include "HostComponentHandler.h"
#include "SignalStats.h"
#include "Vst3Instance.h"
#include "Vst3Module.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/vstspeaker.h>

#include <iostream>

using namespace Steinberg;

namespace
{
// Any arrangement other than plain mono or stereo prints as its bit mask in hex, so a surround or
// empty answer stays readable.
juce::String arrangementName (Vst::SpeakerArrangement arrangement)
{
    if (arrangement == Vst::SpeakerArr::kMono)
        return "mono";
    if (arrangement == Vst::SpeakerArr::kStereo)
        return "stereo";
    return "0x" + juce::String::toHexString ((juce::int64) arrangement);
}

// Leaves arrangement untouched and returns false for any other word, including a differently cased
// one, since the comparison is exact.
bool parseArrangement (const juce::String& name, Vst::SpeakerArrangement& arrangement)
{
    if (name != "mono" && name != "stereo")
        return false;

    arrangement = name == "mono" ? Vst::SpeakerArr::kMono : Vst::SpeakerArr::kStereo;
    return true;
}

// Any count other than 1 maps to stereo; run has already limited the counts to 1 or 2.
Vst::SpeakerArrangement arrangementFor (int channels) { return channels == 1 ? Vst::SpeakerArr::kMono : Vst::SpeakerArr::kStereo; }

/** One instance through the host's steps: the arrangements asked for, the buses switched on, then
    the signal processed block by block with the host's channel counts. */
class NegotiatedInstance
{
public:
    // handler is declared before instance, so it is built before the instance receives it and is
    // destroyed only after the instance is gone.
    NegotiatedInstance (Vst3Module& module, juce::String& error) : instance (Vst3Instance::create (*module.getFactory(), handler, error))
    {
        if (instance != nullptr)
            processor = FUnknownPtr<Vst::IAudioProcessor> (&instance->getComponent());

        // When creation itself fails, error already holds Vst3Instance's text; it is overwritten
        // only when a component exists but offers no audio processor.
        if (instance != nullptr && processor == nullptr)
            error = "the component is no audio processor";
    }

    bool isValid() const { return processor != nullptr; }

    /** True when the plug-in accepts the arrangement. */
    bool ask (Vst::SpeakerArrangement input, Vst::SpeakerArrangement output)
    {
        return processor->setBusArrangements (&input, 1, &output, 1) == kResultTrue;
    }

    // The results of getBusArrangement are not checked, so a bus the plug-in will not report keeps
    // 0 and prints as 0x0.
    juce::String keptLayout()
    {
        Vst::SpeakerArrangement input = 0, output = 0;
        processor->getBusArrangement (Vst::kInput, 0, input);
        processor->getBusArrangement (Vst::kOutput, 0, output);
        return arrangementName (input) + " -> " + arrangementName (output);
    }

    // Runs the whole signal through the instance in blocks of blockSize and leaves it inactive
    // afterwards; returns an empty text on success. Each block is copied into a scratch buffer,
    // but output is written in place.
    juce::String process (
        const juce::AudioBuffer<float>& input, int outputChannels, double sampleRate, int blockSize, juce::AudioBuffer<float>& output)
    {
        auto& component = instance->getComponent();
        // Both buses are switched on whether or not the plug-in accepted an arrangement, as the
        // host being replayed does.
        component.activateBus (Vst::kAudio, Vst::kInput, 0, true);
        component.activateBus (Vst::kAudio, Vst::kOutput, 0, true);

        Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, blockSize, sampleRate };

        if (processor->setupProcessing (setup) != kResultOk || component.setActive (true) != kResultOk)
            return "the plug-in refused to start processing";

        processor->setProcessing (true);
        output.setSize (outputChannels, input.getNumSamples());
        output.clear();
        // The scratch block always has blockSize samples; a shorter last block simply passes a
        // smaller numSamples. For example, 96000 samples in blocks of 512 make 187 full blocks and
        // a last one of 256.
        juce::AudioBuffer<float> inputBlock (input.getNumChannels(), blockSize);

        for (int start = 0; start < input.getNumSamples(); start += blockSize)
        {
            const auto length = juce::jmin (blockSize, input.getNumSamples() - start);

            for (int ch = 0; ch < input.getNumChannels(); ++ch)
                inputBlock.copyFrom (ch, 0, input, ch, start, length);

            // Two pointers suffice because run refuses any count outside 1 to 2; unused slots stay
            // null.
            float* inputPointers[2] {};
            for (int ch = 0; ch < inputBlock.getNumChannels(); ++ch)
                inputPointers[ch] = inputBlock.getWritePointer (ch);

            float* outputPointers[2] {};
            // Output pointers start at the block's offset, so the plug-in writes directly into
            // output without a copy back.
            for (int ch = 0; ch < outputChannels; ++ch)
                outputPointers[ch] = output.getWritePointer (ch, start);

            Vst::AudioBusBuffers inputBus {}, outputBus {};
            inputBus.numChannels = inputBlock.getNumChannels();
            inputBus.channelBuffers32 = inputPointers;
            outputBus.numChannels = outputChannels;
            outputBus.channelBuffers32 = outputPointers;

            // Fields not set here keep the SDK defaults, so no parameter changes, events or
            // process context reach the plug-in.
            Vst::ProcessData data;
            data.processMode = Vst::kRealtime;
            data.symbolicSampleSize = Vst::kSample32;
            data.numSamples = length;
            data.numInputs = 1;
            data.numOutputs = 1;
            data.inputs = &inputBus;
            data.outputs = &outputBus;

            if (processor->process (data) != kResultOk)
                return "the plug-in failed to process a block";
        }

        // Processing is stopped before the component is deactivated, the reverse of the start-up
        // order above.
        processor->setProcessing (false);
        component.setActive (false);
        return {};
    }

private:
    HostComponentHandler handler;
    std::unique_ptr<Vst3Instance> instance;
    FUnknownPtr<Vst::IAudioProcessor> processor;
};
} // namespace

juce::String BusNegotiation::run (const juce::File& bundle) const
{
    // The signal's channel count must equal inputChannels, and each side must be 1 or 2, before
    // any module is opened.
    if (inputChannels != signal.getNumChannels() || juce::jlimit (1, 2, inputChannels) != inputChannels ||
        juce::jlimit (1, 2, outputChannels) != outputChannels)
        return "the host passes 1 or 2 channels in and out";

    Vst3Module module;

    if (auto error = module.open (bundle); error.isNotEmpty())
        return error;

    juce::String error;
    NegotiatedInstance negotiated (module, error);

    if (! negotiated.isValid())
        return error;

    // Each ask must read IN:OUT with mono or stereo on both sides; one malformed ask ends the run
    // before any audio is processed.
    for (const auto& askText : asks)
    {
        Vst::SpeakerArrangement input = 0, output = 0;
        const auto names = juce::StringArray::fromTokens (askText, ":", {});

        if (names.size() != 2 || ! parseArrangement (names[0], input) || ! parseArrangement (names[1], output))
            return "an arrangement asked for reads mono or stereo for each side, such as stereo:mono, not " + askText;

        std::cout << "asked " << names[0] << " -> " << names[1] << ": " << (negotiated.ask (input, output) ? "accepted" : "refused")
                  << "\n";
    }

    std::cout << "plug-in keeps: " << negotiated.keptLayout() << "\n";

    juce::AudioBuffer<float> output;

    if (auto failure = negotiated.process (signal, outputChannels, sampleRate, blockSize, output); failure.isNotEmpty())
        return failure;

    std::cout << "processed " << inputChannels << " -> " << outputChannels << " channels, " << signal.getNumSamples()
              << " samples in blocks of " << blockSize << "\n";

    for (int ch = 0; ch < output.getNumChannels(); ++ch)
    {
        // Each one-channel buffer borrows output's own channel pointer, so describing a channel
        // copies no samples.
        juce::AudioBuffer<float> channel (output.getArrayOfWritePointers() + ch, 1, output.getNumSamples());
        std::cout << "output channel " << ch + 1 << ": " << SignalStats::of (channel).describe() << "\n";
    }

    // The same input through an instance that was asked for the matching arrangement alone.
    NegotiatedInstance reference (module, error);

    if (! reference.isValid())
        return error;

    // The reference runs only when the counts match each other and the fresh instance accepts
    // them; with 1 in and 2 out there is no reference at all.
    const auto referenceInput = arrangementFor (inputChannels), referenceOutput = arrangementFor (outputChannels);
    const auto referenceName = arrangementName (referenceInput) + " -> " + arrangementName (referenceOutput);

    if (inputChannels != outputChannels || ! reference.ask (referenceInput, referenceOutput))
    {
        std::cout << "no reference: the plug-in takes no " << referenceName << " layout\n";
        return {};
    }

    juce::AudioBuffer<float> expected;

    if (auto failure = reference.process (signal, outputChannels, sampleRate, blockSize, expected); failure.isNotEmpty())
        return failure;

    // Only channel 1 is compared. Both buffers have the signal's length because process sizes each
    // output to its input.
    float largest = 0.0f;
    for (int i = 0; i < output.getNumSamples(); ++i)
        largest = juce::jmax (largest, std::abs (output.getSample (0, i) - expected.getSample (0, i)));

    std::cout << "output channel 1 against a fresh " << referenceName << " instance: largest difference " << juce::String (largest, 9)
              << "\n";
    return {};
}
