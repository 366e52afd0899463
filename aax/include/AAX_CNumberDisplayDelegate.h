#pragma once

#include "AAX_IDisplayDelegate.h"

#include <cmath>
#include <limits>

/** Shows a value as a number with Precision digits after the point. */
template <typename T, uint32_t Precision = 2, uint32_t SpaceAfter = 0>
class AAX_CNumberDisplayDelegate : public AAX_IDisplayDelegate<T>
{
    static_assert (SpaceAfter == 0, "no space follows the number");

public:
    AAX_CNumberDisplayDelegate* Clone() const override { return new AAX_CNumberDisplayDelegate (*this); }

    /** A text longer than the limit is cut; a cut that leaves a trailing point drops it too. A
        limit of 0 or less gives the empty text.
    */
    bool ValueToString (T value, int32_t maxNumChars, AAX_CString* valueString) const override
    {
        if (! ValueToString (value, valueString))
            return false;

        const auto limit = static_cast<uint32_t> (maxNumChars > 0 ? maxNumChars : 0);

        if (valueString->Length() > limit)
            valueString->Erase (limit, valueString->Length() - limit);

        if (limit > 0 && valueString->Length() == limit && (*valueString)[limit - 1] == '.')
            valueString->Erase (limit - 1, 1);

        return true;
    }

    bool ValueToString (T value, AAX_CString* valueString) const override
    {
        if (valueString == nullptr)
            return false;

        valueString->Clear();
        valueString->AppendNumber (static_cast<double> (value), static_cast<int32_t> (Precision));
        return true;
    }

    /** Reads one number from the start of the text; a text without one, or a number beyond the
        value type's range, gives 0 and false.
    */
    bool StringToValue (const AAX_CString& valueString, T* value) const override
    {
        if (value == nullptr)
            return false;

        double parsed = 0;

        if (! valueString.ToDouble (&parsed) || ! (std::abs (parsed) <= static_cast<double> (std::numeric_limits<T>::max())))
        {
            *value = 0;
            return false;
        }

        *value = static_cast<T> (parsed);
        return true;
    }
};
