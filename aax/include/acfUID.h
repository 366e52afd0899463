#pragma once

#include <cstdint>
#include <stdexcept>

/** The 16-byte identifier, in GUID layout, by which every host object and component is reached.

    The fields are kept in the machine's byte order; two identifiers are equal only when all
    16 bytes are.
*/
struct acfUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};

static_assert (sizeof (acfUID) == 16, "acfUID must be exactly 16 bytes without padding");

using acfIID = acfUID;
using acfCLSID = acfUID;

constexpr bool operator== (const acfUID& a, const acfUID& b) noexcept
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;

    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;

    return true;
}

constexpr bool operator!= (const acfUID& a, const acfUID& b) noexcept { return ! (a == b); }

namespace acfUIDText
{
constexpr uint32_t hexDigit (char c)
{
    return (c >= '0' && c <= '9')   ? uint32_t (c - '0')
           : (c >= 'A' && c <= 'F') ? uint32_t (c - 'A' + 10)
           : (c >= 'a' && c <= 'f') ? uint32_t (c - 'a' + 10)
                                    : throw std::invalid_argument ("identifier text holds a non-hex digit");
}

constexpr uint32_t hexField (const char* text, int start, int digits)
{
    uint32_t value = 0;

    for (int i = 0; i < digits; ++i)
        value = (value << 4) | hexDigit (text[start + i]);

    return value;
}

constexpr char expect (const char* text, int index, char c)
{
    return text[index] == c ? c : throw std::invalid_argument ("identifier text is not in the {8-4-4-4-12} form");
}
} // namespace acfUIDText

/** Builds an identifier from its usual text form, "{9D5E3E3D-52DC-5EFB-2018-DE1DE2E63F4E}".

    Used in constant expressions, a malformed text fails to compile, so the identifiers can be
    written exactly as they are published.
*/
constexpr acfUID makeAcfUID (const char (&text)[39])
{
    using namespace acfUIDText;

    expect (text, 0, '{');
    expect (text, 9, '-');
    expect (text, 14, '-');
    expect (text, 19, '-');
    expect (text, 24, '-');
    expect (text, 37, '}');

    return acfUID { hexField (text, 1, 8),
                    uint16_t (hexField (text, 10, 4)),
                    uint16_t (hexField (text, 15, 4)),
                    { uint8_t (hexField (text, 20, 2)),
                      uint8_t (hexField (text, 22, 2)),
                      uint8_t (hexField (text, 25, 2)),
                      uint8_t (hexField (text, 27, 2)),
                      uint8_t (hexField (text, 29, 2)),
                      uint8_t (hexField (text, 31, 2)),
                      uint8_t (hexField (text, 33, 2)),
                      uint8_t (hexField (text, 35, 2)) } };
}
