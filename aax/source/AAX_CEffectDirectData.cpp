/*
 * Host-created component that holds a controller wrapper and the effect-parameters interface
 * between Initialize and Uninitialize. It forwards two host calls to hooks that a derived class
 * overrides. Initialize builds the wrapper, queries the parameters and then runs
 * Initialize_PrivateDataAccess. TimerWakeup hands each call's data-access object to
 * TimerWakeup_PrivateDataAccess.
 */
#include "AAX_CEffectDirectData.h"

#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_UIDs.h"
#include "AAX_VController.h"
#include "AAX_VPrivateDataAccess.h"

AAX_CEffectDirectData::AAX_CEffectDirectData() = default;

AAX_CEffectDirectData::~AAX_CEffectDirectData() = default;

ACFRESULT AAX_CEffectDirectData::InternalQueryInterface (const acfIID& iid, void** ppOut)
{
    // Both interface versions answer with this same object and one reference.
    return QueryComponentInterface<AAX_IEffectDirectData> (this, iid, { IID_IAAXEffectDirectDataV1, IID_IAAXEffectDirectDataV2 }, ppOut);
}

AAX_Result AAX_CEffectDirectData::Initialize (IACFUnknown* controller)
{
    // A null controller fails before anything is built.
    if (controller == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    return AAX::CatchAll (
        [&]
        {
            mController = std::make_unique<AAX_VController> (controller);
            // Empty when the controller lacks the interface.
            mEffectParameters = ACFPtr<AAX_IEffectParameters>::query (controller, IID_IAAXEffectParametersV1);
            // The hook's result becomes Initialize's result.
            return Initialize_PrivateDataAccess();
        });
}

AAX_Result AAX_CEffectDirectData::Uninitialize()
{
    // The parameters reference is released before the controller wrapper.
    mEffectParameters.reset();
    mController.reset();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectDirectData::TimerWakeup (IACFUnknown* dataAccess)
{
    return AAX::CatchAll (
        [&]
        {
            // The wrapper lives only for this call, so the hook must not keep the pointer past its
            // return.
            AAX_VPrivateDataAccess ports (dataAccess);
            return TimerWakeup_PrivateDataAccess (&ports);
        });
}

AAX_Result AAX_CEffectDirectData::NotificationReceived (AAX_CTypeID, const void*, uint32_t) { return AAX_SUCCESS; }

AAX_Result AAX_CEffectDirectData::Initialize_PrivateDataAccess() { return AAX_SUCCESS; }

AAX_Result AAX_CEffectDirectData::TimerWakeup_PrivateDataAccess (AAX_IPrivateDataAccess*) { return AAX_SUCCESS; }
