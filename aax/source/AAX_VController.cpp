/*
 * Wraps the host's controller for a running plug-in instance. The constructor queries seven
 * versioned controller interfaces and the component factory; each may be null independently. Every
 * call forwards to the lowest version that offers it. A missing v1 gives a null-object error,
 * while a missing newer version gives unimplemented. Page-table copies create a host page-table
 * component, ask V6 or V7 to fill it, and return it wrapped in an AAX_VPageTable that the caller
 * takes ownership of.
 */
#include "AAX_VController.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"
#include "AAX_VPageTable.h"

#include <memory>

namespace
{
// Distinguishes a missing base interface (nullObject) from a newer interface the host does not
// offer (unimplemented).
constexpr AAX_Result nullObject = AAX_ERROR_NULL_OBJECT;
constexpr AAX_Result unimplemented = AAX_ERROR_UNIMPLEMENTED;
} // namespace

// Queries are independent, so, for example, v3 may be present while v2 is null. Each method checks
// only the member it calls.
AAX_VController::AAX_VController (IACFUnknown* hostUnknown) :
    v1 (ACFPtr<AAX_IACFController>::query (hostUnknown, IID_IAAXControllerV1)),
    v2 (ACFPtr<AAX_IACFController_V2>::query (hostUnknown, IID_IAAXControllerV2)),
    v3 (ACFPtr<AAX_IACFController_V3>::query (hostUnknown, IID_IAAXControllerV3)),
    v4 (ACFPtr<AAX_IACFController_V4>::query (hostUnknown, IID_IAAXControllerV4)),
    v5 (ACFPtr<AAX_IACFController_V5>::query (hostUnknown, IID_IAAXControllerV5)),
    v6 (ACFPtr<AAX_IACFController_V6>::query (hostUnknown, IID_IAAXControllerV6)),
    v7 (ACFPtr<AAX_IACFController_V7>::query (hostUnknown, IID_IAAXControllerV7)),
    componentFactory (ACFPtr<IACFComponentFactory>::query (hostUnknown, IID_IACFComponentFactory))
{
}

AAX_VController::~AAX_VController() = default;

//==============================================================================
AAX_Result AAX_VController::GetEffectID (AAX_IString* effectID) const { return v1 ? v1->GetEffectID (effectID) : nullObject; }

AAX_Result AAX_VController::GetSampleRate (AAX_CSampleRate* sampleRate) const { return v1 ? v1->GetSampleRate (sampleRate) : nullObject; }

AAX_Result AAX_VController::GetInputStemFormat (AAX_EStemFormat* format) const { return v1 ? v1->GetInputStemFormat (format) : nullObject; }

AAX_Result AAX_VController::GetOutputStemFormat (AAX_EStemFormat* format) const
{
    return v1 ? v1->GetOutputStemFormat (format) : nullObject;
}

AAX_Result AAX_VController::GetSignalLatency (int32_t* samples) const { return v1 ? v1->GetSignalLatency (samples) : nullObject; }

AAX_Result AAX_VController::GetCycleCount (AAX_EProperty whichCycleCount, AAX_CPropertyValue* value) const
{
    return v1 ? v1->GetCycleCount (whichCycleCount, value) : nullObject;
}

AAX_Result AAX_VController::GetTODLocation (AAX_CTimeOfDay* location) const { return v1 ? v1->GetTODLocation (location) : nullObject; }

AAX_Result AAX_VController::SetSignalLatency (int32_t samples) { return v1 ? v1->SetSignalLatency (samples) : nullObject; }

AAX_Result AAX_VController::SetCycleCount (AAX_EProperty* whichCycleCounts, AAX_CPropertyValue* values, int32_t count)
{
    return v1 ? v1->SetCycleCount (whichCycleCounts, values, count) : nullObject;
}

AAX_Result AAX_VController::PostPacket (AAX_CFieldIndex field, const void* payload, uint32_t payloadSize)
{
    return v1 ? v1->PostPacket (field, payload, payloadSize) : nullObject;
}

// This overload sends the notification with no payload: a null pointer and size 0.
AAX_Result AAX_VController::SendNotification (AAX_CTypeID type) { return v2 ? v2->SendNotification (type, nullptr, 0) : unimplemented; }

AAX_Result AAX_VController::SendNotification (AAX_CTypeID type, const void* data, uint32_t dataSize)
{
    return v2 ? v2->SendNotification (type, data, dataSize) : unimplemented;
}

AAX_Result AAX_VController::GetCurrentMeterValue (AAX_CTypeID meterID, float* value) const
{
    return v1 ? v1->GetCurrentMeterValue (meterID, value) : nullObject;
}

AAX_Result AAX_VController::GetMeterPeakValue (AAX_CTypeID meterID, float* value) const
{
    return v1 ? v1->GetMeterPeakValue (meterID, value) : nullObject;
}

AAX_Result AAX_VController::ClearMeterPeakValue (AAX_CTypeID meterID) const { return v1 ? v1->ClearMeterPeakValue (meterID) : nullObject; }

AAX_Result AAX_VController::GetMeterCount (uint32_t* count) const { return v1 ? v1->GetMeterCount (count) : nullObject; }

AAX_Result AAX_VController::GetMeterClipped (AAX_CTypeID meterID, AAX_CBoolean* clipped) const
{
    return v1 ? v1->GetMeterClipped (meterID, clipped) : nullObject;
}

AAX_Result AAX_VController::ClearMeterClipped (AAX_CTypeID meterID) const { return v1 ? v1->ClearMeterClipped (meterID) : nullObject; }

