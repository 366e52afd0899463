/*
 * Mocks of the host side of AAX plug-in registration. MockRegistrationHost acts as the component
 * factory: CreateComponent builds a new mock, keeps it in a vector it owns, and returns whatever
 * that mock's QueryInterface answers for the requested IID. Each mock offers only the interface
 * versions in its version set, and logs every call through its MockObject with a per-interface
 * slot number, returning the result of that log call. The description services and host definition
 * are reached only through the host's QueryInterface. outstandingReferences and mockOf let a test
 * check reference balance and map pointers the plug-in passed on back to the mocks behind them.
 */
#pragma once

#include "MockHost.h"

#include <AAX_IACFCollection.h>
#include <AAX_IACFComponentDescriptor.h>
#include <AAX_IACFDescriptionHost.h>
#include <AAX_IACFEffectDescriptor.h>
#include <AAX_IACFPropertyMap.h>

#include <cstring>
#include <map>
#include <memory>

/* The host side of registration: a component factory that makes collections, effect and
   component descriptors and property maps in the versions it is told to offer, and the
   description services with the stem-format feature and the host definition. The objects work
   as a host's do (they keep what they are given and answer AAX_SUCCESS) and record every call.
*/
namespace aaxmock
{
// Pairs are numbered by their position in the list, starting at 1, so the list must be written V1,
// V2, V3 in order. The pair at position k is offered only when offers(versions, k) agrees; for a
// three-entry list, the third pair is checked as version 3.
inline void offerVersions (MockObject& object, const std::set<int>& versions, std::initializer_list<std::pair<acfIID, void*>> byVersion)
{
    int version = 1;

    for (const auto& [iid, answer] : byVersion)
        if (offers (versions, version++))
            object.offer (iid, answer);
}

//==============================================================================
class MockPropertyMap final : public AAX_IACFPropertyMap_V3
{
public:
    // Each IID is offered with a pointer cast to its own interface level, so a query for V2 yields
    // the V2 view of this map, and only if version 2 is in the set.
    explicit MockPropertyMap (const std::set<int>& versions)
    {
        offerVersions (object,
                       versions,
                       { { IID_IAAXPropertyMapV1, static_cast<AAX_IACFPropertyMap*> (this) },
                         { IID_IAAXPropertyMapV2, static_cast<AAX_IACFPropertyMap_V2*> (this) },
                         { IID_IAAXPropertyMapV3, static_cast<AAX_IACFPropertyMap_V3*> (this) } });
    }

    AAXMOCK_UNKNOWN

    AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) override
    {
        // The call is logged even when the property is missing; in that case *value is left
        // untouched and the answer is false.
        object.note ("propertyMap", 3);
        const auto found = values.find (property);

        if (found == values.end())
            return false;

        *value = found->second;
        return true;
    }

    AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) override
    {
        // The call is logged before the refusal check, so a refused AddProperty still appears in
        // the record. The refused property is not stored, and the error is returned whatever the
        // log call answered.
        const auto result = object.note ("propertyMap", 4);

        if (refused.count (property) != 0)
            return AAX_ERROR_PROPERTY_UNDEFINED;

        // A second AddProperty for the same property overwrites the first value.
        values[property] = value;
        return result;
    }

    AAX_Result RemoveProperty (AAX_EProperty property) override
    {
        // Removing a property that was never added is not an error; the answer is still the log
        // call's result.
        values.erase (property);
        return object.note ("propertyMap", 5);
    }

    // The ID array is not kept, and GetPropertyWithIDArray answers true without writing to either
    // output.
    AAX_Result AddPropertyWithIDArray (AAX_EProperty, const AAX_SPlugInIdentifierTriad*, uint32_t) override
    {
        return object.note ("propertyMap", 6);
    }

    AAX_CBoolean GetPropertyWithIDArray (AAX_EProperty, const AAX_SPlugInIdentifierTriad**, uint32_t*) override
    {
        object.note ("propertyMap", 7);
        return true;
    }

    // Pointer properties live in their own map, so one property ID can hold both a value and a
    // pointer independently.
    AAX_CBoolean GetPointerProperty (AAX_EProperty property, const void** value) override
    {
        object.note ("propertyMap", 8);
        const auto found = pointers.find (property);

        if (found == pointers.end())
            return false;

        *value = found->second;
        return true;
    }

    AAX_Result AddPointerProperty (AAX_EProperty property, const void* value) override
    {
        pointers[property] = value;
        return object.note ("propertyMap", 9);
    }

    // Only the values, pointers and refused sets shape answers; every other method just logs its
    // call.
    MockObject object;
    std::map<int32_t, AAX_CPropertyValue> values;
    std::map<int32_t, const void*> pointers;
    /** Properties that AddProperty refuses. */
    std::set<int32_t> refused;
};

