#pragma once

#include "AAX_IACFHostServices.h"
#include "ACFPtr.h"

/** The host's service object in whichever versions the host offers.

    Made from the host unknown at start-up: the services are created through the host's component
    factory. A version the host refuses stays absent and its operation answers a fixed code.
*/
class AAX_VHostServices
{
public:
    /** Throws the 32-bit integer ACF_E_POINTER when the host says it has a factory and hands out
        none; the module's start-up catches it.
    */
    explicit AAX_VHostServices (IACFUnknown* hostUnknown);
    virtual ~AAX_VHostServices();

    /** Version 3; AAX_ERROR_NULL_OBJECT without it. */
    virtual AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* condition, int32_t flags) const;
    /** Version 1; AAX_ERROR_NULL_OBJECT without it. */
    virtual AAX_Result Trace (int32_t priority, const char* message) const;
    /** Version 2; AAX_ERROR_UNIMPLEMENTED without it. */
    virtual AAX_Result StackTrace (int32_t tracePriority, int32_t stackTracePriority, const char* message) const;

    AAX_VHostServices (const AAX_VHostServices&) = delete;
    AAX_VHostServices& operator= (const AAX_VHostServices&) = delete;

private:
    // Oldest first, so that they are released newest first.
    ACFPtr<AAX_IACFHostServices> v1;
    ACFPtr<AAX_IACFHostServices_V2> v2;
    ACFPtr<AAX_IACFHostServices_V3> v3;
};
