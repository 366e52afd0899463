/*
 * Base of a plug-in's editor component: between Initialize and Uninitialize it holds wrappers for
 * the host controller, the transport and the current view container, plus the effect-parameters
 * interface. Initialize builds these and then calls CreateViewContents. Each SetViewContainer with
 * a host container calls CreateViewContainer and then reports every parameter through
 * ParameterUpdated; a null container calls DeleteViewContainer instead. Most other host calls
 * succeed and do nothing.
 */
#include "AAX_CEffectGUI.h"

#include "AAX_CHostServices.h"
#include "AAX_CString.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_UIDs.h"
#include "AAX_VController.h"
#include "AAX_VTransport.h"
#include "AAX_VViewContainer.h"

AAX_CEffectGUI::AAX_CEffectGUI() = default;

AAX_CEffectGUI::~AAX_CEffectGUI() = default;

ACFRESULT AAX_CEffectGUI::InternalQueryInterface (const acfIID& iid, void** ppOut)
{
    // Both interface versions answer with this same object.
    return QueryComponentInterface<AAX_IEffectGUI> (this, iid, { IID_IAAXEffectGUIV1, IID_IAAXEffectGUIV2 }, ppOut);
}

AAX_Result AAX_CEffectGUI::Initialize (IACFUnknown* controller)
{
    return AAX::CatchAll (
        [&]
        {
            // The controller wrapper is made before the null check, so a null controller still
            // leaves one, with no transport, parameters or view contents.
            mController = std::make_unique<AAX_VController> (controller);

            if (controller == nullptr)
                return AAX_Result (AAX_ERROR_NOT_INITIALIZED);

            // Empty when the controller lacks the interface; UpdateAllParameters then does
            // nothing.
            mEffectParameters = ACFPtr<AAX_IEffectParameters>::query (controller, IID_IAAXEffectParametersV1);
            mTransport = std::make_unique<AAX_VTransport> (controller);
            // Runs once the transport and parameters are in place, before any view container
            // arrives.
            CreateViewContents();
            return AAX_Result (AAX_SUCCESS);
        });
}

AAX_Result AAX_CEffectGUI::Uninitialize()
{
    return AAX::CatchAll (
        [&]
        {
            // Detaching the view first lets DeleteViewContainer run while the controller and
            // parameters still exist.
            if (mViewContainer != nullptr)
                SetViewContainer (nullptr);

            mEffectParameters.reset();
            mController.reset();
            mTransport.reset();
            return AAX_Result (AAX_SUCCESS);
        });
}

AAX_Result AAX_CEffectGUI::NotificationReceived (AAX_CTypeID, const void*, uint32_t) { return AAX_SUCCESS; }

AAX_Result AAX_CEffectGUI::SetViewContainer (IACFUnknown* viewContainer)
{
    return AAX::CatchAll (
        [&]
        {
            if (viewContainer == nullptr)
            {
                // Called while mViewContainer still holds the old container, so the hook can still
                // reach it.
                DeleteViewContainer();
                mViewContainer.reset();
                return AAX_Result (AAX_SUCCESS);
            }

            // The old container goes once the new one is in place.
            auto replaced = std::exchange (mViewContainer, std::make_unique<AAX_VViewContainer> (viewContainer));
            // The old wrapper is destroyed before CreateViewContainer, so that hook sees only the
            // new container.
            replaced.reset();
            CreateViewContainer();
            // Every parameter is reported once the new view exists.
            UpdateAllParameters();
            return AAX_Result (AAX_SUCCESS);
        });
}

AAX_Result AAX_CEffectGUI::GetViewSize (AAX_Point*) const { return AAX_SUCCESS; }

AAX_Result AAX_CEffectGUI::Draw (AAX_Rect*) { return AAX_SUCCESS; }

AAX_Result AAX_CEffectGUI::TimerWakeup() { return AAX_SUCCESS; }

AAX_Result AAX_CEffectGUI::ParameterUpdated (AAX_CParamID) { return AAX_SUCCESS; }

// No custom labels by default: this returns an error rather than success.
AAX_Result AAX_CEffectGUI::GetCustomLabel (AAX_EPlugInStrings, AAX_IString*) const { return AAX_ERROR_NULL_OBJECT; }

AAX_Result AAX_CEffectGUI::SetControlHighlightInfo (AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor) { return AAX_SUCCESS; }

AAX_Result AAX_CEffectGUI::HostViewChanged (AAX_CTypeID, const void*, uint32_t) { return AAX_SUCCESS; }

//==============================================================================
AAX_IViewContainer* AAX_CEffectGUI::GetViewContainer() { return mViewContainer.get(); }

const AAX_IViewContainer* AAX_CEffectGUI::GetViewContainer() const { return mViewContainer.get(); }

// Null when no container is attached, and GetViewContainerType gives 0 in that case.
void* AAX_CEffectGUI::GetViewContainerPtr() { return mViewContainer != nullptr ? mViewContainer->GetPtr() : nullptr; }

int32_t AAX_CEffectGUI::GetViewContainerType() { return mViewContainer != nullptr ? mViewContainer->GetType() : 0; }

AAX_IController* AAX_CEffectGUI::GetController() { return mController.get(); }

AAX_ITransport* AAX_CEffectGUI::Transport() { return mTransport.get(); }

void AAX_CEffectGUI::UpdateAllParameters()
{
    if (! mEffectParameters)
        return;

    int32_t count = 0;

    // A failed count stops the update with a trace, and nothing is reported.
    if (mEffectParameters->GetNumberOfParameters (&count) != AAX_SUCCESS)
    {
        AAX_CHostServices::Trace (AAX_eTracePriorityHost_Critical,
                                  "AAX_CEffectGUI::UpdateAllParameters - error getting the number of parameters");
        return;
    }

    for (int32_t index = 0; index < count; ++index)
    {
        AAX_CString identifier;

        // An index whose identifier cannot be read is skipped, and the rest are still reported.
        if (mEffectParameters->GetParameterIDFromIndex (index, &identifier) == AAX_SUCCESS)
            ParameterUpdated (identifier.Get());
    }
}
