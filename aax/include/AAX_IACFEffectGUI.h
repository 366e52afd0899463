#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

class AAX_IString;

/** The view of one effect instance as the host reaches it. Version 2 extends version 1; slots
    count the three IACFUnknown slots first.
*/
class AAX_IACFEffectGUI : public IACFUnknown
{
public:
    virtual AAX_Result Initialize (IACFUnknown* controller) = 0;                                     // 3
    virtual AAX_Result Uninitialize() = 0;                                                           // 4
    virtual AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) = 0; // 5
    /** Slot 6: attaches the view to the host's view container, or detaches it with null. */
    virtual AAX_Result SetViewContainer (IACFUnknown* viewContainer) = 0;
    virtual AAX_Result GetViewSize (AAX_Point* viewSize) const = 0;                                                                    // 7
    virtual AAX_Result Draw (AAX_Rect* drawRect) = 0;                                                                                  // 8
    virtual AAX_Result TimerWakeup() = 0;                                                                                              // 9
    virtual AAX_Result ParameterUpdated (AAX_CParamID parameterID) = 0;                                                                // 10
    virtual AAX_Result GetCustomLabel (AAX_EPlugInStrings selector, AAX_IString* label) const = 0;                                     // 11
    virtual AAX_Result SetControlHighlightInfo (AAX_CParamID parameterID, AAX_CBoolean isHighlighted, AAX_EHighlightColor colour) = 0; // 12

protected:
    ~AAX_IACFEffectGUI() = default;
};

class AAX_IACFEffectGUI_V2 : public AAX_IACFEffectGUI
{
public:
    /** Slot 13: the host's view changed state (shown, hidden, resized) as a four-character code. */
    virtual AAX_Result HostViewChanged (AAX_CTypeID change, const void* data, uint32_t size) = 0;

protected:
    ~AAX_IACFEffectGUI_V2() = default;
};
