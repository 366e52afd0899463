/*
 * Implements the host side of the objects a plug-in module fills in while describing itself:
 * property maps, component and effect descriptors, a collection, a stem-format feature object and
 * the factory that creates them. Each constructor registers the interface IDs it answers on its
 * embedded unknown, serving older interface versions from the same object.
 * RegistrationHost::CreateComponent makes descriptors by class ID and keeps them in per-class
 * lists. The module records components, fields, procedures and names into them, and the host reads
 * them afterwards. outstandingReferences adds up the reference counts of everything the factory
 * made, plus the host and its feature objects.
 */
#include "DescriptionHost.h"

#include <AAX_Enums.h>
#include <AAX_Errors.h>
#include <AAX_UIDs.h>

//==============================================================================
HostPropertyMap::HostPropertyMap()
{
    // Older interface IDs are answered with this same object cast through the newest version; the
    // casts compile only because V3 derives from the earlier versions.
    auto* newest = static_cast<AAX_IACFPropertyMap_V3*> (this);
    unknown.answer (IID_IAAXPropertyMapV1, static_cast<AAX_IACFPropertyMap*> (newest));
    unknown.answer (IID_IAAXPropertyMapV2, static_cast<AAX_IACFPropertyMap_V2*> (newest));
    unknown.answer (IID_IAAXPropertyMapV3, newest);
}

AAX_CBoolean HostPropertyMap::GetProperty (AAX_EProperty property, AAX_CPropertyValue* value)
{
    const auto found = values.find (property);

    // An unknown property and a null out-pointer both report false without writing anything.
    if (found == values.end() || value == nullptr)
        return false;

    *value = found->second;
    return true;
}

AAX_Result HostPropertyMap::AddProperty (AAX_EProperty property, AAX_CPropertyValue value)
{
    // Adding a property that already exists overwrites its value.
    values[property] = value;
    return AAX_SUCCESS;
}

AAX_Result HostPropertyMap::RemoveProperty (AAX_EProperty property)
{
    // Removing an absent property still reports success.
    values.erase (property);
    return AAX_SUCCESS;
}

// ID-array properties are never stored: adding reports unimplemented and reading always reports
// false.
AAX_Result HostPropertyMap::AddPropertyWithIDArray (AAX_EProperty, const AAX_SPlugInIdentifierTriad*, uint32_t)
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_CBoolean HostPropertyMap::GetPropertyWithIDArray (AAX_EProperty, const AAX_SPlugInIdentifierTriad**, uint32_t*) { return false; }

// Pointer properties live in their own map, so a property added as a value is not found here, and
// the reverse.
AAX_CBoolean HostPropertyMap::GetPointerProperty (AAX_EProperty property, const void** value)
{
    const auto found = pointers.find (property);

    if (found == pointers.end() || value == nullptr)
        return false;

    *value = found->second;
    return true;
}

AAX_Result HostPropertyMap::AddPointerProperty (AAX_EProperty property, const void* value)
{
    // Only the pointer is kept; what it points at must outlive the map for readers to use it.
    pointers[property] = value;
    return AAX_SUCCESS;
}

//==============================================================================
HostComponentDescriptor::HostComponentDescriptor()
{
    // Same version mapping as the property map, for the three component descriptor interfaces.
    auto* newest = static_cast<AAX_IACFComponentDescriptor_V3*> (this);
    unknown.answer (IID_IAAXComponentDescriptorV1, static_cast<AAX_IACFComponentDescriptor*> (newest));
    unknown.answer (IID_IAAXComponentDescriptorV2, static_cast<AAX_IACFComponentDescriptor_V2*> (newest));
    unknown.answer (IID_IAAXComponentDescriptorV3, newest);
}

// Clearing the procedure lets a later AddProcessProc_Native succeed again.
AAX_Result HostComponentDescriptor::Clear()
{
    fields.clear();
    processProc = nullptr;
    instanceInitProc = nullptr;
    processProperties = nullptr;
    return AAX_SUCCESS;
}

// A repeated field index is rejected, so each index names at most one slot when AlgorithmContext
// lays out its table.
AAX_Result HostComponentDescriptor::add (ContextField::Kind kind, AAX_CFieldIndex field, uint32_t size)
{
    for (const auto& existing : fields)
        if (existing.index == field)
            return AAX_ERROR_INVALID_ARGUMENT;

    fields.push_back ({ kind, field, size });
    return AAX_SUCCESS;
}

