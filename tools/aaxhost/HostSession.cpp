/*
 * Drives one module through its life. load opens the library, starts it with the host services,
 * registers the plug-in into a new RegistrationHost and checks that exactly one effect was
 * described; unload gives everything back and reports what is still held. EffectInstance makes a
 * data model with the effect's parameters creator, attaches it to an InstanceHost, and reads or
 * writes parameters and chunks by id. render ties these together: settings go to a throwaway
 * instance, its state chunk seeds the instance that processes, and audio then runs block by block
 * through an AlgorithmContext. Each step returns an error text, which is empty on success.
 */
#include "HostSession.h"

#include <AAX_CString.h>
#include <AAX_IEffectDescriptor.h>
#include <AAX_UIDs.h>

#include <cstring>

namespace
{
// For example, failed ("ACFStartup", -7) gives "ACFStartup failed with -7".
std::string failed (const std::string& call, AAX_Result result) { return call + " failed with " + std::to_string (result); }
} // namespace

//==============================================================================
std::string HostSession::load (const std::string& libraryPath)
{
    if (auto error = module.open (libraryPath); ! error.empty())
        return error;

    if (const auto result = module.getSDKVersion (&sdkVersion); result != ACF_OK)
        return failed ("ACFGetSDKVersion", result);

    // Counted before start-up, so the count can be compared with the objects still alive after
    // shutdown.
    objectsAtLoad = liveObjects();

    if (const auto result = module.startup (services.hostUnknown()); result != ACF_OK)
        return failed ("ACFStartup", result);

    // Recorded while the module is started; unload expects this count to be back at zero.
    servicesReferencesWhileStarted = services.unknown.references;

    // A new registration host on each load, so no earlier description is mixed in.
    registration = std::make_unique<RegistrationHost>();

    if (const auto result = module.registerPlugin (registration->hostUnknown(), &definition); result != ACF_OK)
        return failed ("ACFRegisterPlugin", result);

    // The plug-in registers no separate components and no class factory; its objects come from
    // the creators its description registers.
    IACFComponentDefinition* component = nullptr;
    void* factory = nullptr;
    componentResult = module.registerComponent (registration->hostUnknown(), 0, &component);
    classFactoryResult = module.getClassFactory (registration->hostUnknown(), IID_IACFUnknown, IID_IACFClassFactory, &factory);

    // componentResult must be ACF_OK, but classFactoryResult is only recorded; a returned
    // component or factory pointer is always an error.
    if (componentResult != ACF_OK || component != nullptr || factory != nullptr)
        return "the module offered a separate component or a class factory";

    if (definition == nullptr || registration->collections.empty())
        return "ACFRegisterPlugin handed back no plug-in definition";

    // Only the first collection is used.
    collection = registration->collections.front().get();

    // effect is assigned inside the condition, and it is non-null only when there is one effect
    // and its descriptor is one the registration host made.
    if (collection->effects.size() != 1 || (effect = registration->effectOf (collection->effects.front().second)) == nullptr)
        return "the module described " + std::to_string (collection->effects.size()) + " effects, not one";

    return {};
}

std::string HostSession::unload()
{
    // Released and then cleared, so a second unload does not release the definition again.
    if (definition != nullptr)
        definition->Release();

    definition = nullptr;

    if (const auto result = module.shutdown (nullptr); result != ACF_OK)
        return failed ("ACFShutdown", result);

    std::string error;
    // Only the first problem is reported, checked in this order: live objects, then host-services
    // references, then registration references. The library is closed even when a problem was
    // found.
    objectsLeft = liveObjects();

    if (objectsLeft != 0)
        error = std::to_string (objectsLeft) + " objects of the module are still alive";
    else if (services.unknown.references != 0)
        error = "the module still holds " + std::to_string (services.unknown.references) + " references on the host services";
    else if (registration != nullptr && registration->outstandingReferences() != 0)
        error = "the module still holds " + std::to_string (registration->outstandingReferences()) + " references on registration objects";

    unloaded = module.close();
    return error;
}

const HostPropertyMap* HostSession::propertiesOf (const HostComponentDescriptor& component) const
{
    return registration->propertyMapOf (component.processProperties);
}

const HostComponentDescriptor* HostSession::componentFor (AAX_EStemFormat format) const
{
    // Needs a successful load, since effect is dereferenced. The first component whose input and
    // output stem formats both equal the format is returned.
    for (auto* added : effect->components)
    {
        const auto* component = registration->componentOf (added);
        const auto* properties = component != nullptr ? propertiesOf (*component) : nullptr;

        if (properties == nullptr)
            continue;

        const auto in = properties->values.find (AAX_eProperty_InputStemFormat);
        const auto out = properties->values.find (AAX_eProperty_OutputStemFormat);

        if (in != properties->values.end() && out != properties->values.end() && in->second == format && out->second == format)
            return component;
    }

    return nullptr;
}

