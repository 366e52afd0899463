#pragma once

#include "AAX_UIDs.h"

class AAX_IFeatureInfo;

/** What the host tells a plug-in about itself while the plug-in describes its effects. */
class AAX_IDescriptionHost
{
public:
    virtual ~AAX_IDescriptionHost() = default;

    /** The feature's information in a new object that the caller deletes, or null. */
    virtual const AAX_IFeatureInfo* AcquireFeatureProperties (const AAX_Feature_UID& feature) const = 0;
};
