#pragma once

#include <cstddef>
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
/** The identifier the host gives a registered process procedure. */
using AAX_CSelector = uint32_t;
/** Which of the effect's creator functions a registered procedure pointer is. */
using AAX_CProcPtrID = uint32_t;

/** Builds a four-character type code, first character in the highest byte. */
constexpr AAX_CTypeID AAX_MakeTypeID (char a, char b, char c, char d)
{
    return (AAX_CTypeID (uint8_t (a)) << 24) | (AAX_CTypeID (uint8_t (b)) << 16) | (AAX_CTypeID (uint8_t (c)) << 8) |
           AAX_CTypeID (uint8_t (d));
}

/** The calling convention of the functions the host calls through pointers: the platform's own. */
#define AAX_CALLBACK

/** The index of a field of an algorithm context: every field is one pointer wide. */
#define AAX_FIELD_INDEX(contextType, member) (static_cast<AAX_CFieldIndex> (offsetof (contextType, member) / sizeof (void*)))

/** A view size or position in pixels: vertical first, then horizontal. */
struct AAX_Point
{
    float vert = 0.0f;
    float horz = 0.0f;
};

/** A rectangle of a view, in pixels. */
struct AAX_Rect
{
    float top = 0.0f;
    float left = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/** A chunk of the plug-in's settings as the host stores it: a header, then fSize bytes of data
    starting at fData, in a block the host allocates.
*/
struct AAX_SPlugInChunk
{
    int32_t fSize;
    int32_t fVersion;
    uint32_t fManufacturerID;
    uint32_t fProductID;
    uint32_t fPlugInID;
    AAX_CTypeID fChunkID;
    char fName[32];
    char fData[1];
};

static_assert (offsetof (AAX_SPlugInChunk, fName) == 24 && offsetof (AAX_SPlugInChunk, fData) == 56,
               "the chunk header is laid out by the host");

/** The three numbers that identify one plug-in type to the host. */
struct AAX_SPlugInIdentifierTriad
{
    AAX_CPropertyValue mManufacturerID;
    AAX_CPropertyValue mProductID;
    AAX_CPropertyValue mPlugInID;
};

struct AAX_CMidiPacket;
struct AAX_SHybridRenderInfo;
