#pragma once

#include "CACFUnknown.h"

/** A class factory around one creator function. */
class CACFClassFactory : public IACFClassFactory, public CACFUnknown
{
public:
    using Creator = ACFRESULT (*) (IACFUnknown* hostUnknown, IACFUnknown* outer, const acfIID& iid, void** ppOut);

    explicit CACFClassFactory (Creator creatorToUse) noexcept;
    ~CACFClassFactory() override;

    ACF_DECLARE_STANDARD_UNKNOWN()

    /** Checks, in this order: a creator exists (else ACF_E_UNEXPECTED); a host and an out pointer
        are given (else ACF_E_INVALIDARG); an outer object asks only for IID_IACFUnknown (else
        ACF_CLASS_E_NOAGGREGATION). Then returns what the creator returns.
    */
    ACFRESULT CreateInstance (IACFUnknown* hostUnknown, IACFUnknown* outer, const acfIID& iid, void** ppOut) override;

    ACFRESULT InternalQueryInterface (const acfIID& iid, void** ppOut) override;

private:
    Creator creator;
};
