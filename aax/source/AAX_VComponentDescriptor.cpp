/*
 * Wraps a host component descriptor. The constructor creates the V1 object through the host's
 * factory and queries V2 and V3 from that same object. Each Add call forwards to the lowest
 * version that offers it. AddProcessProc hands the whole job to V3 when present. Without V3,
 * ManuallyAddProcessProcs reads procedure pointers or symbol names from the property map. It then
 * registers a native and/or a TI procedure, and writes their selectors into a zero-terminated
 * array owned by the caller. Property maps made here are owned by this descriptor.
 */
#include "AAX_VComponentDescriptor.h"

#include "AAX_Assert.h"
#include "AAX_CHostServices.h"
#include "AAX_Errors.h"
#include "AAX_UIDs.h"

#include <algorithm>

namespace
{
// Returned when v1 is null. Methods that need V2 return the unimplemented error instead.
constexpr AAX_Result nullObject = AAX_ERROR_NULL_OBJECT;

/** A pointer property, or null; a missing one is traced when it has a name to trace. */
const void* pointerProperty (const AAX_IPropertyMap& map, AAX_EProperty property, const char* nameToTraceWhenMissing)
{
    const void* value = nullptr;

    // Only required procedures pass a name. A missing optional one stays silent, and a missing
    // entry of either kind yields null.
    if (! map.GetPointerProperty (property, &value) && nameToTraceWhenMissing != nullptr)
        AAX_CHostServices::Trace (AAX_eTracePriorityHost_High,
                                  "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for %s",
                                  nameToTraceWhenMissing);

    return value;
}

/** Maps store procedures untyped. */
template <typename Procedure>
Procedure asProcedure (const void* pointer)
{
    // Turns an untyped map entry back into the caller's procedure type. A missing entry becomes a
    // null procedure.
    return reinterpret_cast<Procedure> (const_cast<void*> (pointer));
}
} // namespace

AAX_VComponentDescriptor::AAX_VComponentDescriptor (IACFUnknown* host) : hostUnknown (ACFPtr<IACFUnknown>::retain (host))
{
    const auto factory = ACFPtr<IACFComponentFactory>::queryRequired (host, IID_IACFComponentFactory);

    v1 = ACFPtr<AAX_IACFComponentDescriptor>::create (factory.get(), CLSID_AAXComponentDescriptor, IID_IAAXComponentDescriptorV1);
    // V2 and V3 are queried from the V1 object, so both are null whenever V1 is.
    v2 = ACFPtr<AAX_IACFComponentDescriptor_V2>::query (v1.get(), IID_IAAXComponentDescriptorV2);
    v3 = ACFPtr<AAX_IACFComponentDescriptor_V3>::query (v1.get(), IID_IAAXComponentDescriptorV3);
}

AAX_VComponentDescriptor::~AAX_VComponentDescriptor() = default;

//==============================================================================
AAX_Result AAX_VComponentDescriptor::Clear() { return v1 ? v1->Clear() : nullObject; }

AAX_Result AAX_VComponentDescriptor::AddAudioIn (AAX_CFieldIndex field) { return v1 ? v1->AddAudioIn (field) : nullObject; }

AAX_Result AAX_VComponentDescriptor::AddAudioOut (AAX_CFieldIndex field) { return v1 ? v1->AddAudioOut (field) : nullObject; }

AAX_Result AAX_VComponentDescriptor::AddAudioBufferLength (AAX_CFieldIndex field)
{
    return v1 ? v1->AddAudioBufferLength (field) : nullObject;
}

AAX_Result AAX_VComponentDescriptor::AddSampleRate (AAX_CFieldIndex field) { return v1 ? v1->AddSampleRate (field) : nullObject; }

AAX_Result AAX_VComponentDescriptor::AddClock (AAX_CFieldIndex field) { return v1 ? v1->AddClock (field) : nullObject; }

AAX_Result AAX_VComponentDescriptor::AddSideChainIn (AAX_CFieldIndex field) { return v1 ? v1->AddSideChainIn (field) : nullObject; }

AAX_Result AAX_VComponentDescriptor::AddDataInPort (AAX_CFieldIndex field, uint32_t packetSize)
{
    return v1 ? v1->AddDataInPort (field, packetSize) : nullObject;
}

AAX_Result AAX_VComponentDescriptor::AddAuxOutputStem (AAX_CFieldIndex field, int32_t stemFormat, const char* name)
{
    return v1 ? v1->AddAuxOutputStem (field, stemFormat, name) : nullObject;
}

