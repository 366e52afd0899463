#pragma once

#include "AAX_IString.h"

#include <string>

/** The binding's own string: a thin wrapper around one byte string, and the AAX_IString that
    the plug-in hands to the host.
*/
class AAX_CString : public AAX_IString
{
public:
    AAX_CString() = default;
    /** A null pointer gives the empty string. */
    AAX_CString (const char* text);
    AAX_CString (const AAX_CString& other);
    explicit AAX_CString (const AAX_IString& other);
    ~AAX_CString() override = default;

    uint32_t Length() const override;
    /** Always 0xFFFFFFFE. */
    uint32_t MaxLength() const override;
    const char* Get() const override;
    void Set (const char* text) override;
    AAX_CString& operator= (const char* text) override;
    AAX_CString& operator= (const AAX_IString& other) override;
    AAX_CString& operator= (const AAX_CString& other);

    const char* CString() const;
    void Clear();
    /** Appends a C string; null appends nothing. */
    void Append (const char* text);
    /** Appends the value in fixed notation with `precision` digits after the point. */
    void AppendNumber (double value, int32_t precision);
    /** Removes up to `count` bytes from `position`; throws std::out_of_range when the position
        lies beyond the length.
    */
    void Erase (uint32_t position, uint32_t count);
    /** Sets the target to the first `count` bytes (all of them when the text is shorter). */
    void SubString (uint32_t count, AAX_IString* target) const;
    /** Reads one number the way stream extraction does; on failure writes 0 and returns false. */
    bool ToDouble (double* value) const;

    /** The byte at an index; throws std::out_of_range when the index is not below the length. */
    char& operator[] (uint32_t index);
    const char& operator[] (uint32_t index) const;

    /** Compare byte by byte up to the first NUL of either side; null compares as empty. */
    bool operator== (const AAX_CString& other) const;
    bool operator!= (const AAX_CString& other) const;
    bool operator== (const char* other) const;
    bool operator!= (const char* other) const;

private:
    std::string text;
};
