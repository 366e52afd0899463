/*
 * Records what a plug-in module declares while it registers: a collection of effects, each
 * effect's names, categories, creator procedures and components, each component's context fields
 * and process procedure, and property maps of values and pointers. RegistrationHost is the factory
 * that makes these objects, and it keeps each one it makes in its own vectors, so the objects stay
 * alive whatever references the module holds. When the module passes an interface pointer back,
 * the host finds its own object behind it by comparing addresses. A session reads the public
 * fields afterwards, for example a component's stem formats through its process properties.
 */
#pragma once

#include "HostUnknown.h"

#include <AAX_Errors.h>
#include <AAX_IACFCollection.h>
#include <AAX_IACFComponentDescriptor.h>
#include <AAX_IACFDescriptionHost.h>
#include <AAX_IACFEffectDescriptor.h>
#include <AAX_IACFPropertyMap.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

/* The host side of registration: the objects that the module describes its effect into. Each
   keeps what it is given, so that the host can print and use the description afterwards.
*/

class HostPropertyMap final : public AAX_IACFPropertyMap_V3
{
public:
    HostPropertyMap();

    ZEL_HOST_UNKNOWN_MEMBERS

    AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) override;
    AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) override;
    AAX_Result RemoveProperty (AAX_EProperty property) override;
    AAX_Result AddPropertyWithIDArray (AAX_EProperty, const AAX_SPlugInIdentifierTriad*, uint32_t) override;
    AAX_CBoolean GetPropertyWithIDArray (AAX_EProperty, const AAX_SPlugInIdentifierTriad**, uint32_t*) override;
    AAX_CBoolean GetPointerProperty (AAX_EProperty property, const void** value) override;
    AAX_Result AddPointerProperty (AAX_EProperty property, const void* value) override;

    // Keyed by the property's numeric id; the session looks up the input and output stem formats
    // here when it picks the component for a format.
    std::map<int32_t, AAX_CPropertyValue> values;
    // Pointer-valued properties, kept apart from the plain values.
    std::map<int32_t, const void*> pointers;
};

/** One field of a component's algorithm context, as the component described it. */
struct ContextField
{
    // Each adder of HostComponentDescriptor maps to one kind; reserved fields, aux output stems,
    // DMA instances and MIDI nodes all become other.
    enum class Kind
    {
        audioIn,
        audioOut,
        bufferLength,
        sampleRate,
        clock,
        sideChainIn,
        dataInPort,
        privateData,
        temporaryData,
        meters,
        other
    };

    Kind kind;
    // The field's position in the algorithm context, as the module numbered it.
    AAX_CFieldIndex index;
    // Bytes for data-in ports, private and temporary data, the number of meter ids for meters, and
    // zero for every other kind.
    uint32_t size = 0;
};

class HostComponentDescriptor final : public AAX_IACFComponentDescriptor_V3
{
public:
    HostComponentDescriptor();

    ZEL_HOST_UNKNOWN_MEMBERS

