#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "AAX_UIDs.h"

class AAX_IPropertyMap;

/** What the host says about one of its features. */
class AAX_IFeatureInfo
{
public:
    virtual ~AAX_IFeatureInfo() = default;

    virtual AAX_Result SupportLevel (AAX_ESupportLevel& level) const = 0;
    /** The feature's properties in a new map that the caller deletes, or null. */
    virtual const AAX_IPropertyMap* AcquireProperties() const = 0;
    virtual const AAX_Feature_UID& ID() const = 0;
};
