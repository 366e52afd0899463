/*
 * Wraps the host transport behind AAX_ITransport. It holds one reference per transport version
 * plus a separate transport-control interface, and each query forwards to the version that
 * provides it. Positions come back either as ticks or as sample locations, as each signature
 * states.
 */
#pragma once

#include "AAX_IACFTransport.h"
#include "AAX_ITransport.h"
#include "ACFPtr.h"

/** The host transport in whichever of its versions the host offers, asked for once at
    construction. Absent: AAX_ERROR_NULL_OBJECT for version 1, AAX_ERROR_UNIMPLEMENTED otherwise.
*/
class AAX_VTransport : public AAX_ITransport
{
public:
    explicit AAX_VTransport (IACFUnknown* hostUnknown);
    ~AAX_VTransport() override;

    AAX_Result GetCurrentTempo (double* bpm) const override;
    AAX_Result GetCurrentMeter (int32_t* numerator, int32_t* denominator) const override;
    AAX_Result IsTransportPlaying (bool* isPlaying) const override;
    AAX_Result GetCurrentTickPosition (int64_t* ticks) const override;
    AAX_Result GetCurrentLoopPosition (bool* looping, int64_t* loopStartTick, int64_t* loopEndTick) const override;
    AAX_Result GetCurrentNativeSampleLocation (int64_t* sampleLocation) const override;
    // Gives the tick position at the given sampleLocation rather than at the current position.
    AAX_Result GetCustomTickPosition (int64_t* ticks, int64_t sampleLocation) const override;
    // bars, beats and displayTicks all describe the same sampleLocation.
    AAX_Result GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t sampleLocation) const override;
    AAX_Result GetTicksPerQuarter (uint32_t* ticks) const override;
    AAX_Result GetCurrentTicksPerBeat (uint32_t* ticks) const override;
    AAX_Result GetTimelineSelectionStartPosition (int64_t* sampleLocation) const override;
    AAX_Result GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) const override;
    AAX_Result GetFeetFramesInfo (AAX_EFeetFramesRate* rate, int64_t* offset) const override;
    AAX_Result IsMetronomeEnabled (int32_t* enabled) const override;
    AAX_Result GetHDTimeCodeInfo (AAX_EFrameRate* frameRate, int64_t* offset) const override;
    AAX_Result RequestTransportStart() override;
    AAX_Result RequestTransportStop() override;
    AAX_Result GetTimelineSelectionEndPosition (int64_t* sampleLocation) const override;
    // Unlike the other position queries, the sample location comes first here and the result last.
    AAX_Result GetKeySignature (int64_t sampleLocation, uint32_t* keySignature) const override;

    AAX_VTransport (const AAX_VTransport&) = delete;
    AAX_VTransport& operator= (const AAX_VTransport&) = delete;

private:
    // Oldest first, so that they are released newest first.
    ACFPtr<AAX_IACFTransport> v1;
    ACFPtr<AAX_IACFTransport_V2> v2;
    ACFPtr<AAX_IACFTransport_V3> v3;
    ACFPtr<AAX_IACFTransport_V4> v4;
    ACFPtr<AAX_IACFTransport_V5> v5;
    // Separate from the numbered versions and held alongside them; null when the host does not
    // offer it.
    ACFPtr<AAX_IACFTransportControl> control;
};
