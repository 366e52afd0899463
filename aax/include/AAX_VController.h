/*
 * Wraps the host's controller for one effect instance behind AAX_IController. The constructor
 * queries the host unknown for each controller version and for a component factory, and each
 * method then forwards to the one version that provides it. The private helpers serve the
 * page-table copies: one makes an empty host table, the other runs a copy into a table when the
 * version it needs is present.
 */
#pragma once

#include "AAX_IACFController.h"
#include "AAX_IController.h"
#include "ACFPtr.h"

/** The host controller in whichever of its seven versions the host offers.

    The versions are asked for once, at construction. An operation whose version is absent
    answers AAX_ERROR_NULL_OBJECT (version 1) or AAX_ERROR_UNIMPLEMENTED (later versions);
    nothing here throws.
*/
class AAX_VController : public AAX_IController
{
public:
    explicit AAX_VController (IACFUnknown* hostUnknown);
    ~AAX_VController() override;

    AAX_Result GetEffectID (AAX_IString* effectID) const override;
    AAX_Result GetSampleRate (AAX_CSampleRate* sampleRate) const override;
    AAX_Result GetInputStemFormat (AAX_EStemFormat* format) const override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* format) const override;
    AAX_Result GetSignalLatency (int32_t* samples) const override;
    // whichCycleCount selects which cycle-count property is read; the answer is written through
    // value.
    AAX_Result GetCycleCount (AAX_EProperty whichCycleCount, AAX_CPropertyValue* value) const override;
    AAX_Result GetTODLocation (AAX_CTimeOfDay* location) const override;
    AAX_Result SetSignalLatency (int32_t samples) override;
    // whichCycleCounts and values share the single count, so both must hold at least count
    // entries.
    AAX_Result SetCycleCount (AAX_EProperty* whichCycleCounts, AAX_CPropertyValue* values, int32_t count) override;
    AAX_Result PostPacket (AAX_CFieldIndex field, const void* payload, uint32_t payloadSize) override;
    AAX_Result SendNotification (AAX_CTypeID type) override;
    // Same notification as the overload above, but with a payload of dataSize bytes at data.
    AAX_Result SendNotification (AAX_CTypeID type, const void* data, uint32_t dataSize) override;
    AAX_Result GetCurrentMeterValue (AAX_CTypeID meterID, float* value) const override;
    AAX_Result GetMeterPeakValue (AAX_CTypeID meterID, float* value) const override;
    // Clearing is const because the peak and clip state live in the host: a const method can still
    // call through the held pointers, whose targets are not const.
    AAX_Result ClearMeterPeakValue (AAX_CTypeID meterID) const override;
    AAX_Result GetMeterCount (uint32_t* count) const override;
    AAX_Result GetMeterClipped (AAX_CTypeID meterID, AAX_CBoolean* clipped) const override;
    AAX_Result ClearMeterClipped (AAX_CTypeID meterID) const override;
    AAX_Result GetNextMIDIPacket (AAX_CFieldIndex* port, AAX_CMidiPacket* packet) override;
    AAX_Result GetHybridSignalLatency (int32_t* samples) const override;
    /** Without version 2 the timestamp is set to 0. */
    AAX_Result GetCurrentAutomationTimestamp (AAX_CTransportCounter* timestamp) const override;
    AAX_Result GetHostName (AAX_IString* hostName) const override;
    AAX_Result GetPlugInTargetPlatform (AAX_CTargetPlatform* platform) const override;
    AAX_Result GetIsAudioSuite (AAX_CBoolean* isAudioSuite) const override;
    AAX_Result HostV4Call26 (void* data, uint32_t dataSize) override;
    AAX_Result HostV5Call28 (void* data, uint32_t dataSize) override;
    AAX_Result HostV5Call27 (void* data, uint32_t dataSize) override;

    // manufacturerID, productID and plugInID pick the effect whose table is copied; the layout
    // variants pick it by layout name instead.
    AAX_IPageTable* CreateTableCopyForEffect (AAX_CPropertyValue manufacturerID,
                                              AAX_CPropertyValue productID,
                                              AAX_CPropertyValue plugInID,
                                              uint32_t tableType,
                                              int32_t tablePageSize) const override;
    AAX_IPageTable*
        CreateTableCopyForLayout (const char* effectID, const char* layoutName, uint32_t tableType, int32_t tablePageSize) const override;
    // The FromFile variants read the table from pageTableFilePath, whose text encoding
    // filePathEncoding gives.
    AAX_IPageTable* CreateTableCopyForEffectFromFile (const char* pageTableFilePath,
                                                      AAX_ETextEncoding filePathEncoding,
                                                      AAX_CPropertyValue manufacturerID,
                                                      AAX_CPropertyValue productID,
                                                      AAX_CPropertyValue plugInID,
                                                      uint32_t tableType,
                                                      int32_t tablePageSize) const override;
    AAX_IPageTable* CreateTableCopyForLayoutFromFile (const char* pageTableFilePath,
                                                      AAX_ETextEncoding filePathEncoding,
                                                      const char* layoutName,
                                                      uint32_t tableType,
                                                      int32_t tablePageSize) const override;

    AAX_VController (const AAX_VController&) = delete;
    AAX_VController& operator= (const AAX_VController&) = delete;

private:
    /** An empty host page table to copy into, or none without a factory. */
    ACFPtr<IACFUnknown> CreatePageTableComponent() const;

    // versionPresent says whether the controller version the copy needs is there; copy is taken by
    // forwarding reference, so a lambda can be passed without being copied.
    template <typename CopyOperation>
    AAX_IPageTable* copyTable (bool versionPresent, CopyOperation&& copy) const;

    // Oldest first, so that they are released newest first.
    ACFPtr<AAX_IACFController> v1;
    // Null when the host does not answer this version; v3 to v7 are likewise null for versions it
    // lacks.
    ACFPtr<AAX_IACFController_V2> v2;
    ACFPtr<AAX_IACFController_V3> v3;
    ACFPtr<AAX_IACFController_V4> v4;
    ACFPtr<AAX_IACFController_V5> v5;
    ACFPtr<AAX_IACFController_V6> v6;
    ACFPtr<AAX_IACFController_V7> v7;
    // The factory behind CreatePageTableComponent; without it no empty table can be made to copy
    // into.
    ACFPtr<IACFComponentFactory> componentFactory;
};
