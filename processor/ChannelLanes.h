#pragma once

#if ! (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#error "The signal chain runs on SSE2, the x86_64 baseline"
#endif

#include <emmintrin.h>

#include <cfloat>

/** The chain's channels side by side in one SSE register: lane 0 holds the
    left (or only) channel, lane 1 the right one, and lanes 2 and 3 are
    spare (the limiter borrows them). A mono chain runs the very same
    instructions with lane 1 left at 0 and never stored.

    Each lane gets exactly the IEEE single-precision result of the scalar
    operation, so the chain computes what a scalar chain would, bit for bit.
    juce::dsp::SIMDRegister lacks the division, lane moves and conversions
    to double that the chain needs, so this stays a thin layer over SSE2. */
struct ChannelLanes
{
    __m128 v;

    static ChannelLanes broadcast (float value) noexcept { return { _mm_set1_ps (value) }; }

    /** numChannels consecutive values into lanes 0 (and 1); the other lanes become 0. */
    template <int numChannels>
    static ChannelLanes load (const float* values) noexcept
    {
        static_assert (numChannels == 1 || numChannels == 2);

        if constexpr (numChannels == 1)
            return { _mm_load_ss (values) };
        else
            return { _mm_loadl_pi (_mm_setzero_ps(), reinterpret_cast<const __m64*> (values)) };
    }

    /** Writes lanes 0 (and 1) to numChannels consecutive values. */
    template <int numChannels>
    void store (float* values) const noexcept
    {
        static_assert (numChannels == 1 || numChannels == 2);

        if constexpr (numChannels == 1)
            _mm_store_ss (values, v);
        else
            _mm_storel_pi (reinterpret_cast<__m64*> (values), v);
    }

    /** Sample index of each channel buffer. */
    template <int numChannels>
    static ChannelLanes loadFrame (const float* const* channels, int index) noexcept
    {
        const auto left = _mm_load_ss (channels[0] + index);

        if constexpr (numChannels == 1)
            return { left };
        else
            return { _mm_unpacklo_ps (left, _mm_load_ss (channels[1] + index)) };
    }

    template <int numChannels>
    void storeFrame (float* const* channels, int index) const noexcept
    {
        _mm_store_ss (channels[0] + index, v);

        if constexpr (numChannels == 2)
            _mm_store_ss (channels[1] + index, _mm_shuffle_ps (v, v, _MM_SHUFFLE (1, 1, 1, 1)));
    }

    /** Lane k in every lane. */
    template <int k>
    ChannelLanes spread() const noexcept
    {
        return { _mm_shuffle_ps (v, v, _MM_SHUFFLE (k, k, k, k)) };
    }

    float lane (int index) const noexcept
    {
        alignas (16) float values[4];
        _mm_store_ps (values, v);
        return values[index & 3];
    }
};

inline ChannelLanes operator+ (ChannelLanes a, ChannelLanes b) noexcept { return { _mm_add_ps (a.v, b.v) }; }
inline ChannelLanes operator- (ChannelLanes a, ChannelLanes b) noexcept { return { _mm_sub_ps (a.v, b.v) }; }
inline ChannelLanes operator* (ChannelLanes a, ChannelLanes b) noexcept { return { _mm_mul_ps (a.v, b.v) }; }
inline ChannelLanes operator/ (ChannelLanes a, ChannelLanes b) noexcept { return { _mm_div_ps (a.v, b.v) }; }

namespace Lanes
{
/** All bits set in the lanes where a > b (false where either is NaN). */
inline ChannelLanes greaterThan (ChannelLanes a, ChannelLanes b) noexcept { return { _mm_cmpgt_ps (a.v, b.v) }; }

/** a where the mask is set, b elsewhere. */
inline ChannelLanes select (ChannelLanes mask, ChannelLanes a, ChannelLanes b) noexcept
{
    return { _mm_or_ps (_mm_and_ps (mask.v, a.v), _mm_andnot_ps (mask.v, b.v)) };
}

/** a < b ? a : b, lane by lane: a NaN in b comes through, as in the scalar comparison. */
inline ChannelLanes min (ChannelLanes a, ChannelLanes b) noexcept { return { _mm_min_ps (a.v, b.v) }; }
/** a > b ? a : b, lane by lane: a NaN in b comes through, as in the scalar comparison. */
inline ChannelLanes max (ChannelLanes a, ChannelLanes b) noexcept { return { _mm_max_ps (a.v, b.v) }; }

inline ChannelLanes abs (ChannelLanes a) noexcept { return { _mm_andnot_ps (_mm_set1_ps (-0.0f), a.v) }; }

/** All bits set in the lanes that hold a finite value. */
inline ChannelLanes finiteMask (ChannelLanes a) noexcept { return { _mm_cmple_ps (abs (a).v, _mm_set1_ps (FLT_MAX)) }; }

inline ChannelLanes finiteOrZero (ChannelLanes a) noexcept { return { _mm_and_ps (finiteMask (a).v, a.v) }; }

/** |a| where it is finite, 0 elsewhere: what a block peak may take in. */
inline ChannelLanes finiteMagnitude (ChannelLanes a) noexcept { return { _mm_and_ps (finiteMask (a).v, abs (a).v) }; }

/** The larger of lanes 0 and 1 in both of them. */
inline ChannelLanes maxOfPair (ChannelLanes a) noexcept { return max (a, { _mm_shuffle_ps (a.v, a.v, _MM_SHUFFLE (2, 3, 0, 1)) }); }

/** Lanes 0 and 1 of low, then lanes 0 and 1 of high. */
inline ChannelLanes pairs (ChannelLanes low, ChannelLanes high) noexcept { return { _mm_movelh_ps (low.v, high.v) }; }

/** Lanes 2 and 3 moved down to lanes 0 and 1. */
inline ChannelLanes upperPair (ChannelLanes a) noexcept { return { _mm_movehl_ps (a.v, a.v) }; }
} // namespace Lanes
