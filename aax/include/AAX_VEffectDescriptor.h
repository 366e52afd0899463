#pragma once

#include "AAX_IACFEffectDescriptor.h"
#include "AAX_IEffectDescriptor.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VPropertyMap.h"
#include "ACFPtr.h"

#include <memory>
#include <vector>

/** The host's description of one effect, in whichever of its two versions the host offers.

    Made through the host's component factory; every component descriptor and property map it
    makes lives as long as the descriptor. Absent versions answer AAX_ERROR_NULL_OBJECT
    (version 1) or AAX_ERROR_UNIMPLEMENTED (version 2).
*/
class AAX_VEffectDescriptor : public AAX_IEffectDescriptor
{
public:
    /** Throws ACF_E_POINTER when the host says it has a factory and hands out none. */
    explicit AAX_VEffectDescriptor (IACFUnknown* hostUnknown);
    ~AAX_VEffectDescriptor() override;

    AAX_IComponentDescriptor* NewComponentDescriptor() override;
    AAX_Result AddComponent (AAX_IComponentDescriptor* componentDescriptor) override;
    AAX_Result AddName (const char* name) override;
    AAX_Result AddCategory (uint32_t category) override;
    AAX_Result AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterID) override;
    /** A null pointer gives AAX_ERROR_NULL_ARGUMENT: the host would call it to make the object. */
    AAX_Result AddProcPtr (void* procPtr, AAX_CProcPtrID procID) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_Result SetProperties (AAX_IPropertyMap* properties) override;
    AAX_Result AddResourceInfo (AAX_EResourceType type, const char* info) override;
    AAX_Result AddMeterDescription (AAX_CTypeID meterID, const char* name, AAX_IPropertyMap* properties) override;
    AAX_Result AddControlMIDINode (AAX_CTypeID nodeID, AAX_EMIDINodeType type, const char* name, uint32_t channelMask) override;

    /** The host's version-1 object. */
    IACFUnknown* GetIUnknown() const { return v1.get(); }

    AAX_VEffectDescriptor (const AAX_VEffectDescriptor&) = delete;
    AAX_VEffectDescriptor& operator= (const AAX_VEffectDescriptor&) = delete;

private:
    ACFPtr<IACFUnknown> hostUnknown;
    // Oldest first, so that they are released newest first.
    ACFPtr<AAX_IACFEffectDescriptor> v1;
    ACFPtr<AAX_IACFEffectDescriptor_V2> v2;
    std::vector<std::unique_ptr<AAX_VComponentDescriptor>> componentDescriptors;
    AAX_VPropertyMapList propertyMaps;
};