void* HostSession::createComponent (AAX_CProcPtrID creatorID, const acfIID& iid) const
{
    const auto found = effect->creators.find (creatorID);

    if (found == effect->creators.end() || found->second == nullptr)
        return nullptr;

    // The component's host-facing interface starts the object, so the object is the interface.
    auto* object = static_cast<IACFUnknown*> (reinterpret_cast<void* (*) ()> (found->second)());
    void* answer = nullptr;

    if (object == nullptr || object->QueryInterface (iid, &answer) != ACF_OK)
        return nullptr;

    return answer;
}

//==============================================================================
EffectInstance::EffectInstance (HostSession& owner, AAX_EStemFormat format, double sampleRate) :
    session (owner), host (sampleRate, format), component (owner.componentFor (format)), channels (AAX_STEM_FORMAT_CHANNEL_COUNT (format))
{
}

EffectInstance::~EffectInstance()
{
    // Uninitialize runs only after a successful Initialize, and the host is detached before the
    // release, so it keeps no pointer to a released object.
    if (effect == nullptr)
        return;

    if (initialised)
        effect->Uninitialize();

    host.attach (nullptr);
    effect->Release();
}

std::string EffectInstance::create()
{
    // Fails when componentFor found no component that takes this format both in and out.
    if (component == nullptr)
        return "the module described no component for " + std::to_string (channels) + " channels in and out";

    // The V4 interface id is asked for, so casting the answer to that type is exact.
    effect = static_cast<AAX_IACFEffectParameters_V4*> (
        session.createComponent (kAAX_ProcPtrID_Create_EffectParameters, IID_IAAXEffectParametersV4));

    if (effect == nullptr)
        return "the effect-parameters creator made no object that answers the data-model interface";

    host.attach (effect);
    return {};
}

std::string EffectInstance::initialise()
{
    // Uses the effect made by create, so create must have succeeded first.
    if (const auto result = effect->Initialize (host.hostUnknown()); result != AAX_SUCCESS)
        return failed ("Initialize", result);

    initialised = true;
    return {};
}

std::string EffectInstance::createAndInitialise()
{
    auto error = create();
    return error.empty() ? initialise() : error;
}

std::string EffectInstance::createFromChunk (const std::vector<char>& record)
{
    // Restoring comes between creating and initialising, so Initialize sees the restored state.
    if (auto error = create(); ! error.empty())
        return error;

    if (auto error = restoreChunk (record); ! error.empty())
        return error;

    return initialise();
}

std::string EffectInstance::restoreChunk (const std::vector<char>& record)
{
    // The record is read as an AAX_SPlugInChunk header followed by its data, as chunk builds it;
    // an empty record restores nothing and succeeds.
    if (! record.empty())
        if (const auto result = effect->SetChunk (juceChunkID, reinterpret_cast<const AAX_SPlugInChunk*> (record.data()));
            result != AAX_SUCCESS)
            return failed ("SetChunk", result);

    return {};
}

int EffectInstance::numParameters() const
{
    int32_t count = 0;
    // A count of -1 means the plug-in could not report its parameters.
    return effect->GetNumberOfParameters (&count) == AAX_SUCCESS ? count : -1;
}

std::string EffectInstance::parameterID (int index) const
{
    AAX_CString id;
    // An index the plug-in rejects gives an empty id.
    return effect->GetParameterIDFromIndex (index, &id) == AAX_SUCCESS ? id.Get() : "";
}

std::string EffectInstance::name (const std::string& id) const
{
    AAX_CString text;
    // The result of the call is not checked here.
    effect->GetParameterName (id.c_str(), &text);
    return text.Get();
}

std::string EffectInstance::text (const std::string& id, double normalisedValue) const
{
    AAX_CString text;
    // 1024 is the longest text asked for.
    effect->GetParameterStringFromValue (id.c_str(), normalisedValue, &text, 1024);
    return text.Get();
}

double EffectInstance::value (const std::string& id) const
{
    // -1.0 remains if the call writes nothing; normalised values lie between 0 and 1.
    double value = -1.0;
    effect->GetParameterNormalizedValue (id.c_str(), &value);
    return value;
}

std::string EffectInstance::findParameter (const std::string& nameOrIndex) const
{
    // "#3" looks up index 3 directly; atoi turns anything after '#' that is not a number into
    // index 0.
    if (! nameOrIndex.empty() && nameOrIndex[0] == '#')
        return parameterID (std::atoi (nameOrIndex.c_str() + 1));

    // Names are compared exactly and the first match wins; a count of -1 ends the loop at once.
    for (int i = 0; i < numParameters(); ++i)
        if (name (parameterID (i)) == nameOrIndex)
            return parameterID (i);

    return {};
}

