#pragma once

#include "AAX_ITaperDelegate.h"

#include <algorithm>
#include <cstdint>

/** A straight line from the minimum (normalised 0) to the maximum (normalised 1). The two may be
    given in either order.
*/
template <typename T, int32_t RealPrecision = 0>
class AAX_CLinearTaperDelegate : public AAX_ITaperDelegate<T>
{
    static_assert (RealPrecision == 0, "real values are not rounded");

public:
    explicit AAX_CLinearTaperDelegate (T minimumValue = 0, T maximumValue = 1) : minValue (minimumValue), maxValue (maximumValue) {}

    AAX_CLinearTaperDelegate* Clone() const override { return new AAX_CLinearTaperDelegate (*this); }
    T GetMaximumValue() const override { return maxValue; }
    T GetMinimumValue() const override { return minValue; }

    /** A NaN passes through; the callers refuse it. */
    T ConstrainRealValue (T value) const override
    {
        if (minValue == maxValue)
            return minValue;

        const auto high = maxValue > minValue ? maxValue : minValue;
        const auto low = maxValue > minValue ? minValue : maxValue;

        if (value > high)
            return high;

        if (value < low)
            return low;

        return value;
    }

    T NormalizedToReal (double normalizedValue) const override
    {
        const auto real =
            (static_cast<double> (maxValue) - static_cast<double> (minValue)) * normalizedValue + static_cast<double> (minValue);
        const auto low = static_cast<double> (std::min (minValue, maxValue));
        const auto high = static_cast<double> (std::max (minValue, maxValue));

        // Limited before narrowing, so that no value beyond the type's range is ever converted.
        return ConstrainRealValue (static_cast<T> (std::clamp (real, low, high)));
    }

    double RealToNormalized (T realValue) const override
    {
        const auto constrained = ConstrainRealValue (realValue);

        if (minValue == maxValue)
            return 0.5;

        return (static_cast<double> (constrained) - static_cast<double> (minValue)) /
               (static_cast<double> (maxValue) - static_cast<double> (minValue));
    }

private:
    T minValue, maxValue;
};
