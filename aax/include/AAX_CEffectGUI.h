#pragma once

#include "AAX_IEffectGUI.h"
#include "AAX_IEffectParameters.h"
#include "ACFPtr.h"
#include "CACFUnknown.h"

#include <memory>

class AAX_IController;
class AAX_ITransport;
class AAX_IViewContainer;
class AAX_VController;
class AAX_VTransport;
class AAX_VViewContainer;

/** The view of one effect instance: the base of the plug-in's own view class.

    It reaches the instance's data model through the host, keeps the host's view container while
    the view is attached, and asks the derived class to make and attach its view. No exception
    leaves a host call.
*/
class AAX_CEffectGUI : public AAX_IEffectGUI, public CACFUnknown
{
public:
    AAX_CEffectGUI();
    ~AAX_CEffectGUI() override;

    ACF_DECLARE_STANDARD_UNKNOWN()

    ACFRESULT InternalQueryInterface (const acfIID& iid, void** ppOut) override;

    /** Makes the controller and transport wrappers, finds the instance's data model and calls
        CreateViewContents; AAX_ERROR_NOT_INITIALIZED without a controller.
    */
    AAX_Result Initialize (IACFUnknown* controller) override;
    AAX_Result Uninitialize() override;
    AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) override;
    /** With a container, attaches the view and reports every parameter to ParameterUpdated;
        with null, detaches it.
    */
    AAX_Result SetViewContainer (IACFUnknown* viewContainer) override;
    AAX_Result GetViewSize (AAX_Point* viewSize) const override;
    AAX_Result Draw (AAX_Rect* drawRect) override;
    AAX_Result TimerWakeup() override;
    AAX_Result ParameterUpdated (AAX_CParamID parameterID) override;
    AAX_Result GetCustomLabel (AAX_EPlugInStrings selector, AAX_IString* label) const override;
    AAX_Result SetControlHighlightInfo (AAX_CParamID parameterID, AAX_CBoolean isHighlighted, AAX_EHighlightColor colour) override;
    AAX_Result HostViewChanged (AAX_CTypeID change, const void* data, uint32_t size) override;

    AAX_IViewContainer* GetViewContainer();
    const AAX_IViewContainer* GetViewContainer() const;
    AAX_IEffectParameters* GetEffectParameters() { return mEffectParameters.get(); }
    const AAX_IEffectParameters* GetEffectParameters() const { return mEffectParameters.get(); }
    /** The native parent view and its AAX_EViewContainer_Type; null and 0 without a container. */
    void* GetViewContainerPtr();
    int32_t GetViewContainerType();

protected:
    /** Builds the view's contents. */
    virtual void CreateViewContents() = 0;
    /** Attaches the view to the container that GetViewContainerPtr gives. */
    virtual void CreateViewContainer() = 0;
    /** Detaches the view from its container. */
    virtual void DeleteViewContainer() = 0;
    /** Reports every parameter of the data model to ParameterUpdated. */
    virtual void UpdateAllParameters();

    AAX_IController* GetController();
    AAX_ITransport* Transport();

private:
    std::unique_ptr<AAX_VController> mController;
    ACFPtr<AAX_IEffectParameters> mEffectParameters;
    std::unique_ptr<AAX_VViewContainer> mViewContainer;
    std::unique_ptr<AAX_VTransport> mTransport;
};
