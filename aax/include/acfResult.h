#pragma once

#include <cstdint>

/** Result of the component-object-model layer: 0 is success, failures have the top bit set. */
using ACFRESULT = int32_t;

inline constexpr ACFRESULT ACF_OK = 0;
/** A required pointer argument is null. */
inline constexpr ACFRESULT ACF_E_INVALIDARG = static_cast<ACFRESULT> (0x80000003u);
/** The object does not answer to the identifier asked for; the out pointer is null. */
inline constexpr ACFRESULT ACF_E_NOINTERFACE = static_cast<ACFRESULT> (0x80000004u);
/** A host object that a successful query should have produced is null. */
inline constexpr ACFRESULT ACF_E_POINTER = static_cast<ACFRESULT> (0x80000005u);
inline constexpr ACFRESULT ACF_E_UNEXPECTED = static_cast<ACFRESULT> (0x8000FFFFu);
inline constexpr ACFRESULT ACF_CLASS_E_NOAGGREGATION = static_cast<ACFRESULT> (0x80040110u);