AAX_Result AAX_VController::GetNextMIDIPacket (AAX_CFieldIndex* port, AAX_CMidiPacket* packet)
{
    return v1 ? v1->GetNextMIDIPacket (port, packet) : nullObject;
}

AAX_Result AAX_VController::GetHybridSignalLatency (int32_t* samples) const
{
    return v2 ? v2->GetHybridSignalLatency (samples) : unimplemented;
}

AAX_Result AAX_VController::GetCurrentAutomationTimestamp (AAX_CTransportCounter* timestamp) const
{
    if (v2)
        return v2->GetCurrentAutomationTimestamp (timestamp);

    // Without V2, the timestamp is still set to 0, so the caller reads a defined value alongside
    // the error.
    if (timestamp != nullptr)
        *timestamp = 0;

    return unimplemented;
}

AAX_Result AAX_VController::GetHostName (AAX_IString* hostName) const { return v2 ? v2->GetHostName (hostName) : unimplemented; }

AAX_Result AAX_VController::GetPlugInTargetPlatform (AAX_CTargetPlatform* platform) const
{
    return v3 ? v3->GetPlugInTargetPlatform (platform) : unimplemented;
}

AAX_Result AAX_VController::GetIsAudioSuite (AAX_CBoolean* isAudioSuite) const
{
    return v3 ? v3->GetIsAudioSuite (isAudioSuite) : unimplemented;
}

// The buffer and its size are forwarded unchanged, and nothing here interprets them.
AAX_Result AAX_VController::HostV4Call26 (void* data, uint32_t dataSize) { return v4 ? v4->HostV4Call26 (data, dataSize) : unimplemented; }

AAX_Result AAX_VController::HostV5Call28 (void* data, uint32_t dataSize) { return v5 ? v5->HostV5Call28 (data, dataSize) : unimplemented; }

AAX_Result AAX_VController::HostV5Call27 (void* data, uint32_t dataSize) { return v5 ? v5->HostV5Call27 (data, dataSize) : unimplemented; }

//==============================================================================
ACFPtr<IACFUnknown> AAX_VController::CreatePageTableComponent() const
{
    // The component may be null, and copyTable checks for that.
    return ACFPtr<IACFUnknown>::create (componentFactory.get(), CLSID_AAXPageTable, IID_IAAXPageTableV2);
}

// Returns null without creating a component when the needed interface version is absent. A failed
// copy or a null component also gives null.
template <typename CopyOperation>
AAX_IPageTable* AAX_VController::copyTable (bool versionPresent, CopyOperation&& copy) const
{
    if (! versionPresent)
        return nullptr;

    // Our reference to the host table goes when this returns; the wrapper holds its own.
    const auto table = CreatePageTableComponent();

    // Both a failed host copy and a null component give null, so no wrapper is built.
    if (copy (table.get()) != AAX_SUCCESS || ! table)
        return nullptr;

    // An allocation failure or a throw from the wrapper's constructor gives null instead of
    // escaping. On success, release gives ownership of the wrapper to the caller.
    try
    {
        return std::make_unique<AAX_VPageTable> (table.get()).release();
    }
    catch (...)
    {
        return nullptr;
    }
}

AAX_IPageTable* AAX_VController::CreateTableCopyForEffect (AAX_CPropertyValue manufacturerID,
                                                           AAX_CPropertyValue productID,
                                                           AAX_CPropertyValue plugInID,
                                                           uint32_t tableType,
                                                           int32_t tablePageSize) const
{
    // The lambda captures by reference and runs only inside copyTable, before this function
    // returns, so the captured arguments are still alive. It runs only when v6 was present.
    return copyTable (static_cast<bool> (v6),
                      [&] (IACFUnknown* table)
                      { return v6->CopyTableForEffect (manufacturerID, productID, plugInID, tableType, tablePageSize, table); });
}

AAX_IPageTable* AAX_VController::CreateTableCopyForLayout (const char* effectID,
                                                           const char* layoutName,
                                                           uint32_t tableType,
                                                           int32_t tablePageSize) const
{
    return copyTable (static_cast<bool> (v6),
                      [&] (IACFUnknown* table) { return v6->CopyTableForLayout (effectID, layoutName, tableType, tablePageSize, table); });
}

AAX_IPageTable* AAX_VController::CreateTableCopyForEffectFromFile (const char* pageTableFilePath,
                                                                   AAX_ETextEncoding filePathEncoding,
                                                                   AAX_CPropertyValue manufacturerID,
                                                                   AAX_CPropertyValue productID,
                                                                   AAX_CPropertyValue plugInID,
                                                                   uint32_t tableType,
                                                                   int32_t tablePageSize) const
{
    // The file-based variants need V7; the path is passed with its stated text encoding.
    return copyTable (static_cast<bool> (v7),
                      [&] (IACFUnknown* table)
                      {
                          return v7->CopyTableForEffectFromFile (pageTableFilePath,
                                                                 filePathEncoding,
                                                                 manufacturerID,
                                                                 productID,
                                                                 plugInID,
                                                                 tableType,
                                                                 tablePageSize,
                                                                 table);
                      });
}

AAX_IPageTable* AAX_VController::CreateTableCopyForLayoutFromFile (const char* pageTableFilePath,
                                                                   AAX_ETextEncoding filePathEncoding,
                                                                   const char* layoutName,
                                                                   uint32_t tableType,
                                                                   int32_t tablePageSize) const
{
    return copyTable (
        static_cast<bool> (v7),
        [&] (IACFUnknown* table)
        { return v7->CopyTableForLayoutFromFile (pageTableFilePath, filePathEncoding, layoutName, tableType, tablePageSize, table); });
}
