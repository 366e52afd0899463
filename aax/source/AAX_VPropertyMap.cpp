/*
 * Gives plug-in description code one property map over up to three host interface levels, plus a
 * local store for pointer-valued properties. Create builds a new map through the host's component
 * factory and looks up the later levels on the level-one object. Acquire wraps a map object the
 * host already has by querying it for every level. Plain values go to level one, ID arrays to
 * level two, and pointer values to level three, or to localPointers when level three is absent.
 * Stem-format values are checked locally only when no description-host interface was found.
 */
#include "AAX_VPropertyMap.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

std::unique_ptr<AAX_VPropertyMap> AAX_VPropertyMap::Create (IACFUnknown* hostUnknown)
{
    // A null host yields an empty pointer, never a map whose calls all fail.
    if (hostUnknown == nullptr)
        return {};

    const auto factory = ACFPtr<IACFComponentFactory>::queryRequired (hostUnknown, IID_IACFComponentFactory);

    if (! factory)
        return {};

    std::unique_ptr<AAX_VPropertyMap> map { new AAX_VPropertyMap() };

    // Levels two and three are looked up on the level-one object rather than on the factory or the
    // host.
    map->v1 = ACFPtr<AAX_IACFPropertyMap>::create (factory.get(), CLSID_AAXPropertyMap, IID_IAAXPropertyMapV1);
    map->v2 = ACFPtr<AAX_IACFPropertyMap_V2>::query (map->v1.get(), IID_IAAXPropertyMapV2);
    map->v3 = ACFPtr<AAX_IACFPropertyMap_V3>::query (map->v1.get(), IID_IAAXPropertyMapV3);

    // Any of the host's objects at hand may carry the description-host interface.
    for (auto* candidate : { hostUnknown,
                             static_cast<IACFUnknown*> (factory.get()),
                             static_cast<IACFUnknown*> (map->v2.get()),
                             static_cast<IACFUnknown*> (map->v3.get()),
                             static_cast<IACFUnknown*> (map->v1.get()) })
    {
        // The first candidate that answers wins and later ones are not queried, so the order of
        // the list decides which object is used: the host object is tried first, level one last.
        if (map->descriptionHost)
            break;

        map->descriptionHost = ACFPtr<AAX_IACFDescriptionHost>::query (candidate, IID_IAAXDescriptionHost);
    }

    return map;
}

std::unique_ptr<AAX_VPropertyMap> AAX_VPropertyMap::Acquire (IACFUnknown* propertyMapObject)
{
    // Unlike Create, this always returns a map; every level and the description host are queried
    // directly on the given object, and each may stay empty.
    std::unique_ptr<AAX_VPropertyMap> map { new AAX_VPropertyMap() };
    map->v1 = ACFPtr<AAX_IACFPropertyMap>::query (propertyMapObject, IID_IAAXPropertyMapV1);
    map->v2 = ACFPtr<AAX_IACFPropertyMap_V2>::query (propertyMapObject, IID_IAAXPropertyMapV2);
    map->v3 = ACFPtr<AAX_IACFPropertyMap_V3>::query (propertyMapObject, IID_IAAXPropertyMapV3);
    map->descriptionHost = ACFPtr<AAX_IACFDescriptionHost>::query (propertyMapObject, IID_IAAXDescriptionHost);
    return map;
}

AAX_VPropertyMap::~AAX_VPropertyMap() = default;

const std::set<int32_t>& AAX_VPropertyMap::PointerPropertyIDs()
{
    // The only IDs that AddPointerProperty keeps locally when level three is missing; the set is
    // built on the first call and shared by every map.
    static const std::set<int32_t> ids { AAX_eProperty_NativeProcessProc,    AAX_eProperty_NativeInstanceInitProc,
                                         AAX_eProperty_NativeBackgroundProc, AAX_eProperty_TIDLLFileName,
                                         AAX_eProperty_TIProcessProc,        AAX_eProperty_TIInstanceInitProc,
                                         AAX_eProperty_TIBackgroundProc };
    return ids;
}

//==============================================================================
AAX_CBoolean AAX_VPropertyMap::GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) const
{
    return v1 ? v1->GetProperty (property, value) : AAX_CBoolean (false);
}