//==============================================================================
class MockComponentDescriptor final : public AAX_IACFComponentDescriptor_V3
{
public:
    // Offers component descriptor V1 to V3, gated by the version set in the same way as the
    // property map.
    explicit MockComponentDescriptor (const std::set<int>& versions)
    {
        offerVersions (object,
                       versions,
                       { { IID_IAAXComponentDescriptorV1, static_cast<AAX_IACFComponentDescriptor*> (this) },
                         { IID_IAAXComponentDescriptorV2, static_cast<AAX_IACFComponentDescriptor_V2*> (this) },
                         { IID_IAAXComponentDescriptorV3, static_cast<AAX_IACFComponentDescriptor_V3*> (this) } });
    }

    AAXMOCK_UNKNOWN

    AAX_Result Clear() override { return object.note ("componentDescriptor", 3); }
    // Every field-adding method goes through addField with its own slot (4 to 16, and 19 for
    // temporary data). The field indices land in one shared list in call order, whatever kind of
    // field they are.
    AAX_Result AddReservedField (AAX_CFieldIndex field, uint32_t) override { return addField (4, field); }
    AAX_Result AddAudioIn (AAX_CFieldIndex field) override { return addField (5, field); }
    AAX_Result AddAudioOut (AAX_CFieldIndex field) override { return addField (6, field); }
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) override { return addField (7, field); }
    AAX_Result AddSampleRate (AAX_CFieldIndex field) override { return addField (8, field); }
    AAX_Result AddClock (AAX_CFieldIndex field) override { return addField (9, field); }
    AAX_Result AddSideChainIn (AAX_CFieldIndex field) override { return addField (10, field); }
    AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t) override { return addField (11, field); }
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex field, int32_t, const char*) override { return addField (12, field); }
    AAX_Result AddPrivateData (AAX_CFieldIndex field, int32_t) override { return addField (13, field); }
    AAX_Result AddDmaInstance (AAX_CFieldIndex field, int32_t) override { return addField (14, field); }
    AAX_Result AddMeters (AAX_CFieldIndex field, const AAX_CTypeID*, uint32_t) override { return addField (15, field); }
    AAX_Result AddMIDINode (AAX_CFieldIndex field, AAX_EMIDINodeType, const char*, uint32_t) override { return addField (16, field); }

    // The procedure pointers and the property map are stored as given; this code takes no
    // reference on the map.
    AAX_Result AddProcessProc_Native (AAX_CProcessProc proc,
                                      IACFUnknown* properties,
                                      AAX_CInstanceInitProc initProc,
                                      AAX_CBackgroundProc backgroundProc,
                                      AAX_CSelector* procID) override
    {
        nativeProcs.push_back ({ proc, properties, initProc, backgroundProc });
        return procedure (17, procID);
    }

    // The DLL and procedure names are copied into std::string, so the caller's buffers need not
    // outlive the call.
    AAX_Result AddProcessProc_TI (
        const char* dll, const char* proc, IACFUnknown* properties, const char*, const char*, AAX_CSelector* procID) override
    {
        tiProcs.push_back ({ dll, proc, properties });
        return procedure (18, procID);
    }

    AAX_Result AddTemporaryData (AAX_CFieldIndex field, uint32_t) override { return addField (19, field); }

    // Writes one new ID plus a 0 terminator, which needs room for at least two entries. With
    // lastProcID at 100, procIDs becomes {101, 0}. A null array or a capacity of 1 leaves the
    // array alone and does not advance the counter, but the map is still recorded.
    AAX_Result AddProcessProc (IACFUnknown* properties, AAX_CSelector* procIDs, int32_t capacity) override
    {
        addProcessProcMaps.push_back (properties);

        if (procIDs != nullptr && capacity > 1)
        {
            procIDs[0] = ++lastProcID;
            procIDs[1] = 0;
        }

        return object.note ("componentDescriptor", 20);
    }

    struct NativeProc
    {
        AAX_CProcessProc proc;
        IACFUnknown* properties;
        AAX_CInstanceInitProc initProc;
        AAX_CBackgroundProc backgroundProc;
    };

    struct TIProc
    {
        std::string dll, proc;
        IACFUnknown* properties;
    };

    MockObject object;
    std::vector<AAX_CFieldIndex> fields;
    std::vector<NativeProc> nativeProcs;
    std::vector<TIProc> tiProcs;
    std::vector<IACFUnknown*> addProcessProcMaps;
    // One counter is shared by the native, TI and AddProcessProc paths. Starting from 100, a
    // native registration followed by a TI registration gets IDs 101 and 102.
    AAX_CSelector lastProcID = 100;

