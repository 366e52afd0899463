#pragma once

#include "IACFUnknown.h"

#include <utility>

/** Owns one reference to a host interface and gives it back when it is reset or destroyed.

    The wrappers keep one of these per interface version; declaring them oldest version first
    makes the implicit destruction release the newest version first.
*/
template <typename Interface>
class ACFPtr
{
public:
    ACFPtr() noexcept = default;
    ~ACFPtr() { reset(); }

    ACFPtr (ACFPtr&& other) noexcept : object (std::exchange (other.object, nullptr)) {}

    ACFPtr& operator= (ACFPtr&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            object = std::exchange (other.object, nullptr);
        }

        return *this;
    }

    ACFPtr (const ACFPtr&) = delete;
    ACFPtr& operator= (const ACFPtr&) = delete;

    /** Asks the object for an interface. A refusal, or a success that yields nothing, gives an
        empty pointer: a host that lacks a version is no error.
    */
    static ACFPtr query (IACFUnknown* unknown, const acfIID& iid) noexcept
    {
        ACFPtr result;

        if (unknown != nullptr)
        {
            void* out = nullptr;

            if (unknown->QueryInterface (iid, &out) == ACF_OK)
                result.object = static_cast<Interface*> (out);
        }

        return result;
    }

    /** As query, for an interface the host must hand out whenever it says it has one: a success
        that yields nothing throws the 32-bit integer ACF_E_POINTER.
    */
    static ACFPtr queryRequired (IACFUnknown* unknown, const acfIID& iid)
    {
        ACFPtr result;

        if (unknown != nullptr)
        {
            void* out = nullptr;

            if (unknown->QueryInterface (iid, &out) == ACF_OK)
            {
                if (out == nullptr)
                    throw ACF_E_POINTER;

                result.object = static_cast<Interface*> (out);
            }
        }

        return result;
    }

    /** Creates a host object through the host's factory and answers one of its interfaces. A
        failed creation gives back whatever it may have handed out and gives an empty pointer.
    */
    static ACFPtr create (IACFComponentFactory* factory, const acfCLSID& clsid, const acfIID& iid) noexcept
    {
        ACFPtr result;

        if (factory != nullptr)
        {
            void* out = nullptr;

            if (factory->CreateComponent (clsid, nullptr, iid, &out) == ACF_OK)
                result.object = static_cast<Interface*> (out);
            else if (out != nullptr)
                static_cast<Interface*> (out)->Release();
        }

        return result;
    }

    /** Takes over a pointer that already carries a reference for us. */
    static ACFPtr adopt (Interface* counted) noexcept
    {
        ACFPtr result;
        result.object = counted;
        return result;
    }

    /** Takes a new reference of its own to a pointer that someone else holds. */
    static ACFPtr retain (Interface* shared) noexcept
    {
        if (shared != nullptr)
            shared->AddRef();

        return adopt (shared);
    }

    Interface* get() const noexcept { return object; }
    Interface* operator->() const noexcept { return object; }
    Interface& operator*() const noexcept { return *object; }
    explicit operator bool() const noexcept { return object != nullptr; }

    void reset() noexcept
    {
        if (auto* old = std::exchange (object, nullptr))
            old->Release();
    }

    /** Clears the pointer without giving its reference back. */
    Interface* detach() noexcept { return std::exchange (object, nullptr); }

private:
    Interface* object = nullptr;
};
