/*
 * Implements the per-instance host object and the view container. Each constructor lists its
 * interface versions with a HostUnknown so QueryInterface can answer them; the instance host also
 * passes data-model queries on to the attached effect. Most getters return fixed values through
 * give, which refuses null pointers. The automation delegate records every call in sets, a map and
 * an ordered log, and sends set requests back to the attached effect. Posted packets are copied
 * into the port buffers that port() exposes.
 */
#include "InstanceHost.h"

#include <AAX_IString.h>
#include <AAX_UIDs.h>

#include <algorithm>
#include <cstring>
#include <sstream>

InstanceHost::InstanceHost (double rate, AAX_EStemFormat format) : sampleRate (rate), stemFormat (format)
{
    // Older interface versions are answered with the pointer cast through the newest one, so all
    // three controller IIDs return this object seen through the matching base.
    auto* controller = static_cast<AAX_IACFController_V3*> (this);
    unknown.answer (IID_IAAXControllerV1, static_cast<AAX_IACFController*> (controller));
    unknown.answer (IID_IAAXControllerV2, static_cast<AAX_IACFController_V2*> (controller));
    unknown.answer (IID_IAAXControllerV3, controller);
    // The automation delegate is a separate base and its pointer may differ from the controller's,
    // so it is listed on its own.
    unknown.answer (IID_IAAXAutomationDelegateV1, static_cast<AAX_IACFAutomationDelegate*> (this));

    auto* transport = static_cast<AAX_IACFTransport_V2*> (this);
    unknown.answer (IID_IAAXTransportV1, static_cast<AAX_IACFTransport*> (transport));
    unknown.answer (IID_IAAXTransportV2, transport);
}

ACFRESULT InstanceHost::QueryInterface (const acfIID& iid, void** out)
{
    // The host's own interfaces are tried first. Only a miss for one of the four effect-parameter
    // versions goes on to the effect, and only once attach has set one.
    const auto result = unknown.query (iid, out);

    // A view reaches its instance's data model through the host object it is given.
    if (result == ACF_E_NOINTERFACE && effect != nullptr)
        for (const auto& dataModel :
             { IID_IAAXEffectParametersV1, IID_IAAXEffectParametersV2, IID_IAAXEffectParametersV3, IID_IAAXEffectParametersV4 })
            if (iid == dataModel)
                return effect->QueryInterface (iid, out);

    return result;
}

