#pragma once

#include "AlgorithmContext.h"
#include "DescriptionHost.h"
#include "HostServices.h"
#include "InstanceHost.h"
#include "PluginModule.h"

#include <AAX_CString.h>
#include <AAX_IACFEffectGUI.h>
#include <AAX_IACFEffectParameters.h>
#include <AAX_IEffectDescriptor.h>

#include <memory>
#include <string>
#include <vector>

/** The chunk ids of the controls chunk and of the framework's own state chunk. */
constexpr AAX_CTypeID controlsChunkID = AAX_MakeTypeID ('e', 'l', 'c', 'k');
constexpr AAX_CTypeID juceChunkID = AAX_MakeTypeID ('j', 'u', 'c', 'e');

/** One load of the module as a host drives it: the library started and the effect described,
    then instances of it made from the creators that the description registered.
*/
class HostSession
{
public:
    /** Loads, starts and registers; returns an error text on any failure. */
    std::string load (const std::string& libraryPath);

    /** Gives back the plug-in definition, shuts the module down and unloads it; returns an error
        text when an object is still alive or a reference is still held.
    */
    std::string unload();

    /** The component that runs this stem format in and out, or null. */
    const HostComponentDescriptor* componentFor (AAX_EStemFormat format) const;
    const HostPropertyMap* propertiesOf (const HostComponentDescriptor& component) const;

    /** Makes a component with the creator registered under the id and answers the interface
        asked for, holding one reference; null when either fails.
    */
    void* createComponent (AAX_CProcPtrID creatorID, const acfIID& iid) const;
    int liveObjects() const { return module.canUnloadNow (nullptr); }

    PluginModule module;
    HostServices services;
    std::unique_ptr<RegistrationHost> registration;
    HostCollection* collection = nullptr;
    HostEffectDescriptor* effect = nullptr;
    IACFPluginDefinition* definition = nullptr;
    uint64_t sdkVersion = 0;
    /** The live objects when the library was loaded, and the references the module took on the
        host services when it started.
    */
    int objectsAtLoad = -1, servicesReferencesWhileStarted = 0;
    ACFRESULT componentResult = ACF_OK, classFactoryResult = ACF_OK;
    /** What the module counted as alive when it was shut down, and whether it was unmapped. */
    int objectsLeft = -1;
    bool unloaded = false;
};

/** One effect instance: its data model, made by the registered creator, and its host object. */
class EffectInstance
{
public:
    EffectInstance (HostSession& session, AAX_EStemFormat format, double sampleRate);
    ~EffectInstance();

    /** Makes the data model; returns an error text on failure. */
    std::string create();
    std::string initialise();
    std::string createAndInitialise();
    /** Makes the data model and restores the framework's state chunk (a record, header and
        data; none when empty) before initialising it, as a session is opened. */
    std::string createFromChunk (const std::vector<char>& record);
    /** Restores the framework's state chunk (none when empty) into the made instance, as a
        stored setting is recalled onto a running one. */
    std::string restoreChunk (const std::vector<char>& record);

    /** Sets a parameter from its text, as a control surface does; returns an error text. */
    std::string set (const std::string& parameterID, const std::string& text);

    std::string parameterID (int index) const;
    /** The identifier of the parameter with this name (or "#index"), or empty. */
    std::string findParameter (const std::string& nameOrIndex) const;
    std::string name (const std::string& id) const;
    std::string text (const std::string& id, double normalisedValue) const;
    double value (const std::string& id) const;
    int numParameters() const;

    /** The chunk record (header and data) the instance writes for this chunk id, or empty. */
    std::vector<char> chunk (AAX_CTypeID id, std::string& error) const;

    HostSession& session;
    InstanceHost host;
    const HostComponentDescriptor* component = nullptr;
    AAX_IACFEffectParameters_V4* effect = nullptr;
    int channels = 0;

private:
    bool initialised = false;
};

/** An effect instance fed through its process procedure. */
struct RenderRequest
{
    AAX_EStemFormat format;
    double sampleRate = 48000.0;
    int blockSize = 512;
    std::vector<std::string> settings;
    bool bypass = false;
};

/** Renders input to output. Settings reach the rendering instance as the state chunk of an
    instance they were set on, restored before it is initialised, as a session is opened; the
    master bypass is set on the rendering instance itself. Returns an error text on failure.
*/
std::string render (HostSession& session,
                    const RenderRequest& request,
                    const std::vector<const float*>& input,
                    const std::vector<float*>& output,
                    int numSamples);
