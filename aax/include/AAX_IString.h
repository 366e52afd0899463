#pragma once

#include <cstdint>

/** Text exchanged with the host: the host hands one over to be filled, or reads one the plug-in made.

    Text is bytes; no encoding is interpreted. Implementations never let an exception out of
    these operations, because the host calls them.
*/
class AAX_IString
{
public:
    virtual ~AAX_IString() = default;

    /** The number of bytes. */
    virtual uint32_t Length() const = 0;
    /** The largest length the string accepts. */
    virtual uint32_t MaxLength() const = 0;
    /** The NUL-terminated bytes, valid until the next change. */
    virtual const char* Get() const = 0;
    /** Replaces the content with the bytes up to the first NUL; null gives the empty string. */
    virtual void Set (const char* text) = 0;
    virtual AAX_IString& operator= (const char* text) = 0;
    virtual AAX_IString& operator= (const AAX_IString& other) = 0;

protected:
    AAX_IString() = default;
    AAX_IString (const AAX_IString&) = default;
};
