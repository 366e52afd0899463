#pragma once

#include "acfResult.h"
#include "acfUID.h"

/** The base interface of every object that crosses between the host and the plug-in.

    QueryInterface answers ACF_OK and a pointer that carries one reference, or a failure and no
    pointer; AddRef and Release return the new reference count. Whoever takes a reference gives it
    back with Release. The destructor is protected: objects are destroyed by their last Release,
    never through this interface.
*/
class IACFUnknown
{
public:
    virtual ACFRESULT QueryInterface (const acfIID& iid, void** ppOut) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    IACFUnknown() = default;
    IACFUnknown (const IACFUnknown&) = default;
    IACFUnknown& operator= (const IACFUnknown&) = default;
    ~IACFUnknown() = default;
};

/** The host's object factory: creates a host-side object of a class and answers one of its interfaces. */
class IACFComponentFactory : public IACFUnknown
{
public:
    /** Slot 3. outer must be null (no aggregation); *ppOut receives one reference on success. */
    virtual ACFRESULT CreateComponent (const acfCLSID& clsid, IACFUnknown* outer, const acfIID& iid, void** ppOut) = 0;

protected:
    ~IACFComponentFactory() = default;
};

/** Makes the objects of one class; the module's entry points hand these out on request. */
class IACFClassFactory : public IACFUnknown
{
public:
    /** Slot 3. outer is the aggregating object, or null; *ppOut receives one reference on success. */
    virtual ACFRESULT CreateInstance (IACFUnknown* hostUnknown, IACFUnknown* outer, const acfIID& iid, void** ppOut) = 0;

protected:
    ~IACFClassFactory() = default;
};

/** The host's record of a registered plug-in, handed back from registration. */
class IACFPluginDefinition : public IACFUnknown
{
protected:
    ~IACFPluginDefinition() = default;
};

/** The host's record of a separately registered component. */
class IACFComponentDefinition : public IACFUnknown
{
protected:
    ~IACFComponentDefinition() = default;
};