AAX_CBoolean AAX_VPropertyMap::GetPointerProperty (AAX_EProperty property, const void** value) const
{
    // With level three present, the local store is never consulted.
    if (v3)
        return v3->GetPointerProperty (property, value);

    // A null out-pointer returns false before the lookup, so nothing is written through it.
    if (value == nullptr)
        return false;

    const auto found = localPointers.find (property);

    if (found == localPointers.end())
        return false;

    *value = found->second;
    return true;
}

// Accepts a value whose stem-format index lies between 0 and the index of AAX_eStemFormat_7_1_DTS
// inclusive. Any and None are compared as whole values, not by index.
bool AAX_VPropertyMap::acceptsStemFormat (AAX_CPropertyValue value) const
{
    const auto index = AAX_STEM_FORMAT_INDEX (value);

    if (index >= 0 && index <= AAX_STEM_FORMAT_INDEX (AAX_eStemFormat_7_1_DTS))
        return true;

    return value == AAX_eStemFormat_Any || value == AAX_eStemFormat_None;
}

AAX_Result AAX_VPropertyMap::AddProperty (AAX_EProperty property, AAX_CPropertyValue value)
{
    // The combined property is split into its input and output forms, and each goes through the
    // checks below. Both are always attempted, and the input result wins if it failed. For
    // example, if input fails with the undefined-property code and output succeeds, the caller
    // sees the failure, yet the output value was still added.
    if (property == AAX_eProperty_StemFormat)
    {
        const auto inputResult = AddProperty (AAX_eProperty_InputStemFormat, value);
        const auto outputResult = AddProperty (AAX_eProperty_OutputStemFormat, value);
        return inputResult != AAX_SUCCESS ? inputResult : outputResult;
    }

    const auto isStemFormat = property == AAX_eProperty_InputStemFormat || property == AAX_eProperty_OutputStemFormat;

    // With a description host present, any stem-format value is passed to the host map without the
    // local check.
    if (isStemFormat && ! descriptionHost && ! acceptsStemFormat (value))
        return AAX_ERROR_PROPERTY_UNDEFINED;

    return v1 ? v1->AddProperty (property, value) : AAX_Result (AAX_ERROR_NULL_OBJECT);
}

AAX_Result AAX_VPropertyMap::AddPointerProperty (AAX_EProperty property, const char* value)
{
    // On the local path only the string's address is kept, not its characters.
    return AddPointerProperty (property, static_cast<const void*> (value));
}

AAX_Result AAX_VPropertyMap::AddPointerProperty (AAX_EProperty property, const void* value)
{
    if (v3)
        return v3->AddPointerProperty (property, value);

    // IDs outside PointerPropertyIDs get the unimplemented code instead of being kept.
    if (PointerPropertyIDs().count (property) == 0)
        return AAX_ERROR_UNIMPLEMENTED;

    // Inserting into the map can allocate, so an allocation failure becomes an error code instead
    // of an exception leaving the call. A repeated ID overwrites its earlier pointer.
    try
    {
        localPointers[property] = value;
    }
    catch (...)
    {
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }

    return AAX_SUCCESS;
}

AAX_Result AAX_VPropertyMap::RemoveProperty (AAX_EProperty property)
{
    return v1 ? v1->RemoveProperty (property) : AAX_Result (AAX_ERROR_NULL_OBJECT);
}

AAX_Result AAX_VPropertyMap::AddPropertyWithIDArray (AAX_EProperty property, const AAX_SPlugInIdentifierTriad* ids, uint32_t count)
{
    return v2 ? v2->AddPropertyWithIDArray (property, ids, count) : AAX_Result (AAX_ERROR_UNIMPLEMENTED);
}

AAX_CBoolean
    AAX_VPropertyMap::GetPropertyWithIDArray (AAX_EProperty property, const AAX_SPlugInIdentifierTriad** ids, uint32_t* count) const
{
    return v2 ? v2->GetPropertyWithIDArray (property, ids, count) : AAX_CBoolean (false);
}

IACFUnknown* AAX_VPropertyMap::GetIUnknown() const
{
    // Returns the newest level present, falling back to level one, which is null when no level
    // exists.
    if (v3)
        return v3.get();

    if (v2)
        return v2.get();

    return v1.get();
}
