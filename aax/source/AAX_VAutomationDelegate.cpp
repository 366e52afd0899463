/*
 * Wraps the host's automation delegate for a plug-in. The constructor queries two independent host
 * interfaces: the v1 automation delegate and the V2 controller. Each automation call is forwarded
 * to v1, or returns a null-object error when the host did not expose it. A parameter name change
 * is sent instead as a controller V2 notification, carrying the identifier bytes.
 */
#include "AAX_VAutomationDelegate.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

namespace
{
// Returned by each forwarding method when the v1 interface is null.
constexpr AAX_Result nullObject = AAX_ERROR_NULL_OBJECT;

/** Identifiers live in fixed fields of this many bytes, NUL included. */
constexpr uint32_t maxIdentifierBytes = 32;
} // namespace

// Either query may leave its member null without affecting the other, so each method tests only
// the member it calls.
AAX_VAutomationDelegate::AAX_VAutomationDelegate (IACFUnknown* hostUnknown) :
    v1 (ACFPtr<AAX_IACFAutomationDelegate>::query (hostUnknown, IID_IAAXAutomationDelegateV1)),
    controllerV2 (ACFPtr<AAX_IACFController_V2>::query (hostUnknown, IID_IAAXControllerV2))
{
}

AAX_VAutomationDelegate::~AAX_VAutomationDelegate() = default;

AAX_Result AAX_VAutomationDelegate::RegisterParameter (AAX_CParamID parameterID)
{
    return v1 ? v1->RegisterParameter (parameterID) : nullObject;
}

AAX_Result AAX_VAutomationDelegate::UnregisterParameter (AAX_CParamID parameterID)
{
    return v1 ? v1->UnregisterParameter (parameterID) : nullObject;
}

AAX_Result AAX_VAutomationDelegate::PostSetValueRequest (AAX_CParamID parameterID, double normalizedValue) const
{
    return v1 ? v1->PostSetValueRequest (parameterID, normalizedValue) : nullObject;
}

AAX_Result AAX_VAutomationDelegate::PostCurrentValue (AAX_CParamID parameterID, double normalizedValue) const
{
    return v1 ? v1->PostCurrentValue (parameterID, normalizedValue) : nullObject;
}

AAX_Result AAX_VAutomationDelegate::PostTouchRequest (AAX_CParamID parameterID)
{
    return v1 ? v1->PostTouchRequest (parameterID) : nullObject;
}

AAX_Result AAX_VAutomationDelegate::PostReleaseRequest (AAX_CParamID parameterID)
{
    return v1 ? v1->PostReleaseRequest (parameterID) : nullObject;
}

AAX_Result AAX_VAutomationDelegate::GetTouchState (AAX_CParamID parameterID, AAX_CBoolean* touched)
{
    return v1 ? v1->GetTouchState (parameterID, touched) : nullObject;
}

AAX_Result AAX_VAutomationDelegate::ParameterNameChanged (AAX_CParamID parameterID)
{
    if (! controllerV2)
        return AAX_ERROR_UNIMPLEMENTED;

    if (parameterID == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // Byte by byte, so that a short identifier is never read past its NUL.
    uint32_t length = 0;

    // The loop stops at the first NUL or at the field size. For example, "Gain" stops at length 4,
    // and 32 non-NUL bytes stop at 32.
    while (length < maxIdentifierBytes && parameterID[length] != '\0')
        ++length;

    // Rejects an empty identifier and one that has no NUL within the 32-byte field.
    if (length == 0 || length == maxIdentifierBytes)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // The payload size counts the terminating NUL, so "Gain" is sent as 5 bytes.
    return controllerV2->SendNotification (AAX_eNotificationEvent_ParameterNameChanged, parameterID, length + 1);
}
