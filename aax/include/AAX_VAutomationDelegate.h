#pragma once

#include "AAX_IACFAutomationDelegate.h"
#include "AAX_IACFController.h"
#include "AAX_IAutomationDelegate.h"
#include "ACFPtr.h"

/** The host automation of one effect instance, plus the controller's version 2 from the same
    host object for name-change notifications. Absent: AAX_ERROR_NULL_OBJECT for the automation
    operations, AAX_ERROR_UNIMPLEMENTED for the notification.
*/
class AAX_VAutomationDelegate : public AAX_IAutomationDelegate
{
public:
    explicit AAX_VAutomationDelegate (IACFUnknown* hostUnknown);
    ~AAX_VAutomationDelegate() override;

    AAX_Result RegisterParameter (AAX_CParamID parameterID) override;
    AAX_Result UnregisterParameter (AAX_CParamID parameterID) override;
    AAX_Result PostSetValueRequest (AAX_CParamID parameterID, double normalizedValue) const override;
    AAX_Result PostCurrentValue (AAX_CParamID parameterID, double normalizedValue) const override;
    AAX_Result PostTouchRequest (AAX_CParamID parameterID) override;
    AAX_Result PostReleaseRequest (AAX_CParamID parameterID) override;
    AAX_Result GetTouchState (AAX_CParamID parameterID, AAX_CBoolean* touched) override;
    /** Sends the 'AXpn' notification with the identifier and its NUL. An identifier that is null,
        empty or without a NUL in its first 32 bytes gives AAX_ERROR_INVALID_PARAMETER_ID and
        sends nothing.
    */
    AAX_Result ParameterNameChanged (AAX_CParamID parameterID) override;

    AAX_VAutomationDelegate (const AAX_VAutomationDelegate&) = delete;
    AAX_VAutomationDelegate& operator= (const AAX_VAutomationDelegate&) = delete;

private:
    ACFPtr<AAX_IACFAutomationDelegate> v1;
    ACFPtr<AAX_IACFController_V2> controllerV2;
};
