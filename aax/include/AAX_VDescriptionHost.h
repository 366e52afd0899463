#pragma once

#include "AAX_IACFDescriptionHost.h"
#include "AAX_IDescriptionHost.h"
#include "ACFPtr.h"

/** The host's description services and its definition, as far as the host offers them. */
class AAX_VDescriptionHost : public AAX_IDescriptionHost
{
public:
    explicit AAX_VDescriptionHost (IACFUnknown* hostUnknown);
    ~AAX_VDescriptionHost() override;

    /** A new AAX_VFeatureInfo that the caller deletes, or null when the host offers no
        description services or nothing for the feature.
    */
    const AAX_IFeatureInfo* AcquireFeatureProperties (const AAX_Feature_UID& feature) const override;

    bool Supported() const noexcept { return static_cast<bool> (descriptionHost); }
    IACFDefinition* HostDefinition() const noexcept { return hostDefinition.get(); }

    AAX_VDescriptionHost (const AAX_VDescriptionHost&) = delete;
    AAX_VDescriptionHost& operator= (const AAX_VDescriptionHost&) = delete;

private:
    ACFPtr<AAX_IACFDescriptionHost> descriptionHost;
    ACFPtr<IACFDefinition> hostDefinition;
};