AAX_Result HostComponentDescriptor::AddProcessProc_Native (
    AAX_CProcessProc proc, IACFUnknown* properties, AAX_CInstanceInitProc initProc, AAX_CBackgroundProc, AAX_CSelector* procID)
{
    // This host runs one native procedure per component.
    if (proc == nullptr || processProc != nullptr)
        return AAX_ERROR_INVALID_ARGUMENT;

    // A second registration fails because processProc is already set, until Clear is called.
    processProc = proc;
    instanceInitProc = initProc;
    processProperties = properties;

    // The selector is always 1, since a component holds at most one procedure.
    if (procID != nullptr)
        *procID = 1;

    return AAX_SUCCESS;
}

// These forms are not supported; a component that registers only through them keeps a null
// processProc, which AlgorithmContext::prepare rejects.
AAX_Result HostComponentDescriptor::AddProcessProc_TI (const char*, const char*, IACFUnknown*, const char*, const char*, AAX_CSelector*)
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result HostComponentDescriptor::AddProcessProc (IACFUnknown*, AAX_CSelector*, int32_t) { return AAX_ERROR_UNIMPLEMENTED; }

//==============================================================================
HostEffectDescriptor::HostEffectDescriptor()
{
    // The effect descriptor answers two versions, again through the newest interface.
    auto* newest = static_cast<AAX_IACFEffectDescriptor_V2*> (this);
    unknown.answer (IID_IAAXEffectDescriptorV1, static_cast<AAX_IACFEffectDescriptor*> (newest));
    unknown.answer (IID_IAAXEffectDescriptorV2, newest);
}