    AAX_Result Clear() override;
    // Each inline adder records one field through add; arguments other than the field index and
    // size are dropped, so an aux stem's name or a MIDI node's type is not kept.
    AAX_Result AddReservedField (AAX_CFieldIndex field, uint32_t) override { return add (ContextField::Kind::other, field); }
    AAX_Result AddAudioIn (AAX_CFieldIndex field) override { return add (ContextField::Kind::audioIn, field); }
    AAX_Result AddAudioOut (AAX_CFieldIndex field) override { return add (ContextField::Kind::audioOut, field); }
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) override { return add (ContextField::Kind::bufferLength, field); }
    AAX_Result AddSampleRate (AAX_CFieldIndex field) override { return add (ContextField::Kind::sampleRate, field); }
    AAX_Result AddClock (AAX_CFieldIndex field) override { return add (ContextField::Kind::clock, field); }
    AAX_Result AddSideChainIn (AAX_CFieldIndex field) override { return add (ContextField::Kind::sideChainIn, field); }
    AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t size) override { return add (ContextField::Kind::dataInPort, field, size); }
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex field, int32_t, const char*) override { return add (ContextField::Kind::other, field); }
    AAX_Result AddPrivateData (AAX_CFieldIndex field, int32_t size) override
    {
        // A negative size is refused before the cast, because converting it to uint32_t would
        // wrap, for example -1 to 4294967295.
        return size < 0 ? AAX_Result (AAX_ERROR_INVALID_ARGUMENT) : add (ContextField::Kind::privateData, field, uint32_t (size));
    }
    AAX_Result AddDmaInstance (AAX_CFieldIndex field, int32_t) override { return add (ContextField::Kind::other, field); }
    AAX_Result AddMeters (AAX_CFieldIndex field, const AAX_CTypeID*, uint32_t count) override
    {
        // For meters the count of meter ids is stored as the size, not a number of bytes.
        return add (ContextField::Kind::meters, field, count);
    }
    AAX_Result AddMIDINode (AAX_CFieldIndex field, AAX_EMIDINodeType, const char*, uint32_t) override
    {
        return add (ContextField::Kind::other, field);
    }
    AAX_Result AddProcessProc_Native (AAX_CProcessProc proc,
                                      IACFUnknown* properties,
                                      AAX_CInstanceInitProc initProc,
                                      AAX_CBackgroundProc backgroundProc,
                                      AAX_CSelector* procID) override;
    AAX_Result AddProcessProc_TI (const char*, const char*, IACFUnknown*, const char*, const char*, AAX_CSelector*) override;
    AAX_Result AddTemporaryData (AAX_CFieldIndex field, uint32_t size) override
    {
        return add (ContextField::Kind::temporaryData, field, size);
    }
    AAX_Result AddProcessProc (IACFUnknown*, AAX_CSelector*, int32_t) override;

    std::vector<ContextField> fields;
    // The native process and instance-init procedures; both stay null unless the module describes
    // them.
    AAX_CProcessProc processProc = nullptr;
    AAX_CInstanceInitProc instanceInitProc = nullptr;
    // The property map passed with the process procedure; HostSession::propertiesOf resolves it to
    // the host's own map, so the stem formats can be read.
    IACFUnknown* processProperties = nullptr;

private:
    AAX_Result add (ContextField::Kind kind, AAX_CFieldIndex field, uint32_t size = 0);
};

// Keeps components, names, categories and creator procedures; bypass parameters, properties,
// resources and control MIDI nodes are accepted with success and then dropped.
class HostEffectDescriptor final : public AAX_IACFEffectDescriptor_V2
{
public:
    HostEffectDescriptor();

    ZEL_HOST_UNKNOWN_MEMBERS

    AAX_Result AddComponent (IACFUnknown* component) override;
    AAX_Result AddName (const char* name) override;
    AAX_Result AddCategory (uint32_t category) override;
    AAX_Result AddCategoryBypassParameter (uint32_t, AAX_CParamID) override { return AAX_SUCCESS; }
    AAX_Result AddProcPtr (void* procPtr, AAX_CProcPtrID procID) override;
    AAX_Result SetProperties (IACFUnknown*) override { return AAX_SUCCESS; }
    AAX_Result AddResourceInfo (AAX_EResourceType, const char*) override { return AAX_SUCCESS; }
    AAX_Result AddMeterDescription (AAX_CTypeID, const char*, IACFUnknown*) override;
    AAX_Result AddControlMIDINode (AAX_CTypeID, AAX_EMIDINodeType, const char*, uint32_t) override { return AAX_SUCCESS; }

    // Interface pointers as the module passed them; HostSession::componentFor resolves each one
    // through RegistrationHost::componentOf and skips any that is not the host's own.
    std::vector<IACFUnknown*> components;
    std::vector<std::string> names;
    std::vector<uint32_t> categories;
    // Creator procedures by proc id; HostSession::createComponent calls the one registered for the
    // effect-parameters id as a function that takes nothing and returns the object.
    std::map<AAX_CProcPtrID, void*> creators;
    int meters = 0;
};