std::string EffectInstance::set (const std::string& id, const std::string& valueText)
{
    double value = 0.0;

    // The plug-in parses the text into a normalised value, which is then set; a failed parse
    // leaves the parameter unchanged.
    if (const auto result = effect->GetParameterValueFromString (id.c_str(), &value, AAX_CString (valueText.c_str()));
        result != AAX_SUCCESS)
        return failed ("GetParameterValueFromString for " + id, result);

    if (const auto result = effect->SetParameterNormalizedValue (id.c_str(), value); result != AAX_SUCCESS)
        return failed ("SetParameterNormalizedValue for " + id, result);

    return {};
}

std::vector<char> EffectInstance::chunk (AAX_CTypeID id, std::string& error) const
{
    uint32_t size = 0;

    if (const auto result = effect->GetChunkSize (id, &size); result != AAX_SUCCESS)
    {
        error = failed ("GetChunkSize", result);
        return {};
    }

    // Room for the header up to fData plus the reported size; a size of 100 gives offsetof
    // (AAX_SPlugInChunk, fData) + 100 bytes.
    std::vector<char> record (offsetof (AAX_SPlugInChunk, fData) + size);
    auto* header = reinterpret_cast<AAX_SPlugInChunk*> (record.data());
    // The id goes into the header before GetChunk, which fills in the rest.
    header->fChunkID = id;

    if (const auto result = effect->GetChunk (id, header); result != AAX_SUCCESS)
    {
        error = failed ("GetChunk", result);
        return {};
    }

    // A negative size, or one larger than the room given, is refused.
    if (header->fSize < 0 || (uint32_t) header->fSize > size)
    {
        error = "GetChunk wrote " + std::to_string (header->fSize) + " bytes into a chunk of " + std::to_string (size);
        return {};
    }

    // Trimmed to the bytes actually written, so the record holds only the header and that data.
    record.resize (offsetof (AAX_SPlugInChunk, fData) + (size_t) header->fSize);
    return record;
}

//==============================================================================
std::string render (HostSession& session,
                    const RenderRequest& request,
                    const std::vector<const float*>& input,
                    const std::vector<float*>& output,
                    int numSamples)
{
    std::vector<char> state;

    // With no settings, state stays empty and the rendering instance is initialised with no chunk
    // restored.
    if (! request.settings.empty())
    {
        // A separate instance takes the settings and is destroyed at the end of this block, once
        // its chunk has been read.
        EffectInstance configured (session, request.format, request.sampleRate);

        if (auto error = configured.createAndInitialise(); ! error.empty())
            return error;

        for (const auto& setting : request.settings)
        {
            const auto equals = setting.find ('=');
            // The name is the text before the first '=' and the value is everything after it, so
            // "Gain=-6 dB" sets Gain from "-6 dB"; a setting with no '=' gets an empty id and the
            // error below.
            const auto id = equals == std::string::npos ? std::string() : configured.findParameter (setting.substr (0, equals));

            if (id.empty())
                return "a setting is written name=value with a parameter's name or #index, not \"" + setting + "\"";

            if (auto error = configured.set (id, setting.substr (equals + 1)); ! error.empty())
                return error;
        }

        std::string error;
        state = configured.chunk (juceChunkID, error);

        if (! error.empty())
            return error;
    }

    EffectInstance instance (session, request.format, request.sampleRate);

    if (auto error = instance.createFromChunk (state); ! error.empty())
        return error;

    // Bypass is set after the chunk is restored and Initialize has run.
    if (request.bypass)
        if (const auto result = instance.effect->SetParameterNormalizedValue ("MasterBypassID", 1.0); result != AAX_SUCCESS)
            return failed ("SetParameterNormalizedValue for MasterBypassID", result);

    AlgorithmContext context;

    if (auto error = context.prepare (*instance.component, *instance.effect, instance.host, instance.channels, request.blockSize);
        ! error.empty())
        return error;

    // Both lists are sized from input, so output needs at least as many channels as input.
    std::vector<const float*> in (input.size());
    std::vector<float*> out (input.size());

    // blockSize must be above zero. The last block is shorter: 1000 samples at 512 gives blocks of
    // 512 and 488.
    for (int start = 0; start < numSamples; start += request.blockSize)
    {
        const auto length = std::min (request.blockSize, numSamples - start);

        for (size_t ch = 0; ch < input.size(); ++ch)
        {
            in[ch] = input[ch] + start;
            out[ch] = output[ch] + start;
        }

        // Coefficients are generated again before every block.
        if (const auto result = instance.effect->GenerateCoefficients(); result != AAX_SUCCESS)
            return failed ("GenerateCoefficients", result);

        context.process (in.data(), out.data(), length);
    }

    return {};
}
