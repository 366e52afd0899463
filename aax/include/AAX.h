#pragma once

#include <cstdint>

/** The result of every operation of the AAX binding: 0 is success, the codes are in AAX_Errors.h. */
using AAX_Result = int32_t;

/** A four-character type code, such as a notification type or a chunk identifier. */
using AAX_CTypeID = uint32_t;
/** A parameter identifier: a NUL-terminated text of fewer than 32 bytes. */
using AAX_CParamID = const char*;
using AAX_CSampleRate = float;
/** A boolean as the host passes it: 0 is false, anything else true. */
using AAX_CBoolean = uint8_t;
using AAX_CFieldIndex = int32_t;
using AAX_CPropertyValue = int32_t;
using AAX_CTimeOfDay = int64_t;
using AAX_CTransportCounter = int64_t;
using AAX_CTargetPlatform = uint32_t;

/** A view size or position in pixels: vertical first, then horizontal. */
struct AAX_Point
{
    float vert = 0.0f;
    float horz = 0.0f;
};

struct AAX_CMidiPacket;