private:
    // Appends the field index and then logs the call under the caller's slot.
    AAX_Result addField (int slot, AAX_CFieldIndex field)
    {
        fields.push_back (field);
        return object.note ("componentDescriptor", slot);
    }

    // A null procID is accepted; the counter advances only when an ID is actually written.
    AAX_Result procedure (int slot, AAX_CSelector* procID)
    {
        if (procID != nullptr)
            *procID = ++lastProcID;

        return object.note ("componentDescriptor", slot);
    }
};

//==============================================================================
class MockEffectDescriptor final : public AAX_IACFEffectDescriptor_V2
{
public:
    // Offers effect descriptor V1 and V2, each only if its version is in the set.
    explicit MockEffectDescriptor (const std::set<int>& versions)
    {
        offerVersions (object,
                       versions,
                       { { IID_IAAXEffectDescriptorV1, static_cast<AAX_IACFEffectDescriptor*> (this) },
                         { IID_IAAXEffectDescriptorV2, static_cast<AAX_IACFEffectDescriptor_V2*> (this) } });
    }

    AAXMOCK_UNKNOWN

    AAX_Result AddComponent (IACFUnknown* component) override
    {
        // Components are kept as raw pointers in call order; no reference is taken here.
        components.push_back (component);
        return object.note ("effectDescriptor", 3);
    }

    AAX_Result AddName (const char* name) override
    {
        // Each name is copied into std::string, and every name is kept, not just the last.
        names.push_back (name);
        return object.note ("effectDescriptor", 4);
    }

    AAX_Result AddCategory (uint32_t category) override
    {
        categories.push_back (category);
        return object.note ("effectDescriptor", 5);
    }

    AAX_Result AddCategoryBypassParameter (uint32_t, AAX_CParamID) override { return object.note ("effectDescriptor", 6); }

    AAX_Result AddProcPtr (void* procPtr, AAX_CProcPtrID procID) override
    {
        // Procedure pointers are keyed by their ID, so adding the same ID again replaces the
        // earlier pointer.
        procPtrs[procID] = procPtr;
        return object.note ("effectDescriptor", 7);
    }

    AAX_Result SetProperties (IACFUnknown* map) override
    {
        // Only the most recent map is kept; an earlier one is simply overwritten.
        properties = map;
        return object.note ("effectDescriptor", 8);
    }

    AAX_Result AddResourceInfo (AAX_EResourceType, const char*) override { return object.note ("effectDescriptor", 9); }

