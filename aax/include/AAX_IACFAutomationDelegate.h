/*
 * Declares an abstract interface over IACFUnknown whose pure virtual methods each name a parameter
 * by identifier and return an AAX_Result.
 */
#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

/** The host's automation of one effect instance: parameter registration, touch and value posts. */
class AAX_IACFAutomationDelegate : public IACFUnknown
{
public:
    virtual AAX_Result RegisterParameter (AAX_CParamID parameterID) = 0;                           // 3
    virtual AAX_Result UnregisterParameter (AAX_CParamID parameterID) = 0;                         // 4
    virtual AAX_Result PostSetValueRequest (AAX_CParamID parameterID, double normalizedValue) = 0; // 5
    virtual AAX_Result PostCurrentValue (AAX_CParamID parameterID, double normalizedValue) = 0;    // 6
    virtual AAX_Result PostTouchRequest (AAX_CParamID parameterID) = 0;                            // 7
    virtual AAX_Result PostReleaseRequest (AAX_CParamID parameterID) = 0;                          // 8
    // The touch state is returned through the touched pointer, not as the result.
    virtual AAX_Result GetTouchState (AAX_CParamID parameterID, AAX_CBoolean* touched) = 0;        // 9

protected:
    // Protected and non-virtual, so code outside derived classes cannot delete an object through
    // this interface.
    ~AAX_IACFAutomationDelegate() = default;
};
