/*
 * Wraps a host effect descriptor. The constructor creates V1 through the host's factory and
 * queries V2 from that object. Component descriptors and property maps made here are owned by this
 * descriptor, and their pointers stay valid while it lives. Calls forward to V1, or return the
 * null-object error without it. AddControlMIDINode needs V2 and reports unimplemented without it.
 * Wrapped maps and components reach the host as their host-side objects.
 */
#include "AAX_VEffectDescriptor.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

namespace
{
constexpr AAX_Result nullObject = AAX_ERROR_NULL_OBJECT;
} // namespace

AAX_VEffectDescriptor::AAX_VEffectDescriptor (IACFUnknown* host) : hostUnknown (ACFPtr<IACFUnknown>::retain (host))
{
    const auto factory = ACFPtr<IACFComponentFactory>::queryRequired (host, IID_IACFComponentFactory);

    v1 = ACFPtr<AAX_IACFEffectDescriptor>::create (factory.get(), CLSID_AAXEffectDescriptor, IID_IAAXEffectDescriptorV1);
    v2 = ACFPtr<AAX_IACFEffectDescriptor_V2>::query (v1.get(), IID_IAAXEffectDescriptorV2);
}

AAX_VEffectDescriptor::~AAX_VEffectDescriptor() = default;

AAX_IComponentDescriptor* AAX_VEffectDescriptor::NewComponentDescriptor()
{
    // Each component lives in a unique_ptr, so the returned pointer survives growth of the vector.
    componentDescriptors.push_back (std::make_unique<AAX_VComponentDescriptor> (hostUnknown.get()));
    return componentDescriptors.back().get();
}

AAX_Result AAX_VEffectDescriptor::AddComponent (AAX_IComponentDescriptor* componentDescriptor)
{
    if (! v1)
        return nullObject;

    const auto* ours = dynamic_cast<const AAX_VComponentDescriptor*> (componentDescriptor);
    // A null or foreign descriptor is not rejected here, unlike in AAX_VCollection::AddEffect. The
    // host receives null and decides the result.
    return v1->AddComponent (ours != nullptr ? ours->GetIUnknown() : nullptr);
}

AAX_Result AAX_VEffectDescriptor::AddName (const char* name) { return v1 ? v1->AddName (name) : nullObject; }

AAX_Result AAX_VEffectDescriptor::AddCategory (uint32_t category) { return v1 ? v1->AddCategory (category) : nullObject; }

AAX_Result AAX_VEffectDescriptor::AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterID)
{
    return v1 ? v1->AddCategoryBypassParameter (category, parameterID) : nullObject;
}

AAX_Result AAX_VEffectDescriptor::AddProcPtr (void* procPtr, AAX_CProcPtrID procID)
{
    if (! v1)
        return nullObject;

    // A null procedure pointer is rejected before reaching the host.
    if (procPtr == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    return v1->AddProcPtr (procPtr, procID);
}

AAX_IPropertyMap* AAX_VEffectDescriptor::NewPropertyMap() { return propertyMaps.Add (hostUnknown.get()); }

AAX_Result AAX_VEffectDescriptor::SetProperties (AAX_IPropertyMap* properties)
{
    return v1 ? v1->SetProperties (AAX_VPropertyMap::HostObjectOf (properties)) : nullObject;
}

AAX_Result AAX_VEffectDescriptor::AddResourceInfo (AAX_EResourceType type, const char* info)
{
    return v1 ? v1->AddResourceInfo (type, info) : nullObject;
}

AAX_Result AAX_VEffectDescriptor::AddMeterDescription (AAX_CTypeID meterID, const char* name, AAX_IPropertyMap* properties)
{
    // The meter's property map reaches the host as its host-side object.
    return v1 ? v1->AddMeterDescription (meterID, name, AAX_VPropertyMap::HostObjectOf (properties)) : nullObject;
}

AAX_Result AAX_VEffectDescriptor::AddControlMIDINode (AAX_CTypeID nodeID, AAX_EMIDINodeType type, const char* name, uint32_t channelMask)
{
    return v2 ? v2->AddControlMIDINode (nodeID, type, name, channelMask) : AAX_Result (AAX_ERROR_UNIMPLEMENTED);
}