    // Meter maps are appended in call order; the meter ID and name are not kept.
    AAX_Result AddMeterDescription (AAX_CTypeID, const char*, IACFUnknown* map) override
    {
        meterProperties.push_back (map);
        return object.note ("effectDescriptor", 10);
    }

    AAX_Result AddControlMIDINode (AAX_CTypeID, AAX_EMIDINodeType, const char*, uint32_t) override
    {
        return object.note ("effectDescriptor", 11);
    }

    MockObject object;
    std::vector<IACFUnknown*> components;
    std::vector<std::string> names;
    std::vector<uint32_t> categories;
    std::map<AAX_CProcPtrID, void*> procPtrs;
    IACFUnknown* properties = nullptr;
    std::vector<IACFUnknown*> meterProperties;
};

//==============================================================================
/** The collection; it is the plug-in definition as well. */
class MockCollection final : public AAX_IACFCollection, public IACFPluginDefinition
{
public:
    // The collection IID is always offered. The plug-in definition IID on this same object is
    // offered only when offersDefinition is true.
    explicit MockCollection (bool offersDefinition)
    {
        object.offer (IID_IAAXCollectionV1, static_cast<AAX_IACFCollection*> (this));

        if (offersDefinition)
            object.offer (IID_IAAXPluginDefinition, static_cast<IACFPluginDefinition*> (this));
    }

    AAXMOCK_UNKNOWN

    AAX_Result AddEffect (const char* effectID, IACFUnknown* descriptor) override
    {
        // The effect ID is copied and paired with the raw descriptor pointer, in the order
        // AddEffect was called.
        effects.push_back ({ effectID, descriptor });
        return object.note ("collection", 3);
    }

    AAX_Result SetManufacturerName (const char* name) override
    {
        // The manufacturer name from the last call wins, whereas package names accumulate.
        manufacturer = name;
        return object.note ("collection", 4);
    }

    AAX_Result AddPackageName (const char* name) override
    {
        packageNames.push_back (name);
        return object.note ("collection", 5);
    }

    AAX_Result SetPackageVersion (uint32_t version) override
    {
        packageVersion = version;
        return object.note ("collection", 6);
    }

    // The collection's property map is logged but not kept.
    AAX_Result SetProperties (IACFUnknown*) override { return object.note ("collection", 7); }

    MockObject object;
    std::vector<std::pair<std::string, IACFUnknown*>> effects;
    std::string manufacturer;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
};

//==============================================================================
/** The stem-format feature: a support level and a property map that it lends. */
class MockFeatureInfo final : public AAX_IACFFeatureInfo
{
public:
    // The lent property map is built with the version set {1}, so it offers only its V1 interface.
    MockFeatureInfo() : properties ({ 1 }) { object.offer (IID_IAAXFeatureInfo, static_cast<AAX_IACFFeatureInfo*> (this)); }

    AAXMOCK_UNKNOWN

    AAX_Result SupportLevel (AAX_ESupportLevel* level) override
    {
        *level = supportLevel;
        return object.note ("featureInfo", 3);
    }

    AAX_Result AcquireProperties (IACFUnknown** map) override
    {
        *map = static_cast<AAX_IACFPropertyMap_V3*> (&properties);
        return object.note ("featureInfo", 4);
    }

    MockObject object;
    AAX_ESupportLevel supportLevel = AAX_eSupportLevel_ByProperty;
    MockPropertyMap properties;
};

/** The description services and the host definition with its host-version attribute. */
class MockDescriptionServices final : public AAX_IACFDescriptionHost, public IACFDefinition
{
public:
    // Both IIDs are offered from the same object, each cast to its own base.
    MockDescriptionServices()
    {
        object.offer (IID_IAAXDescriptionHost, static_cast<AAX_IACFDescriptionHost*> (this));
        object.offer (IID_IAAXHostDefinition, static_cast<IACFDefinition*> (this));
    }

    ACFRESULT QueryInterface (const acfIID& iid, void** out) override { return object.query (iid, out); }
    uint32_t AddRef() override { return object.addRef(); }
    uint32_t Release() override { return object.release(); }

