/*
 * Wraps a host feature object, keeping the feature ID it was asked for. When the query yields
 * null, SupportLevel reports a null object and AcquireProperties returns null.
 */
#include "AAX_VFeatureInfo.h"

#include "AAX_Errors.h"
#include "AAX_VPropertyMap.h"

AAX_VFeatureInfo::AAX_VFeatureInfo (const AAX_Feature_UID& feature, IACFUnknown* featureObject) :
    featureID (feature), featureInfo (ACFPtr<AAX_IACFFeatureInfo>::query (featureObject, IID_IAAXFeatureInfo))
{
}

AAX_VFeatureInfo::~AAX_VFeatureInfo() = default;

AAX_Result AAX_VFeatureInfo::SupportLevel (AAX_ESupportLevel& level) const
{
    return featureInfo ? featureInfo->SupportLevel (&level) : AAX_Result (AAX_ERROR_NULL_OBJECT);
}

const AAX_IPropertyMap* AAX_VFeatureInfo::AcquireProperties() const
{
    if (! featureInfo)
        return nullptr;

    IACFUnknown* properties = nullptr;

    if (featureInfo->AcquireProperties (&properties) != AAX_SUCCESS || properties == nullptr)
        return nullptr;

    // The host's map is wrapped in a property-map wrapper, which the caller then owns.
    return AAX_VPropertyMap::Acquire (properties).release();
}
