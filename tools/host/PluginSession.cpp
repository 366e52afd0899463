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

    if (instance == nullptr && error.isEmpty())
        error = "the plug-in could not be instantiated";

    return instance;
}

juce::String PluginSession::applySetting (juce::AudioPluginInstance& instance, const juce::String& setting)
{
    const auto key = setting.upToFirstOccurrenceOf ("=", false, false).trim();
    const auto text = setting.fromFirstOccurrenceOf ("=", false, false).trim();

    if (key.isEmpty() || ! setting.containsChar ('='))
        return "a setting is written name=value, not \"" + setting + "\"";

    const auto& parameters = instance.getParameters();
    juce::AudioProcessorParameter* target = nullptr;

    if (key.startsWithChar ('#'))
        target = parameters[key.substring (1).getIntValue()];
    else
        for (auto* parameter : parameters)
            if (parameter->getName (1024) == key && target == nullptr)
                target = parameter;

    if (target == nullptr)
        return "no parameter named \"" + key + "\"";

    target->setValueNotifyingHost (target->getValueForText (text));
    return {};
}
