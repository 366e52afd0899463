/*
 * Creates component instances by handing each request to a stored creator function after checking
 * its arguments. It answers interface queries only for the class-factory interface.
 */
#include "CACFClassFactory.h"

#include "AAX_UIDs.h"

CACFClassFactory::CACFClassFactory (Creator creatorToUse) noexcept : creator (creatorToUse) {}

CACFClassFactory::~CACFClassFactory() { creator = nullptr; }

ACFRESULT CACFClassFactory::CreateInstance (IACFUnknown* hostUnknown, IACFUnknown* outer, const acfIID& iid, void** ppOut)
{
    if (creator == nullptr)
        return ACF_E_UNEXPECTED;

    if (hostUnknown == nullptr || ppOut == nullptr)
        return ACF_E_INVALIDARG;

    *ppOut = nullptr;

    // Aggregation is allowed only when the outer object asks for the base unknown interface.
    if (outer != nullptr && iid != IID_IACFUnknown)
        return ACF_CLASS_E_NOAGGREGATION;

    return creator (hostUnknown, outer, iid, ppOut);
}

ACFRESULT CACFClassFactory::InternalQueryInterface (const acfIID& iid, void** ppOut)
{
    return QueryComponentInterface<IACFClassFactory> (this, iid, { IID_IACFClassFactory }, ppOut);
}
