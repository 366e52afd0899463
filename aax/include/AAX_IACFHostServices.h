#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

/* The host's service object, created through the host's component factory with
   CLSID_AAXHostServices. Each version extends the one before; slots count the three
   IACFUnknown slots first.
*/

class AAX_IACFHostServices : public IACFUnknown
{
public:
    /** Slot 3: sends one finished message at a priority of AAX_ETracePriorityHost. */
    virtual AAX_Result Trace (int32_t priority, const char* message) = 0;

protected:
    ~AAX_IACFHostServices() = default;
};

class AAX_IACFHostServices_V2 : public AAX_IACFHostServices
{
public:
    /** Slot 4: sends a message with the caller's stack trace. */
    virtual AAX_Result StackTrace (int32_t tracePriority, int32_t stackTracePriority, const char* message) = 0;

protected:
    ~AAX_IACFHostServices_V2() = default;
};

class AAX_IACFHostServices_V3 : public AAX_IACFHostServices_V2
{
public:
    /** Slot 5: reports a failed internal check; flags from AAX_EAssertFlags. */
    virtual AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* condition, int32_t flags) = 0;

protected:
    ~AAX_IACFHostServices_V3() = default;
};