    AAX_Result AcquireFeatureProperties (const AAX_Feature_UID& feature, IACFUnknown** featureObject) override
    {
        // The log call's result is ignored; the answer depends only on which feature was asked
        // for.
        object.note ("descriptionHost", 3);

        // Only the stem-format feature is known; any other feature UID gets AAX_ERROR_UNKNOWN_ID
        // and *featureObject is left unwritten.
        if (feature != AAXATTR_ClientFeature_StemFormat)
            return AAX_ERROR_UNKNOWN_ID;

        *featureObject = static_cast<AAX_IACFFeatureInfo*> (&stemFormat);
        return AAX_SUCCESS;
    }

    ACFRESULT GetAttributeInfo (const acfUID& attribute, acfUID* type, uint32_t* size) override
    {
        object.note ("hostDefinition", 3);

        // Only the host-version attribute is described; for any other attribute, *type and *size
        // are left unwritten.
        if (attribute != AAXATTR_HostVersion)
            return ACF_E_NOINTERFACE;

        *type = hostVersionType;
        *size = hostVersionSize;
        return ACF_OK;
    }

    ACFRESULT CopyAttribute (const acfUID& attribute, const acfUID& type, void* data, uint32_t size) override
    {
        object.note ("hostDefinition", 4);

        // The attribute and type must both match, and size may not exceed the four bytes of
        // hostVersion. A smaller size copies only the leading bytes of hostVersion.
        if (attribute != AAXATTR_HostVersion || type != hostVersionType || size > sizeof (hostVersion))
            return ACF_E_INVALIDARG;

        std::memcpy (data, &hostVersion, size);
        return ACF_OK;
    }

    MockObject object;
    MockFeatureInfo stemFormat;
    // hostVersionType, hostVersionSize and hostVersion are public, so a test can set the answers
    // given by GetAttributeInfo and CopyAttribute.
    acfUID hostVersionType = makeAcfUID ("{00000000-0000-0000-0000-000000000004}");
    uint32_t hostVersionSize = sizeof (uint32_t);
    uint32_t hostVersion = 0x000C0400;
};

//==============================================================================
/** Which objects the registration host makes, in which versions. */
struct RegistrationVersions
{
    // The defaults offer every version each mock constructor knows, so a default host answers
    // every interface level.
    std::set<int> effectDescriptor { 1, 2 };
    std::set<int> componentDescriptor { 1, 2, 3 };
    std::set<int> propertyMap { 1, 2, 3 };
    // Setting collection to false makes a collection request fall through to ACF_E_NOINTERFACE.
    // pluginDefinition only changes what a created collection offers.
    bool collection = true;
    bool pluginDefinition = true;
    bool descriptionServices = true;
};

/** The host unknown of registration. Each kind of object is made in the versions given, a kind
    left out is refused; the description services are offered or not.
*/
class MockRegistrationHost final : public IACFComponentFactory
{
public:
    using Versions = RegistrationVersions;

    // With no arguments, the host offers every object in every version and offers the factory
    // interface itself.
    explicit MockRegistrationHost (Versions versionsToOffer = {},
                                   MockHostServices::Factory factoryMode = MockHostServices::Factory::offered) :
        versions (std::move (versionsToOffer)),
        factory (factoryMode)
    {
    }

    IACFUnknown* unknown() { return static_cast<IACFComponentFactory*> (this); }

    // The factory mode decides the answer. For refused, the request falls through to
    // ACF_E_NOINTERFACE. For offered, the factory returns itself with one more reference. For any
    // other mode, it answers ACF_OK while *out stays null.
    ACFRESULT QueryInterface (const acfIID& iid, void** out) override
    {
        *out = nullptr;

        if (iid == IID_IACFComponentFactory && factory != MockHostServices::Factory::refused)
        {
            if (factory == MockHostServices::Factory::offered)
            {
                *out = static_cast<IACFComponentFactory*> (this);
                // The count is raised directly here rather than through AddRef, and only in the
                // offered mode.
                ++references;
            }

            return ACF_OK;
        }

        // The description-host and host-definition IIDs are forwarded to the services object, but
        // only when descriptionServices is set.
        if (versions.descriptionServices && (iid == IID_IAAXDescriptionHost || iid == IID_IAAXHostDefinition))
            return services.QueryInterface (iid, out);

        return ACF_E_NOINTERFACE;
    }

