/*
 * Base reference-counted object. It counts its references atomically, and when the last one goes
 * it runs FinalRelease and then DeleteThis. It also keeps a process-wide count of live instances.
 */
#include "CACFUnknown.h"

#include "AAX_UIDs.h"

namespace
{
std::atomic<int32_t> activeObjects { 0 };
} // namespace

// outerUnknown starts at privateUnknown, so an object with no outer object uses its own unknown.
CACFUnknown::CACFUnknown() noexcept : outerUnknown (&privateUnknown) { activeObjects.fetch_add (1); }

CACFUnknown::~CACFUnknown() { activeObjects.fetch_sub (1); }

int32_t CACFUnknown::GetActiveObjectCount() noexcept { return activeObjects.load(); }

ACFRESULT CACFUnknown::FinalConstruct() { return ACF_OK; }

void CACFUnknown::FinalRelease() {}

void CACFUnknown::DeleteThis() { delete this; }

ACFRESULT CACFUnknown::InternalQueryInterface (const acfIID& iid, void** ppOut)
{
    if (ppOut == nullptr)
        return ACF_E_INVALIDARG;

    *ppOut = nullptr;

    if (iid != IID_IACFUnknown)
        return ACF_E_NOINTERFACE;

    *ppOut = &privateUnknown;
    privateUnknown.AddRef();
    return ACF_OK;
}

uint32_t CACFUnknown::InternalAddRef() { return static_cast<uint32_t> (referenceCount.fetch_add (1) + 1); }

uint32_t CACFUnknown::InternalRelease()
{
    const auto before = referenceCount.fetch_sub (1);

    if (before == 1)
    {
        FinalRelease();
        DeleteThis();
    }

    // Uses the local before value, not the member, since the object may already be deleted; for
    // example, before 1 deletes the object and returns 0.
    return static_cast<uint32_t> (before - 1);
}
