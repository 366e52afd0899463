#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Finds the plug-in in a VST3 bundle and makes instances of it. */
class PluginSession
{
public:
    /** Returns an error text when the bundle is missing or holds no loadable plug-in. */
    juce::String open (const juce::File& bundle);

    std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate, int blockSize, juce::String& error);

    const juce::PluginDescription& getDescription() const { return description; }

    /** Applies "name=text" (or "#index=text") to a parameter through its own text parser. */
    static juce::String applySetting (juce::AudioPluginInstance& instance, const juce::String& setting);

    /** The parameter named so (or "#index"), or null. */
    static juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance, const juce::String& key);

private:
    juce::VST3PluginFormat format;
    juce::PluginDescription description;
};