AAX_Result AAX_VComponentDescriptor::AddPrivateData (AAX_CFieldIndex field, int32_t dataSize)
{
    return v1 ? v1->AddPrivateData (field, dataSize) : nullObject;
}

AAX_Result AAX_VComponentDescriptor::AddTemporaryData (AAX_CFieldIndex field, uint32_t dataElementSize)
{
    // A host without V2 reports unimplemented rather than a null object.
    return v2 ? v2->AddTemporaryData (field, dataElementSize) : AAX_Result (AAX_ERROR_UNIMPLEMENTED);
}

AAX_Result AAX_VComponentDescriptor::AddDmaInstance (AAX_CFieldIndex field, int32_t dmaMode)
{
    return v1 ? v1->AddDmaInstance (field, dmaMode) : nullObject;
}

AAX_Result AAX_VComponentDescriptor::AddMeters (AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t meterCount)
{
    return v1 ? v1->AddMeters (field, meterIDs, meterCount) : nullObject;
}

AAX_Result AAX_VComponentDescriptor::AddMIDINode (AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name, uint32_t channelMask)
{
    return v1 ? v1->AddMIDINode (field, type, name, channelMask) : nullObject;
}

AAX_Result AAX_VComponentDescriptor::AddReservedField (AAX_CFieldIndex field, uint32_t fieldType)
{
    return v1 ? v1->AddReservedField (field, fieldType) : nullObject;
}

//==============================================================================
AAX_IPropertyMap* AAX_VComponentDescriptor::NewPropertyMap() { return propertyMaps.Add (hostUnknown.get()); }

AAX_IPropertyMap* AAX_VComponentDescriptor::DuplicatePropertyMap (AAX_IPropertyMap* source)
{
    // Returns null if the new map cannot be made. With a null source, it returns an empty new map.
    auto* copy = NewPropertyMap();

    if (copy == nullptr || source == nullptr)
        return copy;

    // Walks property numbers 10 through 401 inclusive (392 values), so a property outside that
    // range is not copied. Each number tries the value form first, then the pointer form.
    for (int32_t number = 10; number <= 401; ++number)
    {
        const auto property = static_cast<AAX_EProperty> (number);
        AAX_CPropertyValue value = 0;
        const void* pointer = nullptr;

        if (source->GetProperty (property, &value))
            copy->AddProperty (property, value);
        else if (source->GetPointerProperty (property, &pointer))
            copy->AddPointerProperty (property, pointer);
    }

    return copy;
}

