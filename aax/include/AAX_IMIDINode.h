#pragma once

#include "AAX.h"

/** One MIDI message of up to 4 bytes at a sample offset within the block. */
struct AAX_CMidiPacket
{
    uint32_t mTimestamp = 0;
    uint32_t mLength = 0;
    unsigned char mData[4] {};
    AAX_CBoolean mIsImmediate = 0;
};

/** The MIDI messages of one block. */
struct AAX_CMidiStream
{
    uint32_t mBufferSize = 0;
    AAX_CMidiPacket* mBuffer = nullptr;
};

/** A MIDI port of an algorithm: incoming messages to read, outgoing ones to post. The plug-in
    uses no MIDI; the framework's wrapper names the type in its algorithm context.
*/
class AAX_IMIDINode
{
public:
    virtual ~AAX_IMIDINode() = default;

    virtual AAX_CMidiStream* GetNodeBuffer() = 0;
    virtual AAX_Result PostMIDIPacket (AAX_CMidiPacket* packet) = 0;
};
