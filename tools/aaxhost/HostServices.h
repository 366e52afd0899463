/*
 * Gives the module its host services. For the host-services class id, CreateComponent hands out
 * the V1, V2 or V3 services interface of this same object, taking one reference on the shared
 * unknown each time. The services add each trace and failed check to a list under one mutex. The
 * session reads services.unknown.references after start-up and again after shutdown, to see
 * whether the module gave every reference back.
 */
#pragma once

#include "HostUnknown.h"

#include <AAX_Errors.h>
#include <AAX_IACFHostServices.h>
#include <AAX_UIDs.h>

#include <mutex>
#include <string>
#include <vector>

/** The host unknown handed to the module at start-up: a component factory that makes the host
    services, which collect the module's traces and its failed internal checks.
*/
class HostServices final : public IACFComponentFactory, public AAX_IACFHostServices_V3
{
public:
    HostServices() { unknown.answer (IID_IACFComponentFactory, static_cast<IACFComponentFactory*> (this)); }

    IACFUnknown* hostUnknown() { return static_cast<IACFComponentFactory*> (this); }

    ZEL_HOST_UNKNOWN_MEMBERS

    ACFRESULT CreateComponent (const acfCLSID& clsid, IACFUnknown* outer, const acfIID& iid, void** out) override
    {
        *out = nullptr;

        /* Aggregation is refused: a call with an outer unknown gets no object. */
        if (clsid != CLSID_AAXHostServices || outer != nullptr)
            return ACF_E_NOINTERFACE;

        /* V1 and V2 are reached from the V3 pointer by upcasts, so all three answers point into
           this one object. */
        auto* services = static_cast<AAX_IACFHostServices_V3*> (this);

        if (iid == IID_IAAXHostServicesV1)
            *out = static_cast<AAX_IACFHostServices*> (services);
        else if (iid == IID_IAAXHostServicesV2)
            *out = static_cast<AAX_IACFHostServices_V2*> (services);
        else if (iid == IID_IAAXHostServicesV3)
            *out = services;
        else
            return ACF_E_NOINTERFACE;

        /* Only a successful answer counts a reference; the failure paths leave *out null and the
           count unchanged. */
        unknown.addRef();
        return ACF_OK;
    }

    /* The numeric level arguments are dropped; only the message text is kept. */
    AAX_Result Trace (int32_t, const char* message) override { return keep (traces, message); }
    AAX_Result StackTrace (int32_t, int32_t, const char* message) override { return keep (traces, message); }

    AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* condition, int32_t) override
    {
        return keep (failedChecks,
                     std::string (file != nullptr ? file : "?") + ":" + std::to_string (line) + ": " +
                         (condition != nullptr ? condition : "?"));
    }

    std::vector<std::string> traces, failedChecks;

private:
    AAX_Result keep (std::vector<std::string>& list, const std::string& text)
    {
        /* The module may trace from more than one thread at once, so every append is made under
           the one lock. */
        const std::lock_guard<std::mutex> lock (recordLock);
        list.push_back (text);
        return AAX_SUCCESS;
    }

    std::mutex recordLock;
};
