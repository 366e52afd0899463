/*
 * Declares the plug-in's plain C++ view of the host controller of one effect instance. It covers
 * queries about format, latency, meters, MIDI and the host; commands that set latency and cycle
 * counts or post packets and notifications; and factories for page-table copies. Unlike the IACF
 * interfaces, its destructor is public and virtual, so an implementation can be deleted through
 * this pointer. Results come back through output pointers, with the AAX_Result as status.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

/* Text outputs such as the effect ID and the host name are written into a caller-supplied
   AAX_IString rather than returned as a buffer. */
class AAX_IString;
class AAX_IPageTable;

/** The plug-in's view of the host controller of one effect instance. */
class AAX_IController
{
public:
    virtual ~AAX_IController() = default;

    virtual AAX_Result GetEffectID (AAX_IString* effectID) const = 0;
    virtual AAX_Result GetSampleRate (AAX_CSampleRate* sampleRate) const = 0;
    virtual AAX_Result GetInputStemFormat (AAX_EStemFormat* format) const = 0;
    virtual AAX_Result GetOutputStemFormat (AAX_EStemFormat* format) const = 0;
    virtual AAX_Result GetSignalLatency (int32_t* samples) const = 0;
    virtual AAX_Result GetCycleCount (AAX_EProperty whichCycleCount, AAX_CPropertyValue* value) const = 0;
    virtual AAX_Result GetTODLocation (AAX_CTimeOfDay* location) const = 0;
    virtual AAX_Result SetSignalLatency (int32_t samples) = 0;
    /* whichCycleCounts and values are parallel arrays of count entries, and entry i of values
       belongs to entry i of whichCycleCounts. */
    virtual AAX_Result SetCycleCount (AAX_EProperty* whichCycleCounts, AAX_CPropertyValue* values, int32_t count) = 0;
    /* field is an algorithm-context field index, the same index type the component descriptor's
       Add methods take; payloadSize is the number of bytes read from payload. */
    virtual AAX_Result PostPacket (AAX_CFieldIndex field, const void* payload, uint32_t payloadSize) = 0;
    /** Sends a notification that carries no data. */
    virtual AAX_Result SendNotification (AAX_CTypeID type) = 0;
    virtual AAX_Result SendNotification (AAX_CTypeID type, const void* data, uint32_t dataSize) = 0;
    /* meterID is an AAX_CTypeID meter identifier of the kind the component descriptor's AddMeters
       lists. */
    virtual AAX_Result GetCurrentMeterValue (AAX_CTypeID meterID, float* value) const = 0;
    virtual AAX_Result GetMeterPeakValue (AAX_CTypeID meterID, float* value) const = 0;
    /* The Clear methods are declared const, so they can be called through a const controller even
       though they act on the host's meter state. */
    virtual AAX_Result ClearMeterPeakValue (AAX_CTypeID meterID) const = 0;
    virtual AAX_Result GetMeterCount (uint32_t* count) const = 0;
    virtual AAX_Result GetMeterClipped (AAX_CTypeID meterID, AAX_CBoolean* clipped) const = 0;
    virtual AAX_Result ClearMeterClipped (AAX_CTypeID meterID) const = 0;
    /* Yields one MIDI packet per call, together with the field index of the port it came from. */
    virtual AAX_Result GetNextMIDIPacket (AAX_CFieldIndex* port, AAX_CMidiPacket* packet) = 0;
    virtual AAX_Result GetHybridSignalLatency (int32_t* samples) const = 0;
    virtual AAX_Result GetCurrentAutomationTimestamp (AAX_CTransportCounter* timestamp) const = 0;
    virtual AAX_Result GetHostName (AAX_IString* hostName) const = 0;
    virtual AAX_Result GetPlugInTargetPlatform (AAX_CTargetPlatform* platform) const = 0;
    virtual AAX_Result GetIsAudioSuite (AAX_CBoolean* isAudioSuite) const = 0;
    virtual AAX_Result HostV4Call26 (void* data, uint32_t dataSize) = 0;
    virtual AAX_Result HostV5Call28 (void* data, uint32_t dataSize) = 0;
    virtual AAX_Result HostV5Call27 (void* data, uint32_t dataSize) = 0;

    /** Copies of the host's page tables. Each returns a new table that the caller owns and
        deletes, or null when the host lacks the operation or fails.
    */
    virtual AAX_IPageTable* CreateTableCopyForEffect (AAX_CPropertyValue manufacturerID,
                                                      AAX_CPropertyValue productID,
                                                      AAX_CPropertyValue plugInID,
                                                      uint32_t tableType,
                                                      int32_t tablePageSize) const = 0;
    /* Looks the table up by effect identifier and layout name instead of by the manufacturer,
       product and plug-in ID values used above. */
    virtual AAX_IPageTable*
        CreateTableCopyForLayout (const char* effectID, const char* layoutName, uint32_t tableType, int32_t tablePageSize) const = 0;
    /* The FromFile forms name the table's file by path, with filePathEncoding giving that path's
       text encoding; the remaining arguments match the two forms above. */
    virtual AAX_IPageTable* CreateTableCopyForEffectFromFile (const char* pageTableFilePath,
                                                              AAX_ETextEncoding filePathEncoding,
                                                              AAX_CPropertyValue manufacturerID,
                                                              AAX_CPropertyValue productID,
                                                              AAX_CPropertyValue plugInID,
                                                              uint32_t tableType,
                                                              int32_t tablePageSize) const = 0;
    virtual AAX_IPageTable* CreateTableCopyForLayoutFromFile (const char* pageTableFilePath,
                                                              AAX_ETextEncoding filePathEncoding,
                                                              const char* layoutName,
                                                              uint32_t tableType,
                                                              int32_t tablePageSize) const = 0;
};
