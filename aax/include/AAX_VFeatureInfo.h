#pragma once

#include "AAX_IACFDescriptionHost.h"
#include "AAX_IFeatureInfo.h"
#include "ACFPtr.h"

/** What the host says about one of its features; AAX_ERROR_NULL_OBJECT without the host's
    feature-info interface.
*/
class AAX_VFeatureInfo : public AAX_IFeatureInfo
{
public:
    /** featureObject is the object the host lent for the feature. */
    AAX_VFeatureInfo (const AAX_Feature_UID& feature, IACFUnknown* featureObject);
    ~AAX_VFeatureInfo() override;

    AAX_Result SupportLevel (AAX_ESupportLevel& level) const override;
    const AAX_IPropertyMap* AcquireProperties() const override;
    const AAX_Feature_UID& ID() const override { return featureID; }

    AAX_VFeatureInfo (const AAX_VFeatureInfo&) = delete;
    AAX_VFeatureInfo& operator= (const AAX_VFeatureInfo&) = delete;

private:
    AAX_Feature_UID featureID;
    ACFPtr<AAX_IACFFeatureInfo> featureInfo;
};