    // These only count references; the mocks are owned by the vectors below and are never deleted
    // on release. The count is plain int and can go below zero.
    uint32_t AddRef() override { return uint32_t (++references); }
    uint32_t Release() override { return uint32_t (--references); }

    // Any non-null outer is rejected before any class is considered.
    ACFRESULT CreateComponent (const acfCLSID& clsid, IACFUnknown* outer, const acfIID& iid, void** out) override
    {
        *out = nullptr;

        if (outer != nullptr)
            return ACF_CLASS_E_NOAGGREGATION;

        // A collection's constructor takes a bool, so it receives the pluginDefinition flag rather
        // than a version set.
        if (clsid == CLSID_AAXCollection && versions.collection)
            return make (collections, iid, out, versions.pluginDefinition);

        // A mock is created and kept even if its QueryInterface then refuses the requested IID.
        // The result returned is that QueryInterface result.
        if (clsid == CLSID_AAXEffectDescriptor)
            return make (effectDescriptors, iid, out, versions.effectDescriptor);

        if (clsid == CLSID_AAXComponentDescriptor)
            return make (componentDescriptors, iid, out, versions.componentDescriptor);

        if (clsid == CLSID_AAXPropertyMap)
            return make (propertyMaps, iid, out, versions.propertyMap);

        return ACF_E_NOINTERFACE;
    }

    /** References still held on the host's objects, the factory's included. */
    int outstandingReferences() const
    {
        // The total covers the factory, the services, the stem-format feature and its map, plus
        // every mock ever created, including mocks the plug-in never received.
        int total = references + services.object.references + services.stemFormat.object.references +
                    services.stemFormat.properties.object.references;

        for (const auto& c : collections)
            total += c->object.references;
        for (const auto& d : effectDescriptors)
            total += d->object.references;
        for (const auto& d : componentDescriptors)
            total += d->object.references;
        for (const auto& m : propertyMaps)
            total += m->object.references;

        return total;
    }

    /** The mock behind a host object that the plug-in passed on, or null. Each mock's interfaces
        form one line of bases, so every one of them is the mock's own address.
    */
    template <typename Mock>
    static Mock* mockOf (const std::vector<std::unique_ptr<Mock>>& made, const IACFUnknown* hostObject)
    {
        // A null hostObject never matches, and a pointer that belongs to none of the created mocks
        // also gives null.
        for (const auto& mock : made)
            if (hostObject != nullptr && static_cast<const IACFUnknown*> (mock.get()) == hostObject)
                return mock.get();

        return nullptr;
    }

    Versions versions;
    MockHostServices::Factory factory;
    // Raised by AddRef and by a query that returns the factory; lowered only by Release.
    int references = 0;
    MockDescriptionServices services;
    std::vector<std::unique_ptr<MockCollection>> collections;
    std::vector<std::unique_ptr<MockEffectDescriptor>> effectDescriptors;
    std::vector<std::unique_ptr<MockComponentDescriptor>> componentDescriptors;
    std::vector<std::unique_ptr<MockPropertyMap>> propertyMaps;

private:
    // Config is whatever the Mock constructor takes: a std::set<int> for the descriptors and maps,
    // or a bool for the collection.
    template <typename Mock, typename Config>
    static ACFRESULT make (std::vector<std::unique_ptr<Mock>>& made, const acfIID& iid, void** out, const Config& config)
    {
        made.push_back (std::make_unique<Mock> (config));
        return made.back()->QueryInterface (iid, out);
    }
};
} // namespace aaxmock