//==============================================================================
AAX_Result AAX_VComponentDescriptor::AddProcessProc_Native (AAX_CProcessProc processProc,
                                                            AAX_IPropertyMap* properties,
                                                            AAX_CInstanceInitProc instanceInitProc,
                                                            AAX_CBackgroundProc backgroundProc,
                                                            AAX_CSelector* procID)
{
    if (! v1)
        return nullObject;

    // A null process procedure is rejected before reaching the host. The init and background
    // procedures may be null.
    if (processProc == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    return v1->AddProcessProc_Native (processProc, AAX_VPropertyMap::HostObjectOf (properties), instanceInitProc, backgroundProc, procID);
}

AAX_Result AAX_VComponentDescriptor::AddProcessProc_TI (const char* dllFileName,
                                                        const char* processProcSymbol,
                                                        AAX_IPropertyMap* properties,
                                                        const char* instanceInitProcSymbol,
                                                        const char* backgroundProcSymbol,
                                                        AAX_CSelector* procID)
{
    if (! v1)
        return nullObject;

    // Only the DLL name and the process symbol are required; the init and background symbols may
    // be null.
    if (dllFileName == nullptr || processProcSymbol == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    return v1->AddProcessProc_TI (dllFileName,
                                  processProcSymbol,
                                  AAX_VPropertyMap::HostObjectOf (properties),
                                  instanceInitProcSymbol,
                                  backgroundProcSymbol,
                                  procID);
}

AAX_Result AAX_VComponentDescriptor::AddProcessProc (AAX_IPropertyMap* properties, AAX_CSelector* procIDs, int32_t capacity)
{
    // V3 registers every procedure and fills procIDs itself.
    if (v3)
        return v3->AddProcessProc (AAX_VPropertyMap::HostObjectOf (properties), procIDs, capacity);

    // The fallback needs V1 and a map; a null map ends in the null-object error.
    if (v1 && properties != nullptr)
        return ManuallyAddProcessProcs (*properties, procIDs, capacity);

    return nullObject;
}

AAX_Result AAX_VComponentDescriptor::ManuallyAddProcessProcs (AAX_IPropertyMap& properties, AAX_CSelector* procIDs, int32_t capacity)
{
    AAX_CPropertyValue unused = 0;
    // A map may carry both a native or AudioSuite ID and a TI ID, and then two procedures are
    // registered. The property values themselves are ignored.
    const bool isNative = properties.GetProperty (AAX_eProperty_PlugInID_Native, &unused) ||
                          properties.GetProperty (AAX_eProperty_PlugInID_AudioSuite, &unused);
    const bool isTI = properties.GetProperty (AAX_eProperty_PlugInID_TI, &unused);

    std::vector<AAX_CSelector> ids;

    if (isNative)
    {
        // A missing native process procedure is traced and becomes null, which
        // AddProcessProc_Native then rejects as a null argument.
        const auto processProc = asProcedure<AAX_CProcessProc> (
            pointerProperty (properties, AAX_eProperty_NativeProcessProc, "AAX_eProperty_NativeProcessProc"));
        const auto initProc =
            asProcedure<AAX_CInstanceInitProc> (pointerProperty (properties, AAX_eProperty_NativeInstanceInitProc, nullptr));
        const auto backgroundProc =
            asProcedure<AAX_CBackgroundProc> (pointerProperty (properties, AAX_eProperty_NativeBackgroundProc, nullptr));

        // The block length is registered with the component, not with the procedure.
        AAX_IPropertyMap* mapInUse = &properties;

        // The caller's map is never modified. The duplicate without the buffer length is a new map
        // owned by this descriptor. If duplication or removal fails, the original map is used.
        if (properties.GetProperty (AAX_eProperty_AudioBufferLength, &unused))
        {
            auto* duplicate = DuplicatePropertyMap (&properties);

            // A duplicate without a host object is not used.
            if (duplicate != nullptr && duplicate->GetIUnknown() != nullptr)
            {
                const auto gotPropertySuccess = duplicate->GetProperty (AAX_eProperty_AudioBufferLength, &unused);
                AAX_ASSERT (0 != gotPropertySuccess);

                if (gotPropertySuccess != 0)
                {
                    const auto removeNativeAudioBufferLengthResult = duplicate->RemoveProperty (AAX_eProperty_AudioBufferLength);
                    AAX_ASSERT (AAX_SUCCESS == removeNativeAudioBufferLengthResult);
                    mapInUse = duplicate;
                }
            }
        }

        AAX_CSelector id = 0;
        const auto result = AddProcessProc_Native (processProc, mapInUse, initProc, backgroundProc, &id);

        // A native failure returns at once, so no TI procedure is registered.
        if (result != AAX_SUCCESS)
            return result;

        ids.push_back (id);
    }

    if (isTI)
    {
        // The TI entries are C strings stored as pointer properties.
        const auto text = [&properties] (AAX_EProperty property, const char* nameToTraceWhenMissing)
        { return static_cast<const char*> (pointerProperty (properties, property, nameToTraceWhenMissing)); };

        const auto* dllFileName = text (AAX_eProperty_TIDLLFileName, "AAX_eProperty_TIDLLFileName");
        const auto* processProc = text (AAX_eProperty_TIProcessProc, "AAX_eProperty_TIProcessProc");
        const auto* initProc = text (AAX_eProperty_TIInstanceInitProc, nullptr);
        const auto* backgroundProc = text (AAX_eProperty_TIBackgroundProc, nullptr);

        AAX_CSelector id = 0;
        // The TI procedure gets the caller's map unchanged, including any buffer length.
        const auto result = AddProcessProc_TI (dllFileName, processProc, &properties, initProc, backgroundProc, &id);

        if (result != AAX_SUCCESS)
            return result;

        ids.push_back (id);
    }

    // With no output array, the selectors are not reported, but the procedures stay registered.
    if (procIDs == nullptr)
        return AAX_SUCCESS;

    // There must be room for every selector plus the terminator. For example, two selectors need a
    // capacity of 3, and a capacity of 2 overflows after both procedures are already registered.
    if (static_cast<int64_t> (ids.size()) >= capacity)
        return AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW;

    std::copy (ids.begin(), ids.end(), procIDs);
    // A zero selector marks the end of the list for the caller.
    procIDs[ids.size()] = 0;
    return AAX_SUCCESS;
}
