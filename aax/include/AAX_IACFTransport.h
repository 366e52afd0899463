/*
 * Declares the host's transport as a chain of COM-style interfaces in which each version derives
 * from the one before and appends virtual slots, so a pointer to a newer version can still call
 * every older method. Each query reports through output pointers and returns an AAX_Result as its
 * status. The queries that take a sampleLocation ask about that point rather than the current
 * position. Starting and stopping the transport is done through a separate interface with its own
 * identifier.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

/* The host's transport. Versions 1 to 5 extend one another; the transport control is an
   interface of its own. Positions are in samples or in ticks (960000 per quarter note).
*/

class AAX_IACFTransport : public IACFUnknown
{
public:
    // The trailing numbers are virtual-table slots after the three IACFUnknown ones; calls go by
    // slot, so inserting or reordering a method here would shift every later slot and break the
    // binary layout.
    virtual AAX_Result GetCurrentTempo (double* bpm) = 0;                                                                     // 3
    virtual AAX_Result GetCurrentMeter (int32_t* numerator, int32_t* denominator) = 0;                                        // 4
    virtual AAX_Result IsTransportPlaying (bool* isPlaying) = 0;                                                              // 5
    virtual AAX_Result GetCurrentTickPosition (int64_t* ticks) = 0;                                                           // 6
    virtual AAX_Result GetCurrentLoopPosition (bool* looping, int64_t* loopStartTick, int64_t* loopEndTick) = 0;              // 7
    virtual AAX_Result GetCurrentNativeSampleLocation (int64_t* sampleLocation) = 0;                                          // 8
    // The output comes first and the sample location to convert comes after it.
    virtual AAX_Result GetCustomTickPosition (int64_t* ticks, int64_t sampleLocation) = 0;                                    // 9
    virtual AAX_Result GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t sampleLocation) = 0; // 10
    // At 120 bpm a quarter note lasts 0.5 s, so 960000 ticks span 0.5 s, which is 24000 samples at
    // 48 kHz.
    virtual AAX_Result GetTicksPerQuarter (uint32_t* ticks) = 0;                                                              // 11
    virtual AAX_Result GetCurrentTicksPerBeat (uint32_t* ticks) = 0;                                                          // 12

protected:
    // The protected, non-virtual destructor stops a caller from deleting the host's object through
    // this pointer; each version below does the same.
    ~AAX_IACFTransport() = default;
};

class AAX_IACFTransport_V2 : public AAX_IACFTransport
{
public:
    virtual AAX_Result GetTimelineSelectionStartPosition (int64_t* sampleLocation) = 0;    // 13
    virtual AAX_Result GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) = 0;   // 14
    virtual AAX_Result GetFeetFramesInfo (AAX_EFeetFramesRate* rate, int64_t* offset) = 0; // 15
    // Reports through an int32_t rather than the bool that IsTransportPlaying uses.
    virtual AAX_Result IsMetronomeEnabled (int32_t* enabled) = 0;                          // 16

protected:
    ~AAX_IACFTransport_V2() = default;
};

class AAX_IACFTransport_V3 : public AAX_IACFTransport_V2
{
public:
    // Gives the same outputs as GetTimeCodeInfo, except that the offset widens from 32 to 64 bits.
    virtual AAX_Result GetHDTimeCodeInfo (AAX_EFrameRate* frameRate, int64_t* offset) = 0; // 17

protected:
    ~AAX_IACFTransport_V3() = default;
};

class AAX_IACFTransport_V4 : public AAX_IACFTransport_V3
{
public:
    virtual AAX_Result GetTimelineSelectionEndPosition (int64_t* sampleLocation) = 0; // 18

protected:
    ~AAX_IACFTransport_V4() = default;
};

class AAX_IACFTransport_V5 : public AAX_IACFTransport_V4
{
public:
    // Unlike the earlier position queries, the sample location comes before the output here.
    virtual AAX_Result GetKeySignature (int64_t sampleLocation, uint32_t* keySignature) = 0; // 19

protected:
    ~AAX_IACFTransport_V5() = default;
};

// Derives straight from IACFUnknown, so its slots start again at 3 and it is reached by its own
// identifier rather than through any transport version.
class AAX_IACFTransportControl : public IACFUnknown
{
public:
    virtual AAX_Result RequestTransportStart() = 0; // 3
    virtual AAX_Result RequestTransportStop() = 0;  // 4

protected:
    ~AAX_IACFTransportControl() = default;
};
