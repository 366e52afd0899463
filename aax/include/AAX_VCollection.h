#pragma once

#include "AAX_IACFCollection.h"
#include "AAX_ICollection.h"
#include "AAX_VDescriptionHost.h"
#include "AAX_VEffectDescriptor.h"
#include "AAX_VPropertyMap.h"
#include "ACFPtr.h"

#include <memory>
#include <vector>

/** The host collection that registration describes the plug-in into.

    Lives for one registration; every descriptor and property map it makes lives as long as it
    does. Without the host collection its operations answer AAX_ERROR_NULL_OBJECT.
*/
class AAX_VCollection : public AAX_ICollection
{
public:
    /** Throws ACF_E_POINTER when the host says it has a factory and hands out none. */
    explicit AAX_VCollection (IACFUnknown* hostUnknown);
    ~AAX_VCollection() override;

    AAX_IEffectDescriptor* NewDescriptor() override;
    AAX_Result AddEffect (const char* effectID, AAX_IEffectDescriptor* effectDescriptor) override;
    AAX_Result SetManufacturerName (const char* name) override;
    AAX_Result AddPackageName (const char* name) override;
    AAX_Result SetPackageVersion (uint32_t version) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_Result SetProperties (AAX_IPropertyMap* properties) override;
    /** The host definition's 4-byte host-version attribute. */
    AAX_Result GetHostVersion (uint32_t* version) const override;
    AAX_IDescriptionHost* DescriptionHost() override;
    const AAX_IDescriptionHost* DescriptionHost() const override;
    IACFDefinition* HostDefinition() const override;

    /** The host collection, which answers the plug-in definition. */
    IACFUnknown* GetIUnknown() const { return collection.get(); }

    AAX_VCollection (const AAX_VCollection&) = delete;
    AAX_VCollection& operator= (const AAX_VCollection&) = delete;

private:
    ACFPtr<IACFUnknown> hostUnknown;
    ACFPtr<AAX_IACFCollection> collection;
    AAX_VDescriptionHost descriptionHost;
    std::vector<std::unique_ptr<AAX_VEffectDescriptor>> effectDescriptors;
    AAX_VPropertyMapList propertyMaps;
};