//==============================================================================
AAX_Result InstanceHost::GetEffectID (AAX_IString* effectID)
{
    if (effectID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // The effect ID is a fixed string, whatever library is loaded.
    effectID->Set ("com.Morvane.ZEL");
    return AAX_SUCCESS;
}

// sampleRate is stored as a double and converted to the SDK's sample-rate type on each call.
AAX_Result InstanceHost::GetSampleRate (AAX_CSampleRate* rate) { return give (rate, AAX_CSampleRate (sampleRate)); }
AAX_Result InstanceHost::GetInputStemFormat (AAX_EStemFormat* format) { return give (format, stemFormat); }
AAX_Result InstanceHost::GetOutputStemFormat (AAX_EStemFormat* format) { return give (format, stemFormat); }
// Reports whatever the plug-in last passed to SetSignalLatency, and 0 until then.
AAX_Result InstanceHost::GetSignalLatency (int32_t* samples) { return give (samples, latency); }

AAX_Result InstanceHost::SetSignalLatency (int32_t samples)
{
    latency = samples;
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::PostPacket (AAX_CFieldIndex field, const void* payload, uint32_t size)
{
    // A null payload is accepted only with size 0, which just clears the port.
    if (payload == nullptr && size > 0)
        return AAX_ERROR_NULL_ARGUMENT;

    // operator[] creates an empty buffer for a field that was never sized, and posting to it
    // copies nothing. A port has to be sized through port() before packets can land in it.
    auto& data = ports[field];
    // Zeroing first means a short packet leaves no bytes of an earlier one behind: a 4-byte packet
    // into an 8-byte port leaves bytes 4 to 7 at zero.
    std::fill (data.begin(), data.end(), uint8_t (0));
    std::memcpy (data.data(), payload, std::min<size_t> (size, data.size()));
    ++packetsPosted;
    // A truncated packet still counts as posted and keeps its first bytes, but the call fails: 12
    // bytes into an 8-byte port copies 8 and returns AAX_ERROR_INVALID_ARGUMENT.
    return data.size() >= size ? AAX_SUCCESS : AAX_Result (AAX_ERROR_INVALID_ARGUMENT);
}

AAX_Result InstanceHost::GetMeterCount (uint32_t* count) { return give (count, uint32_t (0)); }

AAX_Result InstanceHost::SendNotification (AAX_CTypeID type, const void*, uint32_t)
{
    // Only the notification type is kept; the payload and its size are dropped.
    notifications.push_back (type);
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::GetHybridSignalLatency (int32_t* samples) { return give (samples, int32_t (0)); }
AAX_Result InstanceHost::GetCurrentAutomationTimestamp (AAX_CTransportCounter* timestamp)
{
    return give (timestamp, AAX_CTransportCounter (0));
}

AAX_Result InstanceHost::GetHostName (AAX_IString* name)
{
    if (name == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    name->Set ("zel_aax_host");
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::GetPlugInTargetPlatform (AAX_CTargetPlatform* platform) { return give (platform, AAX_CTargetPlatform (0)); }
AAX_Result InstanceHost::GetIsAudioSuite (AAX_CBoolean* isAudioSuite) { return give (isAudioSuite, AAX_CBoolean (false)); }

//==============================================================================
namespace
{
// A null parameter ID becomes the empty string, so it is stored and looked up like any other key
// instead of being dereferenced.
std::string idText (AAX_CParamID id) { return id != nullptr ? id : ""; }
} // namespace

AAX_Result InstanceHost::RegisterParameter (AAX_CParamID id)
{
    registeredParameters.insert (idText (id));
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::UnregisterParameter (AAX_CParamID id)
{
    registeredParameters.erase (idText (id));
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::PostSetValueRequest (AAX_CParamID id, double value)
{
    // The request is logged before it is checked, so the log also holds requests that are then
    // refused.
    std::ostringstream entry;
    entry << "set " << idText (id) << " " << value;
    automationLog.push_back (entry.str());

    // Only IDs the plug-in registered are passed on; an unknown ID gets
    // AAX_ERROR_INVALID_PARAMETER_ID.
    if (registeredParameters.count (idText (id)) == 0)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // The value goes straight back to the instance as an update from an unknown source. With no
    // effect attached the answer is AAX_ERROR_NOT_INITIALIZED.
    return effect != nullptr ? effect->UpdateParameterNormalizedValue (id, value, AAX_eUpdateSource_Unknown)
                             : AAX_Result (AAX_ERROR_NOT_INITIALIZED);
}

AAX_Result InstanceHost::PostCurrentValue (AAX_CParamID id, double value)
{
    // Only the latest value per ID is kept, and nothing is passed on.
    currentValues[idText (id)] = value;
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::PostTouchRequest (AAX_CParamID id)
{
    automationLog.push_back ("touch " + idText (id));
    // touchedParameters is a set, so several touches are undone by one release, while the log
    // still records every touch and release.
    touchedParameters.insert (idText (id));
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::PostReleaseRequest (AAX_CParamID id)
{
    automationLog.push_back ("release " + idText (id));
    touchedParameters.erase (idText (id));
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::GetTouchState (AAX_CParamID id, AAX_CBoolean* touched)
{
    // A parameter counts as touched from its touch request until its release request, whether or
    // not it is registered.
    return give (touched, AAX_CBoolean (touchedParameters.count (idText (id)) != 0));
}

//==============================================================================
AAX_Result InstanceHost::GetCurrentMeter (int32_t* numerator, int32_t* denominator)
{
    // Both outputs are checked before either is written, so one null pointer leaves the other
    // untouched.
    if (numerator == nullptr || denominator == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *numerator = 4;
    *denominator = 4;
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::GetCurrentLoopPosition (bool* looping, int64_t* start, int64_t* end)
{
    if (looping == nullptr || start == nullptr || end == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *looping = false;
    *start = *end = 0;
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t)
{
    // Bars and beats count from 1, so the stopped transport sits on the first beat of the first
    // bar.
    if (bars == nullptr || beats == nullptr || displayTicks == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *bars = 1;
    *beats = 1;
    *displayTicks = 0;
    return AAX_SUCCESS;
}

AAX_Result InstanceHost::GetTimeCodeInfo (AAX_EFrameRate* rate, int32_t* offset)
{
    if (rate == nullptr || offset == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *rate = AAX_eFrameRate_Undeclared;
    *offset = 0;
    return AAX_SUCCESS;
}

//==============================================================================
HostViewContainer::HostViewContainer (unsigned long windowID) : window (windowID)
{
    // Same pattern as the instance host: each of the three container versions is answered through
    // the newest one.
    auto* newest = static_cast<AAX_IACFViewContainer_V3*> (this);
    unknown.answer (IID_IAAXViewContainerV1, static_cast<AAX_IACFViewContainer*> (newest));
    unknown.answer (IID_IAAXViewContainerV2, static_cast<AAX_IACFViewContainer_V2*> (newest));
    unknown.answer (IID_IAAXViewContainerV3, newest);
}

AAX_Result HostViewContainer::GetModifiers (uint32_t* modifiers)
{
    if (modifiers == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *modifiers = 0;
    return AAX_SUCCESS;
}

AAX_Result HostViewContainer::SetViewSize (AAX_Point& size)
{
    // Sizes are only recorded; the host window is not resized.
    requestedSizes.push_back (size);
    return AAX_SUCCESS;
}
