/*
 * Declares the two host objects a plug-in instance talks to. InstanceHost is the controller,
 * automation delegate and transport at once, and HostViewContainer wraps an X11 window for the
 * view. Both pass reference counting to a HostUnknown, which also lists the interface IDs they
 * answer. The fields that record what the plug-in did are public so a caller can read them
 * afterwards. The transport is fixed at 120 bpm in 4/4 and stands at position 0, and the instance
 * host reaches the instance only after attach.
 */
#pragma once

#include "HostUnknown.h"

#include <AAX_Enums.h>
#include <AAX_Errors.h>
#include <AAX_IACFAutomationDelegate.h>
#include <AAX_IACFController.h>
#include <AAX_IACFEffectParameters.h>
#include <AAX_IACFTransport.h>
#include <AAX_IACFViewContainer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

/** The host object of one effect instance: its controller, automation delegate and transport,
    and, for a view of the instance, the way to its data model.

    Automation is answered at once: a set request from the plug-in goes straight back to the
    instance as a host update, as a host does when nothing is recording. The transport stands
    still at the session's start.
*/
class InstanceHost final : public AAX_IACFController_V3, public AAX_IACFAutomationDelegate, public AAX_IACFTransport_V2
{
public:
    // Sample rate and stem format are fixed for the object's life, and the input and output
    // getters return the same format.
    InstanceHost (double sampleRate, AAX_EStemFormat stemFormat);

    // The controller base serves as this object's IACFUnknown; QueryInterface through it reaches
    // every other interface the object answers.
    IACFUnknown* hostUnknown() { return static_cast<AAX_IACFController_V3*> (this); }

    /** The instance whose data model this object hands out, and which automation updates. */
    void attach (AAX_IACFEffectParameters* instance) { effect = instance; }

    /** A data-in port of the algorithm, which posted packets fill. */
    std::vector<uint8_t>& port (AAX_CFieldIndex field) { return ports[field]; }

    // Written out instead of taken from ZEL_HOST_UNKNOWN_MEMBERS because it adds the fallback to
    // the effect's data model.
    ACFRESULT QueryInterface (const acfIID& iid, void** out) override;
    // AddRef and Release only move the count in unknown and never delete the object, so its
    // lifetime lies with its owner.
    uint32_t AddRef() override { return unknown.addRef(); }
    uint32_t Release() override { return unknown.release(); }

    // Controller
    AAX_Result GetEffectID (AAX_IString* effectID) override;
    AAX_Result GetSampleRate (AAX_CSampleRate* rate) override;
    AAX_Result GetInputStemFormat (AAX_EStemFormat* format) override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* format) override;
    AAX_Result GetSignalLatency (int32_t* samples) override;
    // Queries that are not modelled return AAX_ERROR_UNIMPLEMENTED, while SetCycleCount reports
    // success and changes nothing.
    AAX_Result GetCycleCount (AAX_EProperty, AAX_CPropertyValue*) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result GetTODLocation (AAX_CTimeOfDay*) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result SetSignalLatency (int32_t samples) override;
    AAX_Result SetCycleCount (AAX_EProperty*, AAX_CPropertyValue*, int32_t) override { return AAX_SUCCESS; }
    AAX_Result PostPacket (AAX_CFieldIndex field, const void* payload, uint32_t size) override;
    // Meters are not modelled: GetMeterCount reports zero and each per-meter call is refused.
    AAX_Result GetCurrentMeterValue (AAX_CTypeID, float*) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result GetMeterPeakValue (AAX_CTypeID, float*) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result ClearMeterPeakValue (AAX_CTypeID) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result GetMeterClipped (AAX_CTypeID, AAX_CBoolean*) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result ClearMeterClipped (AAX_CTypeID) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result GetMeterCount (uint32_t* count) override;
    // The host has no MIDI to deliver, so this call always fails.
    AAX_Result GetNextMIDIPacket (AAX_CFieldIndex*, AAX_CMidiPacket*) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result SendNotification (AAX_CTypeID type, const void*, uint32_t) override;
    AAX_Result GetHybridSignalLatency (int32_t* samples) override;
    AAX_Result GetCurrentAutomationTimestamp (AAX_CTransportCounter* timestamp) override;
    AAX_Result GetHostName (AAX_IString* name) override;
    AAX_Result GetPlugInTargetPlatform (AAX_CTargetPlatform* platform) override;
    AAX_Result GetIsAudioSuite (AAX_CBoolean* isAudioSuite) override;

    // Automation delegate
    AAX_Result RegisterParameter (AAX_CParamID id) override;
    AAX_Result UnregisterParameter (AAX_CParamID id) override;
    AAX_Result PostSetValueRequest (AAX_CParamID id, double value) override;
    AAX_Result PostCurrentValue (AAX_CParamID id, double value) override;
    AAX_Result PostTouchRequest (AAX_CParamID id) override;
    AAX_Result PostReleaseRequest (AAX_CParamID id) override;
    AAX_Result GetTouchState (AAX_CParamID id, AAX_CBoolean* touched) override;

    // Transport
    AAX_Result GetCurrentTempo (double* bpm) override { return give (bpm, 120.0); }
    AAX_Result GetCurrentMeter (int32_t* numerator, int32_t* denominator) override;
    // The transport never plays, so each position getter reports 0 or the first bar.
    AAX_Result IsTransportPlaying (bool* playing) override { return give (playing, false); }
    AAX_Result GetCurrentTickPosition (int64_t* ticks) override { return give (ticks, int64_t (0)); }
    AAX_Result GetCurrentLoopPosition (bool* looping, int64_t* start, int64_t* end) override;
    AAX_Result GetCurrentNativeSampleLocation (int64_t* location) override { return give (location, int64_t (0)); }
    AAX_Result GetCustomTickPosition (int64_t* ticks, int64_t) override { return give (ticks, int64_t (0)); }
    AAX_Result GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t) override;
    // Ticks per quarter and per beat are both 960000, so under the fixed 4/4 meter a beat is one
    // quarter note.
    AAX_Result GetTicksPerQuarter (uint32_t* ticks) override { return give (ticks, uint32_t (960000)); }
    AAX_Result GetCurrentTicksPerBeat (uint32_t* ticks) override { return give (ticks, uint32_t (960000)); }
    AAX_Result GetTimelineSelectionStartPosition (int64_t* location) override { return give (location, int64_t (0)); }
    AAX_Result GetTimeCodeInfo (AAX_EFrameRate* rate, int32_t* offset) override;
    AAX_Result GetFeetFramesInfo (AAX_EFeetFramesRate*, int64_t*) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result IsMetronomeEnabled (int32_t* enabled) override { return give (enabled, int32_t (0)); }

    // Public so a caller can read the reference count after the plug-in has let go.
    HostUnknown unknown;
    /** What the automation delegate was told, in order: "touch id", "set id value", "release id". */
    std::vector<std::string> automationLog;
    // Keyed by parameter ID text; a null ID is stored as the empty string.
    std::set<std::string> registeredParameters, touchedParameters;
    // The latest value posted for each parameter.
    std::map<std::string, double> currentValues;
    // The type of every SendNotification call, in order, duplicates included.
    std::vector<AAX_CTypeID> notifications;
    // Counts every PostPacket call that got past the null check, truncated ones included.
    int packetsPosted = 0;