/** The collection, which is also the plug-in definition that registration hands back. */
class HostCollection final : public AAX_IACFCollection, public IACFPluginDefinition
{
public:
    HostCollection();

    ZEL_HOST_UNKNOWN_MEMBERS

    AAX_Result AddEffect (const char* effectID, IACFUnknown* descriptor) override;
    AAX_Result SetManufacturerName (const char* name) override;
    AAX_Result AddPackageName (const char* name) override;
    AAX_Result SetPackageVersion (uint32_t version) override;
    AAX_Result SetProperties (IACFUnknown*) override { return AAX_SUCCESS; }

    // Effect ids with their descriptors; HostSession::load accepts only a single entry and
    // resolves its descriptor with effectOf.
    std::vector<std::pair<std::string, IACFUnknown*>> effects;
    std::string manufacturer;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
};

/** The stem-format feature: this host runs the formats up to 7.1 and none beyond. */
class StemFormatFeature final : public AAX_IACFFeatureInfo
{
public:
    StemFormatFeature();

    ZEL_HOST_UNKNOWN_MEMBERS

    AAX_Result SupportLevel (AAX_ESupportLevel* level) override;
    AAX_Result AcquireProperties (IACFUnknown** propertyMap) override;

    // Held by value inside the feature, so it is not among RegistrationHost::propertyMaps, and
    // propertyMapOf never finds it.
    HostPropertyMap formats;
};

/** The host unknown of registration: it makes the description objects and offers the
    description services with the stem-format feature.
*/
class RegistrationHost final : public IACFComponentFactory, public AAX_IACFDescriptionHost
{
public:
    RegistrationHost();

    // Both bases derive from IACFUnknown, so picking the factory base makes the conversion
    // unambiguous; HostSession passes this pointer to every registration call.
    IACFUnknown* hostUnknown() { return static_cast<IACFComponentFactory*> (this); }

    ZEL_HOST_UNKNOWN_MEMBERS

    ACFRESULT CreateComponent (const acfCLSID& clsid, IACFUnknown* outer, const acfIID& iid, void** out) override;
    AAX_Result AcquireFeatureProperties (const AAX_Feature_UID& feature, IACFUnknown** featureObject) override;

    /** The host's own object behind an interface pointer that the module passed on, or null. */
    HostPropertyMap* propertyMapOf (const IACFUnknown* object) const { return find (propertyMaps, object); }
    HostComponentDescriptor* componentOf (const IACFUnknown* object) const { return find (componentDescriptors, object); }
    HostEffectDescriptor* effectOf (const IACFUnknown* object) const { return find (effectDescriptors, object); }

    /** References the module still holds on any object of registration. */
    int outstandingReferences() const;

    // Each vector owns every object of its kind that was made, and those objects live as long as
    // the RegistrationHost does, whatever the module's reference counts are.
    std::vector<std::unique_ptr<HostCollection>> collections;
    std::vector<std::unique_ptr<HostEffectDescriptor>> effectDescriptors;
    std::vector<std::unique_ptr<HostComponentDescriptor>> componentDescriptors;
    std::vector<std::unique_ptr<HostPropertyMap>> propertyMaps;
    StemFormatFeature stemFormats;

private:
    // Each object's interfaces form one line of bases, so every one of them is the object's address.
    template <typename Object>
    static Object* find (const std::vector<std::unique_ptr<Object>>& made, const IACFUnknown* object)
    {
        // A linear scan by address; a null object matches nothing, and a match needs the exact
        // pointer the host handed out.
        for (const auto& candidate : made)
            if (object != nullptr && static_cast<const void*> (candidate.get()) == static_cast<const void*> (object))
                return candidate.get();

        return nullptr;
    }

    template <typename Object>
    static ACFRESULT make (std::vector<std::unique_ptr<Object>>& made, const acfIID& iid, void** out)
    {
        // The new object is stored before QueryInterface is called, so it stays owned here even
        // when the interface is refused.
        made.push_back (std::make_unique<Object>());
        return made.back()->QueryInterface (iid, out);
    }
};
