/*
 * Holds two host interfaces that may each be null: the description host and the host definition.
 * AcquireFeatureProperties asks the description host for a feature object and wraps it. It returns
 * null when the interface is missing, the call fails, or no object comes back.
 */
#include "AAX_VDescriptionHost.h"

#include "AAX_Errors.h"
#include "AAX_VFeatureInfo.h"

#include <memory>

AAX_VDescriptionHost::AAX_VDescriptionHost (IACFUnknown* hostUnknown) :
    descriptionHost (ACFPtr<AAX_IACFDescriptionHost>::query (hostUnknown, IID_IAAXDescriptionHost)),
    hostDefinition (ACFPtr<IACFDefinition>::query (hostUnknown, IID_IAAXHostDefinition))
{
}

AAX_VDescriptionHost::~AAX_VDescriptionHost() = default;

const AAX_IFeatureInfo* AAX_VDescriptionHost::AcquireFeatureProperties (const AAX_Feature_UID& feature) const
{
    if (! descriptionHost)
        return nullptr;

    IACFUnknown* featureObject = nullptr;

    if (descriptionHost->AcquireFeatureProperties (feature, &featureObject) != AAX_SUCCESS || featureObject == nullptr)
        return nullptr;

    // The caller owns the returned wrapper.
    return std::make_unique<AAX_VFeatureInfo> (feature, featureObject).release();
}
