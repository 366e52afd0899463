/*
 * Loads a bundle's Linux library by hand. open finds Contents/x86_64-linux/<bundle name>.so, loads
 * it, calls ModuleEntry and takes the factory. The destructor releases the factory, calls
 * ModuleExit and unloads, in that order, because the factory's code lives in the library.
 */
#include "Vst3Module.h"

#include <dlfcn.h>

Vst3Module::~Vst3Module()
{
    factory = nullptr;

    if (moduleExit != nullptr)
        moduleExit();

    if (handle != nullptr)
        dlclose (handle);
}

juce::String Vst3Module::open (const juce::File& bundle)
{
    const auto library = bundle.getChildFile ("Contents/x86_64-linux").getChildFile (bundle.getFileNameWithoutExtension() + ".so");

    if (! library.existsAsFile())
        return "no plug-in library at " + library.getFullPathName();

    handle = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

    if (handle == nullptr)
        return "cannot load " + library.getFullPathName() + ": " + juce::String (dlerror());

    auto* moduleEntry = reinterpret_cast<bool (*) (void*)> (dlsym (handle, "ModuleEntry"));
    auto* getPluginFactory = reinterpret_cast<Steinberg::IPluginFactory*(PLUGIN_API*) ()> (dlsym (handle, "GetPluginFactory"));
    auto* exit = reinterpret_cast<bool (*)()> (dlsym (handle, "ModuleExit"));

    if (moduleEntry == nullptr || getPluginFactory == nullptr || exit == nullptr)
        return library.getFullPathName() + " lacks ModuleEntry, ModuleExit or GetPluginFactory";

    if (! moduleEntry (handle))
        return "the module's entry failed";

    // Kept only once ModuleEntry succeeded, so the destructor calls ModuleExit only after a
    // successful entry; the handle is closed either way.
    moduleExit = exit;
    factory = Steinberg::owned (getPluginFactory());
    return factory == nullptr ? "the module made no factory" : juce::String();
}
