/*
 * Wraps the host-services interfaces in one object. The constructor asks the host's component
 * factory for levels one, two and three of one class ID. Each method forwards to the level that
 * defines it. When that pointer is empty, assertions and tracing return the null-object code and
 * stack traces return the unimplemented code.
 */
#include "AAX_VHostServices.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

AAX_VHostServices::AAX_VHostServices (IACFUnknown* hostUnknown)
{
    const auto factory = ACFPtr<IACFComponentFactory>::queryRequired (hostUnknown, IID_IACFComponentFactory);

    // Without a factory, all three pointers stay empty, so every call returns its error code.
    if (! factory)
        return;

    v1 = ACFPtr<AAX_IACFHostServices>::create (factory.get(), CLSID_AAXHostServices, IID_IAAXHostServicesV1);
    v2 = ACFPtr<AAX_IACFHostServices_V2>::create (factory.get(), CLSID_AAXHostServices, IID_IAAXHostServicesV2);
    v3 = ACFPtr<AAX_IACFHostServices_V3>::create (factory.get(), CLSID_AAXHostServices, IID_IAAXHostServicesV3);
}

AAX_VHostServices::~AAX_VHostServices() = default;

AAX_Result AAX_VHostServices::HandleAssertFailure (const char* file, int32_t line, const char* condition, int32_t flags) const
{
    return v3 ? v3->HandleAssertFailure (file, line, condition, flags) : AAX_Result (AAX_ERROR_NULL_OBJECT);
}

AAX_Result AAX_VHostServices::Trace (int32_t priority, const char* message) const
{
    return v1 ? v1->Trace (priority, message) : AAX_Result (AAX_ERROR_NULL_OBJECT);
}

AAX_Result AAX_VHostServices::StackTrace (int32_t tracePriority, int32_t stackTracePriority, const char* message) const
{
    return v2 ? v2->StackTrace (tracePriority, stackTracePriority, message) : AAX_Result (AAX_ERROR_UNIMPLEMENTED);
}