AAX_Result HostEffectDescriptor::AddComponent (IACFUnknown* component)
{
    if (component == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // Components are kept as given, in the order added.
    components.push_back (component);
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::AddName (const char* name)
{
    // A null name becomes an empty string, so every call adds exactly one entry.
    names.emplace_back (name != nullptr ? name : "");
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::AddCategory (uint32_t category)
{
    categories.push_back (category);
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::AddProcPtr (void* procPtr, AAX_CProcPtrID procID)
{
    // Keyed by procedure ID; registering the same ID again replaces the earlier pointer.
    creators[procID] = procPtr;
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::AddMeterDescription (AAX_CTypeID, const char*, IACFUnknown*)
{
    // Only the number of meter descriptions is recorded; their type, name and properties are
    // dropped.
    ++meters;
    return AAX_SUCCESS;
}

//==============================================================================
HostCollection::HostCollection()
{
    // One object answers both the collection and the plug-in definition interfaces.
    unknown.answer (IID_IAAXCollectionV1, static_cast<AAX_IACFCollection*> (this));
    unknown.answer (IID_IAAXPluginDefinition, static_cast<IACFPluginDefinition*> (this));
}

AAX_Result HostCollection::AddEffect (const char* effectID, IACFUnknown* descriptor)
{
    if (effectID == nullptr || descriptor == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    effects.emplace_back (effectID, descriptor);
    return AAX_SUCCESS;
}

AAX_Result HostCollection::SetManufacturerName (const char* name)
{
    // A null name is stored as an empty string.
    manufacturer = name != nullptr ? name : "";
    return AAX_SUCCESS;
}

AAX_Result HostCollection::AddPackageName (const char* name)
{
    packageNames.emplace_back (name != nullptr ? name : "");
    return AAX_SUCCESS;
}

AAX_Result HostCollection::SetPackageVersion (uint32_t version)
{
    packageVersion = version;
    return AAX_SUCCESS;
}

//==============================================================================
StemFormatFeature::StemFormatFeature()
{
    unknown.answer (IID_IAAXFeatureInfo, static_cast<AAX_IACFFeatureInfo*> (this));

    for (const auto format : { AAX_eStemFormat_Mono,
                               AAX_eStemFormat_Stereo,
                               AAX_eStemFormat_LCR,
                               AAX_eStemFormat_LCRS,
                               AAX_eStemFormat_Quad,
                               AAX_eStemFormat_5_0,
                               AAX_eStemFormat_5_1,
                               AAX_eStemFormat_6_0,
                               AAX_eStemFormat_6_1,
                               AAX_eStemFormat_7_0_SDDS,
                               AAX_eStemFormat_7_1_SDDS,
                               AAX_eStemFormat_7_0_DTS,
                               AAX_eStemFormat_7_1_DTS,
                               AAX_eStemFormat_7_0_2,
                               AAX_eStemFormat_7_1_2,
                               AAX_eStemFormat_Ambi_1_ACN,
                               AAX_eStemFormat_Ambi_2_ACN,
                               AAX_eStemFormat_Ambi_3_ACN })
    {
        // Formats whose index is at or below that of 7.1 DTS are marked supported, the rest
        // unsupported; from this list that leaves 7.0.2, 7.1.2 and the three ambisonic orders
        // unsupported. Entries are keyed by the format value cast to int32_t.
        const auto supported = AAX_STEM_FORMAT_INDEX (format) <= AAX_STEM_FORMAT_INDEX (AAX_eStemFormat_7_1_DTS);
        formats.values[int32_t (format)] = supported ? AAX_eSupportLevel_Supported : AAX_eSupportLevel_Unsupported;
    }
}

// ByProperty tells the module that support is decided per property, which it reads from the map
// AcquireProperties hands out.
AAX_Result StemFormatFeature::SupportLevel (AAX_ESupportLevel* level)
{
    if (level == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *level = AAX_eSupportLevel_ByProperty;
    return AAX_SUCCESS;
}

// The map handed out is a member of this feature, which is itself a member of RegistrationHost, so
// it lives as long as the host.
AAX_Result StemFormatFeature::AcquireProperties (IACFUnknown** propertyMap)
{
    if (propertyMap == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *propertyMap = static_cast<AAX_IACFPropertyMap_V3*> (&formats);
    return AAX_SUCCESS;
}

//==============================================================================
RegistrationHost::RegistrationHost()
{
    unknown.answer (IID_IACFComponentFactory, static_cast<IACFComponentFactory*> (this));
    unknown.answer (IID_IAAXDescriptionHost, static_cast<AAX_IACFDescriptionHost*> (this));
}

ACFRESULT RegistrationHost::CreateComponent (const acfCLSID& clsid, IACFUnknown* outer, const acfIID& iid, void** out)
{
    if (out == nullptr)
        return ACF_E_INVALIDARG;

    *out = nullptr;

    // Aggregation is refused, so none of these objects can be created inside another.
    if (outer != nullptr)
        return ACF_CLASS_E_NOAGGREGATION;

    // Each known class ID is created into the list for that class, which keeps the object so its
    // data can be read after the module has returned.
    if (clsid == CLSID_AAXCollection)
        return make (collections, iid, out);
    if (clsid == CLSID_AAXEffectDescriptor)
        return make (effectDescriptors, iid, out);
    if (clsid == CLSID_AAXComponentDescriptor)
        return make (componentDescriptors, iid, out);
    if (clsid == CLSID_AAXPropertyMap)
        return make (propertyMaps, iid, out);

    // Any class ID other than the four above yields no object.
    return ACF_E_NOINTERFACE;
}

AAX_Result RegistrationHost::AcquireFeatureProperties (const AAX_Feature_UID& feature, IACFUnknown** featureObject)
{
    if (featureObject == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *featureObject = nullptr;

    // Only the stem-format feature is known; other features report an unknown ID with the
    // out-pointer already cleared.
    if (feature != AAXATTR_ClientFeature_StemFormat)
        return AAX_ERROR_UNKNOWN_ID;

    // The object is lent: the module queries it and gives back only what it queried.
    *featureObject = static_cast<AAX_IACFFeatureInfo*> (&stemFormats);
    return AAX_SUCCESS;
}

int RegistrationHost::outstandingReferences() const
{
    // Adds the counts of this host, the feature and its map, then every object the factory made; a
    // nonzero total shows that references are still held.
    int total = unknown.references + stemFormats.unknown.references + stemFormats.formats.unknown.references;

    for (const auto& c : collections)
        total += c->unknown.references;
    for (const auto& d : effectDescriptors)
        total += d->unknown.references;
    for (const auto& d : componentDescriptors)
        total += d->unknown.references;
    for (const auto& m : propertyMaps)
        total += m->unknown.references;

    return total;
}
