#pragma once

#include "ChannelLanes.h"

#include <juce_core/juce_core.h>

#include <array>

/** The chain's transcendental functions on two lanes at a time, worked out
    in double precision to a few units in the last place, so that rounding
    to float gives the float nearest to the true value (barring a true
    value within about 1e-15 of a halfway point). */
namespace LaneMath
{
namespace Detail
{
inline __m128d fromLanes (ChannelLanes a) noexcept { return _mm_cvtps_pd (a.v); }
inline ChannelLanes toLanes (__m128d a) noexcept { return { _mm_cvtpd_ps (a) }; }

inline __m128d add (__m128d a, __m128d b) noexcept { return _mm_add_pd (a, b); }
inline __m128d sub (__m128d a, __m128d b) noexcept { return _mm_sub_pd (a, b); }
inline __m128d mul (__m128d a, __m128d b) noexcept { return _mm_mul_pd (a, b); }
inline __m128d constant (double value) noexcept { return _mm_set1_pd (value); }

inline __m128d select (__m128d mask, __m128d a, __m128d b) noexcept { return _mm_or_pd (_mm_and_pd (mask, a), _mm_andnot_pd (mask, b)); }

constexpr double inverseFactorial (int n) noexcept
{
    auto factorial = 1.0;

    for (int i = 2; i <= n; ++i)
        factorial *= i;

    return 1.0 / factorial;
}

/** c[0] + c[1] x + ... + c[4] x^4, with x^2 and x^4 given: the powers are
    combined in a tree (Estrin's scheme), which keeps the chain of dependent
    steps short. */
inline __m128d quartic (const std::array<double, 5>& c, __m128d x, __m128d x2, __m128d x4) noexcept
{
    const auto low = add (constant (c[0]), mul (constant (c[1]), x));
    const auto high = add (constant (c[2]), mul (constant (c[3]), x));
    return add (add (low, mul (high, x2)), mul (constant (c[4]), x4));
}

/** exp(y) - 1 for -20 <= y <= 20, to a few units in the last place of a
    double: y = k ln2 + r with |r| <= ln2 / 2, then
    exp(y) - 1 = 2^k (exp(r) - 1) + (2^k - 1), where every part is either
    exact or small, so nothing cancels. */
forcedinline __m128d expMinusOne (__m128d y) noexcept
{
    // Adding 1.5 x 2^52 rounds to an integer and leaves k in the low bits.
    const auto shifter = constant (0x1.8p52);
    const auto shifted = add (mul (y, constant (0x1.71547652b82fep0)), shifter);
    const auto k = sub (shifted, shifter);

    // ln2 in two parts: k x ln2High is exact for the k in use.
    const auto r = sub (sub (y, mul (k, constant (0x1.62e42fee00000p-1))), mul (k, constant (0x1.a39ef35793c76p-33)));

    // exp(r) - 1 = r + r^2 (1/2! + r/3! + ... + r^11/13!); the next term is
    // about 1e-17 of the sum. The powers of r are combined in a tree
    // (Estrin's scheme), which keeps the chain of dependent steps short.
    const auto c = [] (int n) { return constant (inverseFactorial (n)); };
    const auto r2 = mul (r, r);
    const auto r4 = mul (r2, r2);
    const auto r8 = mul (r4, r4);
    const auto pair = [&] (int n) { return add (c (n), mul (c (n + 1), r)); };
    const auto quad = [&] (int n) { return add (pair (n), mul (pair (n + 2), r2)); };
    const auto series = add (add (quad (2), mul (quad (6), r4)), mul (quad (10), r8));
    const auto expMinusOneOfR = add (r, mul (r2, series));

    // 2^k from k's bits in the exponent field.
    const auto scale =
        _mm_castsi128_pd (_mm_add_epi64 (_mm_slli_epi64 (_mm_castpd_si128 (shifted), 52), _mm_castpd_si128 (constant (1.0))));
    return add (mul (scale, expMinusOneOfR), sub (scale, constant (1.0)));
}
} // namespace Detail

/** tanh of lanes 0 and 1 (lanes 2 and 3 come out 0): tanh(|x|) =
    e / (e + 2) with e = exp(2|x|) - 1, which keeps full precision from the
    smallest arguments up. Beyond |x| = 9.1 tanh rounds to +-1 in float;
    the limit at 10 keeps exp finite. A NaN comes out as NaN. */
forcedinline ChannelLanes tanh (ChannelLanes x) noexcept
{
    using namespace Detail;

    const auto signBit = constant (-0.0);
    // min and max pass a NaN in their second operand through.
    const auto v = _mm_max_pd (constant (-10.0), _mm_min_pd (constant (10.0), fromLanes (x)));
    const auto magnitude = _mm_andnot_pd (signBit, v);
    const auto e = expMinusOne (add (magnitude, magnitude));
    const auto t = _mm_div_pd (e, add (e, constant (2.0)));
    return toLanes (_mm_or_pd (t, _mm_and_pd (signBit, v)));
}

inline float tanh (float x) noexcept { return tanh (ChannelLanes::broadcast (x)).lane (0); }

/** 10^(dB / 20) of each lane, for levels within +-170 dB, with dB / 20
    taken in float as std::pow (10.0f, dB / 20.0f) takes it. */
forcedinline ChannelLanes decibelsToGain (ChannelLanes decibels) noexcept
{
    using namespace Detail;
    const auto exponent = decibels / ChannelLanes::broadcast (20.0f);
    const auto gain = [] (ChannelLanes e)
    { return toLanes (add (expMinusOne (mul (fromLanes (e), constant (2.30258509299404568402))), constant (1.0))); };
    return Lanes::pairs (gain (exponent), gain (Lanes::upperPair (exponent)));
}

/** tan of both lanes for 0 <= x <= 0.49 pi, the range of the filter
    designs. For x <= pi/4, tan x = x N(x^2) / D(x^2), Lambert's continued
    fraction cut after its eighth level (within 1e-18 of tan there); above
    pi/4, tan x = 1 / tan (pi/2 - x). */
inline __m128d tan (__m128d x) noexcept
{
    using namespace Detail;

    static constexpr std::array<double, 5> numerator { 34459425.0, -4729725.0, 135135.0, -990.0, 1.0 };
    static constexpr std::array<double, 5> denominator { 34459425.0, -16216200.0, 945945.0, -13860.0, 45.0 };

    const auto reflect = _mm_cmpgt_pd (x, constant (0x1.921fb54442d18p-1));
    // pi/2 in two parts: pi/2 - x is exact for x between pi/4 and pi.
    const auto w = select (reflect, add (sub (constant (0x1.921fb54442d18p0), x), constant (0x1.1a62633145c07p-54)), x);
    const auto w2 = mul (w, w);
    const auto w4 = mul (w2, w2);
    const auto w8 = mul (w4, w4);
    const auto n = mul (w, quartic (numerator, w2, w4, w8));
    const auto d = quartic (denominator, w2, w4, w8);
    return _mm_div_pd (select (reflect, d, n), select (reflect, n, d));
}

inline double tan (double x) noexcept { return _mm_cvtsd_f64 (tan (_mm_set1_pd (x))); }

/** tan of lanes 0 and 1 (lanes 2 and 3 come out 0), rounded once to float. */
inline ChannelLanes tan (ChannelLanes x) noexcept { return Detail::toLanes (tan (Detail::fromLanes (x))); }
} // namespace LaneMath
