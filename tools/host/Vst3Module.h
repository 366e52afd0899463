#pragma once

#include <juce_core/juce_core.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>

/** A VST3 bundle's library loaded as a Linux host loads it, without the framework's hosting:
    dlopen, ModuleEntry, then its factory. */
class Vst3Module
{
public:
    ~Vst3Module();

    /** Returns an error text when the bundle holds no library, or the library does not load or
        lacks an entry point. */
    juce::String open (const juce::File& bundle);

    Steinberg::IPluginFactory* getFactory() const noexcept { return factory.get(); }

private:
    void* handle = nullptr;
    bool (*moduleExit)() = nullptr;
    Steinberg::IPtr<Steinberg::IPluginFactory> factory;
};