private:
    // Writes the value through out and returns success, or returns AAX_ERROR_NULL_ARGUMENT without
    // writing when out is null. Value is deduced from both arguments, which is why callers cast
    // the value to the pointer's type, as in uint32_t (0).
    template <typename Value>
    static AAX_Result give (Value* out, Value value)
    {
        if (out == nullptr)
            return AAX_ERROR_NULL_ARGUMENT;

        *out = value;
        return AAX_SUCCESS;
    }

    double sampleRate;
    AAX_EStemFormat stemFormat;
    int32_t latency = 0;
    // Only read here and never released, so the caller of attach keeps it alive.
    AAX_IACFEffectParameters* effect = nullptr;
    // One byte buffer per data-in field, created empty the first time the field is used.
    std::map<AAX_CFieldIndex, std::vector<uint8_t>> ports;
};

/** The host window that holds the plug-in's view: a native window handle, which on this
    platform is an X11 window id.
*/
class HostViewContainer final : public AAX_IACFViewContainer_V3
{
public:
    // windowID is the X11 window the view attaches to.
    explicit HostViewContainer (unsigned long windowID);

    // Supplies QueryInterface, AddRef, Release and the unknown member.
    ZEL_HOST_UNKNOWN_MEMBERS

    int32_t GetType() override { return AAX_eViewContainer_Type_HWND; }
    // The X window ID travels as the pointer value itself and does not point to anything.
    void* GetPtr() override { return reinterpret_cast<void*> (window); }
    AAX_Result GetModifiers (uint32_t* modifiers) override;
    AAX_Result SetViewSize (AAX_Point& size) override;
    // Mouse events on parameters are accepted and ignored, so the view never receives a refusal.
    AAX_Result HandleParameterMouseDown (AAX_CParamID, uint32_t) override { return AAX_SUCCESS; }
    AAX_Result HandleParameterMouseDrag (AAX_CParamID, uint32_t) override { return AAX_SUCCESS; }
    AAX_Result HandleParameterMouseUp (AAX_CParamID, uint32_t) override { return AAX_SUCCESS; }
    AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID*, uint32_t, uint32_t) override { return AAX_SUCCESS; }
    AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID*, uint32_t, uint32_t) override { return AAX_SUCCESS; }
    AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID*, uint32_t, uint32_t) override { return AAX_SUCCESS; }
    AAX_Result HandleParameterMouseEnter (AAX_CParamID, uint32_t) override { return AAX_SUCCESS; }
    AAX_Result HandleParameterMouseExit (AAX_CParamID, uint32_t) override { return AAX_SUCCESS; }

    /** The sizes the view asked for, newest last. */
    std::vector<AAX_Point> requestedSizes;

private:
    // Not created or destroyed here; its owner keeps it alive while the container is in use.
    unsigned long window;
};
