#pragma once

#include <IACFUnknown.h>

#include <atomic>
#include <utility>
#include <vector>

/** The references and interface answers of one of the host's objects.

    The host owns its objects and keeps them until it is done; the count only shows what the
    plug-in still holds, so that every reference it took can be seen to come back.
*/
class HostUnknown
{
public:
    void answer (const acfIID& iid, void* anInterface) { answers.emplace_back (iid, anInterface); }

    ACFRESULT query (const acfIID& iid, void** out)
    {
        if (out == nullptr)
            return ACF_E_INVALIDARG;

        *out = nullptr;

        for (const auto& [answeredIID, anInterface] : answers)
        {
            if (answeredIID == iid)
            {
                *out = anInterface;
                ++references;
                return ACF_OK;
            }
        }

        return ACF_E_NOINTERFACE;
    }

    uint32_t addRef() { return uint32_t (++references); }
    uint32_t release() { return uint32_t (--references); }

    std::atomic<int> references { 0 };

private:
    std::vector<std::pair<acfIID, void*>> answers;
};

#define ZEL_HOST_UNKNOWN_MEMBERS                                                                                                           \
    ACFRESULT QueryInterface (const acfIID& iid, void** out) override { return unknown.query (iid, out); }                                 \
    uint32_t AddRef() override { return unknown.addRef(); }                                                                                \
    uint32_t Release() override { return unknown.release(); }                                                                              \
    HostUnknown unknown;
