/*
 * Declares the host's controller for one effect instance, which the plug-in queries for its
 * environment (sample rate, stem formats, latency, cycle counts, meters, MIDI) and uses to push
 * data back. Versions 1 to 5 form one single-inheritance chain, so each adds slots after its
 * base's last. Versions 6 and 7 derive from IACFUnknown itself, so their numbering starts again at
 * 3, and a pointer to one line is not a pointer to the other. Every destructor is protected and
 * non-virtual, so no interface pointer can delete the object.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

// Only declared here; the text getters write into an AAX_IString that the caller owns and passes
// in.
class AAX_IString;

/* The host's controller of one effect instance. Versions 1 to 5 extend one another; versions 6
   and 7 (page-table copies) form a line of their own that starts again after the IACFUnknown
   slots. Slot numbers count the three IACFUnknown slots first.
*/

class AAX_IACFController : public IACFUnknown
{
public:
    virtual AAX_Result GetEffectID (AAX_IString* effectID) = 0;                                                        // 3
    virtual AAX_Result GetSampleRate (AAX_CSampleRate* sampleRate) = 0;                                                // 4
    virtual AAX_Result GetInputStemFormat (AAX_EStemFormat* format) = 0;                                               // 5
    virtual AAX_Result GetOutputStemFormat (AAX_EStemFormat* format) = 0;                                              // 6
    // Reads the latency in samples; SetSignalLatency in slot 10 writes the same quantity.
    virtual AAX_Result GetSignalLatency (int32_t* samples) = 0;                                                        // 7
    // Reads one cycle count at a time, picked by property; SetCycleCount in slot 11 writes several
    // at once.
    virtual AAX_Result GetCycleCount (AAX_EProperty whichCycleCount, AAX_CPropertyValue* value) = 0;                   // 8
    virtual AAX_Result GetTODLocation (AAX_CTimeOfDay* location) = 0;                                                  // 9
    virtual AAX_Result SetSignalLatency (int32_t samples) = 0;                                                         // 10
    // whichCycleCounts and values are parallel arrays of count entries: values[i] is the value for
    // whichCycleCounts[i]. A count of 2 reads two entries from each array.
    virtual AAX_Result SetCycleCount (AAX_EProperty* whichCycleCounts, AAX_CPropertyValue* values, int32_t count) = 0; // 11
    // Sends payloadSize bytes starting at payload to the context field at index field.
    virtual AAX_Result PostPacket (AAX_CFieldIndex field, const void* payload, uint32_t payloadSize) = 0;              // 12
    // The meter calls all address a meter by its meterID.
    virtual AAX_Result GetCurrentMeterValue (AAX_CTypeID meterID, float* value) = 0;                                   // 13
    virtual AAX_Result GetMeterPeakValue (AAX_CTypeID meterID, float* value) = 0;                                      // 14
    // Clears the peak value that slot 14 reads, on its own, without touching the clipped flag that
    // slots 16 and 17 handle.
    virtual AAX_Result ClearMeterPeakValue (AAX_CTypeID meterID) = 0;                                                  // 15
    virtual AAX_Result GetMeterClipped (AAX_CTypeID meterID, AAX_CBoolean* clipped) = 0;                               // 16
    virtual AAX_Result ClearMeterClipped (AAX_CTypeID meterID) = 0;                                                    // 17
    virtual AAX_Result GetMeterCount (uint32_t* count) = 0;                                                            // 18
    // Both arguments are outputs: port receives the field index the packet belongs to, and packet
    // receives the packet itself.
    virtual AAX_Result GetNextMIDIPacket (AAX_CFieldIndex* port, AAX_CMidiPacket* packet) = 0;                         // 19

protected:
    ~AAX_IACFController() = default;
};

