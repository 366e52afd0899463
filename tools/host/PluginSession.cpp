/*
 * Opens a VST3 bundle through JUCE's VST3 format, keeps the first plug-in description found and
 * makes instances from it, so open must succeed before createInstance. Settings reach parameters
 * through the plug-in's own text parsing.
 */
#include "PluginSession.h"

juce::String PluginSession::open (const juce::File& bundle)
{
    if (! bundle.exists())
        return "no plug-in bundle at " + bundle.getFullPathName();

    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());

    if (found.isEmpty())
        return "no loadable VST3 plug-in in " + bundle.getFullPathName();

    description = *found.getFirst();
    return {};
}

std::unique_ptr<juce::AudioPluginInstance> PluginSession::createInstance (double sampleRate, int blockSize, juce::String& error)
{
    auto instance = format.createInstanceFromDescription (description, sampleRate, blockSize, error);

    // The error stays non-empty whenever null comes back.
    if (instance == nullptr && error.isEmpty())
        error = "the plug-in could not be instantiated";

    return instance;
}

juce::String PluginSession::applySetting (juce::AudioPluginInstance& instance, const juce::String& setting)
{
    const auto key = setting.upToFirstOccurrenceOf ("=", false, false).trim();
    const auto text = setting.fromFirstOccurrenceOf ("=", false, false).trim();

    // With no '=' the key would be the whole string, hence the separate check. "gain = -3 dB"
    // gives key "gain" and text "-3 dB".
    if (key.isEmpty() || ! setting.containsChar ('='))
        return "a setting is written name=value, not \"" + setting + "\"";

    auto* target = findParameter (instance, key);

    if (target == nullptr)
        return "no parameter named \"" + key + "\"";

    target->setValueNotifyingHost (target->getValueForText (text));
    return {};
}

juce::AudioProcessorParameter* PluginSession::findParameter (juce::AudioPluginInstance& instance, const juce::String& key)
{
    const auto& parameters = instance.getParameters();

    if (key.startsWithChar ('#'))
        return parameters[key.substring (1).getIntValue()];

    for (auto* parameter : parameters)
        if (parameter->getName (1024) == key)
            return parameter;

    return nullptr;
}
