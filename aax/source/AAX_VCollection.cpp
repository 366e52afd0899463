/*
 * Builds the plug-in's description collection on the host. The constructor keeps its own reference
 * to the host, gets its component factory, and creates the host-side collection object. Effect
 * descriptors and property maps made through this class are owned by it, so the raw pointers it
 * hands out stay valid while the collection lives. AddEffect and SetProperties pass the host-side
 * object behind a wrapper rather than the wrapper itself. The host version is read as a 4-byte
 * attribute of the host definition.
 */
#include "AAX_VCollection.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

namespace
{
constexpr AAX_Result nullObject = AAX_ERROR_NULL_OBJECT;
} // namespace

// The description host is built from the raw host pointer, alongside the retained reference.
AAX_VCollection::AAX_VCollection (IACFUnknown* host) : hostUnknown (ACFPtr<IACFUnknown>::retain (host)), descriptionHost (host)
{
    const auto factory = ACFPtr<IACFComponentFactory>::queryRequired (host, IID_IACFComponentFactory);
    // The collection object may be null, and every forwarding method below tests it before use.
    collection = ACFPtr<AAX_IACFCollection>::create (factory.get(), CLSID_AAXCollection, IID_IAAXCollectionV1);
}

AAX_VCollection::~AAX_VCollection() = default;

AAX_IEffectDescriptor* AAX_VCollection::NewDescriptor()
{
    // Each descriptor lives in a unique_ptr, so the returned pointer stays valid when the vector
    // grows.
    effectDescriptors.push_back (std::make_unique<AAX_VEffectDescriptor> (hostUnknown.get()));
    return effectDescriptors.back().get();
}

AAX_Result AAX_VCollection::AddEffect (const char* effectID, AAX_IEffectDescriptor* effectDescriptor)
{
    // The cast accepts only this library's effect descriptor type, which carries a host object; a
    // null or foreign descriptor yields null and is rejected.
    const auto* ours = dynamic_cast<const AAX_VEffectDescriptor*> (effectDescriptor);

    if (! collection || ours == nullptr)
        return nullObject;

    return collection->AddEffect (effectID, ours->GetIUnknown());
}

AAX_Result AAX_VCollection::SetManufacturerName (const char* name)
{
    return collection ? collection->SetManufacturerName (name) : nullObject;
}

AAX_Result AAX_VCollection::AddPackageName (const char* name) { return collection ? collection->AddPackageName (name) : nullObject; }

AAX_Result AAX_VCollection::SetPackageVersion (uint32_t version)
{
    return collection ? collection->SetPackageVersion (version) : nullObject;
}

AAX_IPropertyMap* AAX_VCollection::NewPropertyMap() { return propertyMaps.Add (hostUnknown.get()); }

AAX_Result AAX_VCollection::SetProperties (AAX_IPropertyMap* properties)
{
    // The host receives the map's host-side object, not the wrapper.
    return collection ? collection->SetProperties (AAX_VPropertyMap::HostObjectOf (properties)) : nullObject;
}

AAX_Result AAX_VCollection::GetHostVersion (uint32_t* version) const
{
    if (version == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    auto* definition = descriptionHost.HostDefinition();

    if (definition == nullptr)
        return nullObject;

    acfUID type {};
    uint32_t size = 0;

    // Asks for the attribute's type and size first, so the copy below can use the host's type and
    // an exact size.
    if (const auto result = definition->GetAttributeInfo (AAXATTR_HostVersion, &type, &size); result != ACF_OK)
        return result;

    // A host reporting any size other than 4 bytes, such as 8, is rejected rather than truncated.
    if (size != sizeof (uint32_t))
        return AAX_ERROR_INVALID_ARGUMENT;

    uint32_t value = 0;

    // The value is copied into a local first, so *version is left unchanged if the copy fails.
    if (const auto result = definition->CopyAttribute (AAXATTR_HostVersion, type, &value, sizeof (value)); result != ACF_OK)
        return result;

    *version = value;
    return AAX_SUCCESS;
}

// Returns null when the host lacks description-host support, so callers must check before use.
AAX_IDescriptionHost* AAX_VCollection::DescriptionHost() { return descriptionHost.Supported() ? &descriptionHost : nullptr; }

const AAX_IDescriptionHost* AAX_VCollection::DescriptionHost() const { return descriptionHost.Supported() ? &descriptionHost : nullptr; }

IACFDefinition* AAX_VCollection::HostDefinition() const { return descriptionHost.HostDefinition(); }