// Extends version 1 directly, so SendNotification takes slot 20, right after GetNextMIDIPacket.
class AAX_IACFController_V2 : public AAX_IACFController
{
public:
    // data points to dataSize bytes whose meaning depends on type.
    virtual AAX_Result SendNotification (AAX_CTypeID type, const void* data, uint32_t dataSize) = 0; // 20
    // Reported in samples, like GetSignalLatency.
    virtual AAX_Result GetHybridSignalLatency (int32_t* samples) = 0;                                // 21
    virtual AAX_Result GetCurrentAutomationTimestamp (AAX_CTransportCounter* timestamp) = 0;         // 22
    virtual AAX_Result GetHostName (AAX_IString* hostName) = 0;                                      // 23

protected:
    ~AAX_IACFController_V2() = default;
};

class AAX_IACFController_V3 : public AAX_IACFController_V2
{
public:
    virtual AAX_Result GetPlugInTargetPlatform (AAX_CTargetPlatform* platform) = 0; // 24
    virtual AAX_Result GetIsAudioSuite (AAX_CBoolean* isAudioSuite) = 0;            // 25

protected:
    ~AAX_IACFController_V3() = default;
};

// Adds slot 26 after version 3's last slot, 25.
class AAX_IACFController_V4 : public AAX_IACFController_V3
{
public:
    // Takes a caller buffer and its size in bytes.
    virtual AAX_Result HostV4Call26 (void* data, uint32_t dataSize) = 0; // 26

protected:
    ~AAX_IACFController_V4() = default;
};

// Adds slots 27 and 28, each with the same buffer-and-size shape as slot 26.
class AAX_IACFController_V5 : public AAX_IACFController_V4
{
public:
    virtual AAX_Result HostV5Call27 (void* data, uint32_t dataSize) = 0; // 27
    virtual AAX_Result HostV5Call28 (void* data, uint32_t dataSize) = 0; // 28

protected:
    ~AAX_IACFController_V5() = default;
};

/** Copies of the host's page tables into a table object that the caller made; the table comes last. */
class AAX_IACFController_V6 : public IACFUnknown
{
public:
    // Names the effect by three property values (manufacturer, product, plug-in); tableType and
    // tablePageSize select which table is copied and its page size.
    virtual AAX_Result CopyTableForEffect (AAX_CPropertyValue manufacturerID,
                                           AAX_CPropertyValue productID,
                                           AAX_CPropertyValue plugInID,
                                           uint32_t tableType,
                                           int32_t tablePageSize,
                                           IACFUnknown* pageTable) = 0; // 3
    // Names the effect by its effectID string, plus a layout name, in place of the three numeric
    // identifiers of slot 3.
    virtual AAX_Result CopyTableForLayout (const char* effectID,
                                           const char* layoutName,
                                           uint32_t tableType,
                                           int32_t tablePageSize,
                                           IACFUnknown* pageTable) = 0; // 4

protected:
    ~AAX_IACFController_V6() = default;
};

// Continues the version 6 line, so its methods take slots 5 and 6, not slots after version 5's 28.
class AAX_IACFController_V7 : public AAX_IACFController_V6
{
public:
    // Works like CopyTableForEffect, but the host reads the table from the file at
    // pageTableFilePath, whose text is encoded as filePathEncoding says.
    virtual AAX_Result CopyTableForEffectFromFile (const char* pageTableFilePath,
                                                   AAX_ETextEncoding filePathEncoding,
                                                   AAX_CPropertyValue manufacturerID,
                                                   AAX_CPropertyValue productID,
                                                   AAX_CPropertyValue plugInID,
                                                   uint32_t tableType,
                                                   int32_t tablePageSize,
                                                   IACFUnknown* pageTable) = 0; // 5
    // Works like CopyTableForLayout, reading from a file; no effectID is passed here, unlike slot
    // 4.
    virtual AAX_Result CopyTableForLayoutFromFile (const char* pageTableFilePath,
                                                   AAX_ETextEncoding filePathEncoding,
                                                   const char* layoutName,
                                                   uint32_t tableType,
                                                   int32_t tablePageSize,
                                                   IACFUnknown* pageTable) = 0; // 6

protected:
    ~AAX_IACFController_V7() = default;
};
