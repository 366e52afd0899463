#pragma once

#include "AAX_IACFEffectDirectData.h"
#include "AAX_IEffectParameters.h"
#include "ACFPtr.h"
#include "CACFUnknown.h"

#include <memory>

class AAX_IPrivateDataAccess;
class AAX_VController;

/** The base of a component that works on the algorithm's data ports directly. This plug-in makes
    none; it is part of the library for completeness.
*/
class AAX_CEffectDirectData : public AAX_IEffectDirectData, public CACFUnknown
{
public:
    AAX_CEffectDirectData();
    ~AAX_CEffectDirectData() override;

    ACF_DECLARE_STANDARD_UNKNOWN()

    ACFRESULT InternalQueryInterface (const acfIID& iid, void** ppOut) override;

    /** AAX_ERROR_NOT_INITIALIZED without a controller; else the initialisation hook's result. */
    AAX_Result Initialize (IACFUnknown* controller) override;
    AAX_Result Uninitialize() override;
    /** Lends the ports to the timer hook. */
    AAX_Result TimerWakeup (IACFUnknown* dataAccess) override;
    AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) override;

protected:
    virtual AAX_Result Initialize_PrivateDataAccess();
    virtual AAX_Result TimerWakeup_PrivateDataAccess (AAX_IPrivateDataAccess* dataAccess);

    AAX_IEffectParameters* GetEffectParameters() { return mEffectParameters.get(); }

private:
    std::unique_ptr<AAX_VController> mController;
    ACFPtr<AAX_IEffectParameters> mEffectParameters;
};
