/*
 * Presents the host transport through one object holding five numbered interface levels and a
 * separate control interface, each queried from the host object once at construction. Every call
 * forwards to the one level that defines it. Levels are checked independently, so a host offering
 * a later level without an earlier one still serves it. The error for a missing level differs:
 * level-one queries return the null-object code, while later levels and transport control return
 * the unimplemented code. A caller can therefore tell a missing base transport from a missing
 * extension.
 */
#include "AAX_VTransport.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

namespace
{
constexpr AAX_Result nullObject = AAX_ERROR_NULL_OBJECT;
constexpr AAX_Result unimplemented = AAX_ERROR_UNIMPLEMENTED;
} // namespace

AAX_VTransport::AAX_VTransport (IACFUnknown* hostUnknown) :
    v1 (ACFPtr<AAX_IACFTransport>::query (hostUnknown, IID_IAAXTransportV1)),
    v2 (ACFPtr<AAX_IACFTransport_V2>::query (hostUnknown, IID_IAAXTransportV2)),
    v3 (ACFPtr<AAX_IACFTransport_V3>::query (hostUnknown, IID_IAAXTransportV3)),
    v4 (ACFPtr<AAX_IACFTransport_V4>::query (hostUnknown, IID_IAAXTransportV4)),
    v5 (ACFPtr<AAX_IACFTransport_V5>::query (hostUnknown, IID_IAAXTransportV5)),
    control (ACFPtr<AAX_IACFTransportControl>::query (hostUnknown, IID_IAAXTransportControl))
{
}

AAX_VTransport::~AAX_VTransport() = default;

// Out-parameters are written only by the host. When level one is missing, bpm and every other
// output keep their prior values, so the result must be checked before they are read.
AAX_Result AAX_VTransport::GetCurrentTempo (double* bpm) const { return v1 ? v1->GetCurrentTempo (bpm) : nullObject; }

AAX_Result AAX_VTransport::GetCurrentMeter (int32_t* numerator, int32_t* denominator) const
{
    return v1 ? v1->GetCurrentMeter (numerator, denominator) : nullObject;
}

AAX_Result AAX_VTransport::IsTransportPlaying (bool* isPlaying) const { return v1 ? v1->IsTransportPlaying (isPlaying) : nullObject; }

AAX_Result AAX_VTransport::GetCurrentTickPosition (int64_t* ticks) const { return v1 ? v1->GetCurrentTickPosition (ticks) : nullObject; }

AAX_Result AAX_VTransport::GetCurrentLoopPosition (bool* looping, int64_t* loopStartTick, int64_t* loopEndTick) const
{
    return v1 ? v1->GetCurrentLoopPosition (looping, loopStartTick, loopEndTick) : nullObject;
}

AAX_Result AAX_VTransport::GetCurrentNativeSampleLocation (int64_t* sampleLocation) const
{
    return v1 ? v1->GetCurrentNativeSampleLocation (sampleLocation) : nullObject;
}

// sampleLocation is passed by value as an input, while ticks is the output pointer;
// GetCurrentTickPosition takes no location at all.
AAX_Result AAX_VTransport::GetCustomTickPosition (int64_t* ticks, int64_t sampleLocation) const
{
    return v1 ? v1->GetCustomTickPosition (ticks, sampleLocation) : nullObject;
}

// Bars, beats and display ticks are three separate outputs for the one input location; none is
// written without level one.
AAX_Result AAX_VTransport::GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t sampleLocation) const
{
    return v1 ? v1->GetBarBeatPosition (bars, beats, displayTicks, sampleLocation) : nullObject;
}

AAX_Result AAX_VTransport::GetTicksPerQuarter (uint32_t* ticks) const { return v1 ? v1->GetTicksPerQuarter (ticks) : nullObject; }

AAX_Result AAX_VTransport::GetCurrentTicksPerBeat (uint32_t* ticks) const { return v1 ? v1->GetCurrentTicksPerBeat (ticks) : nullObject; }

AAX_Result AAX_VTransport::GetTimelineSelectionStartPosition (int64_t* sampleLocation) const
{
    return v2 ? v2->GetTimelineSelectionStartPosition (sampleLocation) : unimplemented;
}

AAX_Result AAX_VTransport::GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) const
{
    return v2 ? v2->GetTimeCodeInfo (frameRate, offset) : unimplemented;
}

AAX_Result AAX_VTransport::GetFeetFramesInfo (AAX_EFeetFramesRate* rate, int64_t* offset) const
{
    return v2 ? v2->GetFeetFramesInfo (rate, offset) : unimplemented;
}

AAX_Result AAX_VTransport::IsMetronomeEnabled (int32_t* enabled) const { return v2 ? v2->IsMetronomeEnabled (enabled) : unimplemented; }

// Takes a 64-bit offset where GetTimeCodeInfo takes a 32-bit one, and needs level three instead of
// level two.
AAX_Result AAX_VTransport::GetHDTimeCodeInfo (AAX_EFrameRate* frameRate, int64_t* offset) const
{
    return v3 ? v3->GetHDTimeCodeInfo (frameRate, offset) : unimplemented;
}

// Start and stop requests go through the separate control interface, not the numbered levels, so
// they work with any mix of levels.
AAX_Result AAX_VTransport::RequestTransportStart() { return control ? control->RequestTransportStart() : unimplemented; }

AAX_Result AAX_VTransport::RequestTransportStop() { return control ? control->RequestTransportStop() : unimplemented; }

AAX_Result AAX_VTransport::GetTimelineSelectionEndPosition (int64_t* sampleLocation) const
{
    return v4 ? v4->GetTimelineSelectionEndPosition (sampleLocation) : unimplemented;
}

// The key signature is read at a given sample location and needs level five.
AAX_Result AAX_VTransport::GetKeySignature (int64_t sampleLocation, uint32_t* keySignature) const
{
    return v5 ? v5->GetKeySignature (sampleLocation, keySignature) : unimplemented;
}
