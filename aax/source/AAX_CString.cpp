/*
 * Implements the host string interface over a std::string. Null text from any source is treated as
 * empty. Set and both assignment operators catch exceptions from copying and keep the old text
 * instead. Comparisons use strcmp on the stored text, and indexing and Erase use the checked
 * std::string calls, which throw when out of range.
 */
#include "AAX_CString.h"

#include <cstring>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace
{
const char* orEmpty (const char* text) noexcept { return text != nullptr ? text : ""; }
} // namespace

AAX_CString::AAX_CString (const char* initialText) : text (orEmpty (initialText)) {}

// Copies the base part as well as the text.
AAX_CString::AAX_CString (const AAX_CString& other) : AAX_IString (other), text (other.text) {}

AAX_CString::AAX_CString (const AAX_IString& other) : text (orEmpty (other.Get())) {}

uint32_t AAX_CString::Length() const { return static_cast<uint32_t> (text.size()); }

// A fixed limit, independent of the current text.
uint32_t AAX_CString::MaxLength() const { return 0xFFFFFFFEu; }

const char* AAX_CString::Get() const { return text.c_str(); }

void AAX_CString::Set (const char* newText)
{
    // The host calls this; a text too large to hold leaves the old content instead of throwing.
    try
    {
        text.assign (orEmpty (newText));
    }
    catch (...)
    {
    }
}

AAX_CString& AAX_CString::operator= (const char* newText)
{
    Set (newText);
    return *this;
}

AAX_CString& AAX_CString::operator= (const AAX_IString& other)
{
    if (&other != this)
        Set (other.Get());

    return *this;
}

AAX_CString& AAX_CString::operator= (const AAX_CString& other)
{
    if (&other != this)
    {
        try
        {
            text = other.text;
        }
        catch (...)
        {
        }
    }

    return *this;
}

const char* AAX_CString::CString() const { return text.c_str(); }

void AAX_CString::Clear() { text.clear(); }

void AAX_CString::Append (const char* more) { text.append (orEmpty (more)); }

void AAX_CString::AppendNumber (double value, int32_t precision)
{
    std::ostringstream stream;
    // Fixed notation with the given digits after the point. For example, 3.14159 with precision 2
    // appends "3.14".
    stream << std::fixed << std::setprecision (precision) << value;
    text.append (stream.str());
}

// Throws std::out_of_range when position is past the end. A count that runs past the end stops at
// the end.
void AAX_CString::Erase (uint32_t position, uint32_t count) { text.erase (position, count); }

void AAX_CString::SubString (uint32_t count, AAX_IString* target) const
{
    if (target == nullptr)
        return;

    // Set stops at the first NUL, so the prefix has to be a string of its own.
    target->Set (text.substr (0, count).c_str());
}

bool AAX_CString::ToDouble (double* value) const
{
    double parsed = 0.0;
    std::istringstream stream (text);
    // Leading spaces are skipped and only a leading number is read, so "12.5dB" gives 12.5 and
    // true, while "dB" gives false and stores 0.
    const bool ok = static_cast<bool> (stream >> parsed);

    if (value != nullptr)
        *value = ok ? parsed : 0.0;

    return ok;
}

// Uses at, so an index at or past Length throws std::out_of_range.
char& AAX_CString::operator[] (uint32_t index) { return text.at (index); }

const char& AAX_CString::operator[] (uint32_t index) const { return text.at (index); }

bool AAX_CString::operator== (const AAX_CString& other) const { return std::strcmp (Get(), other.Get()) == 0; }

bool AAX_CString::operator!= (const AAX_CString& other) const { return ! (*this == other); }

bool AAX_CString::operator== (const char* other) const { return std::strcmp (Get(), orEmpty (other)) == 0; }

bool AAX_CString::operator!= (const char* other) const { return ! (*this == other); }
