#pragma once

#include "IACFUnknown.h"

#include <atomic>
#include <initializer_list>

/** The reference-counted base of every component the host creates.

    A component derives first from its host-facing interface, so that a pointer to the object is
    the interface pointer the host holds, and then from this class, and puts
    ACF_DECLARE_STANDARD_UNKNOWN() in its body to route the interface's three IACFUnknown
    operations here. The object starts with no reference; the host's first AddRef or
    QueryInterface gives it one and its last Release deletes it. Every object alive is counted,
    so that the module can tell the host when it may be unloaded.
*/
class CACFUnknown
{
public:
    CACFUnknown() noexcept;
    virtual ~CACFUnknown();

    CACFUnknown (const CACFUnknown&) = delete;
    CACFUnknown& operator= (const CACFUnknown&) = delete;

    /** The objects built on this class that are alive in the module. */
    static int32_t GetActiveObjectCount() noexcept;

    /** The unknown that the host-facing interface forwards to: the object's own, as no object is
        ever made aggregated.
    */
    IACFUnknown* GetOuterIUnknown() const noexcept { return outerUnknown; }

    /** A hook for work after construction; answers ACF_OK. */
    virtual ACFRESULT FinalConstruct();
    /** Called by the last Release, before DeleteThis. */
    virtual void FinalRelease();
    /** Deletes the object through its virtual destructor. */
    virtual void DeleteThis();

    /** Answers IID_IACFUnknown with the object's own unknown; a derived class answers its
        interfaces first and passes every other identifier here.
    */
    virtual ACFRESULT InternalQueryInterface (const acfIID& iid, void** ppOut);
    virtual uint32_t InternalAddRef();
    virtual uint32_t InternalRelease();

protected:
    /** The query of a component: its own identifiers give the object's start, which is the
        interface the host holds, with one reference; any other goes to this class's query.
    */
    template <typename HostFacingInterface>
    ACFRESULT QueryComponentInterface (HostFacingInterface* object, const acfIID& iid, std::initializer_list<acfIID> answered, void** ppOut)
    {
        if (ppOut == nullptr)
            return ACF_E_INVALIDARG;

        for (const auto& candidate : answered)
        {
            if (candidate == iid)
            {
                *ppOut = object;
                object->AddRef();
                return ACF_OK;
            }
        }

        return CACFUnknown::InternalQueryInterface (iid, ppOut);
    }

private:
    /** The object's own, non-delegating unknown. */
    class PrivateUnknown final : public IACFUnknown
    {
    public:
        explicit PrivateUnknown (CACFUnknown& o) noexcept : owner (o) {}

        ACFRESULT QueryInterface (const acfIID& iid, void** ppOut) override { return owner.InternalQueryInterface (iid, ppOut); }
        uint32_t AddRef() override { return owner.InternalAddRef(); }
        uint32_t Release() override { return owner.InternalRelease(); }

    private:
        CACFUnknown& owner;
    };

    std::atomic<int32_t> referenceCount { 0 };
    IACFUnknown* outerUnknown;
    PrivateUnknown privateUnknown { *this };
};

/** The three IACFUnknown operations of a component's host-facing interface, each forwarded to
    the object's outer unknown.
*/
#define ACF_DECLARE_STANDARD_UNKNOWN()                                                                                                     \
    ACFRESULT QueryInterface (const acfIID& iid, void** ppOut) override { return GetOuterIUnknown()->QueryInterface (iid, ppOut); }        \
    uint32_t AddRef() override { return GetOuterIUnknown()->AddRef(); }                                                                    \
    uint32_t Release() override { return GetOuterIUnknown()->Release(); }
