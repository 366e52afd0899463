#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

/** A component that reads and writes the algorithm's data ports directly, on the host's timer.
    Version 2 extends version 1; slots count the three IACFUnknown slots first.
*/
class AAX_IACFEffectDirectData : public IACFUnknown
{
public:
    virtual AAX_Result Initialize (IACFUnknown* controller) = 0; // 3
    virtual AAX_Result Uninitialize() = 0;                       // 4
    /** Slot 5: dataAccess reaches the ports for this wake-up only. */
    virtual AAX_Result TimerWakeup (IACFUnknown* dataAccess) = 0;

protected:
    ~AAX_IACFEffectDirectData() = default;
};

class AAX_IACFEffectDirectData_V2 : public AAX_IACFEffectDirectData
{
public:
    virtual AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) = 0; // 6

protected:
    ~AAX_IACFEffectDirectData_V2() = default;
};

/** The plug-in's direct-data component: the newest host-facing interface. */
class AAX_IEffectDirectData : public AAX_IACFEffectDirectData_V2
{
protected:
    ~AAX_IEffectDirectData() = default;
};
