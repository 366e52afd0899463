/*
 * Declares the interface through which the host reaches one effect instance's data model: setup
 * and teardown, parameter queries and edits, coefficients, state chunks, custom data, curves, MIDI
 * and page tables. Parameters are named by AAX_CParamID, and index-based getters map to and from
 * those IDs. Getters are const and write through out-pointers or caller-owned AAX_IString objects.
 * Versions 2 to 4 each derive from the one before, so each new method takes the slot after its
 * base's last, and the slot comments hold only while declaration order is kept. Destructors are
 * protected and non-virtual.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

// Only declared here; GetParameter hands back a pointer to one through an out-pointer.
class AAX_IParameter;
class AAX_IString;

/** The data model of one effect instance as the host reaches it: parameters, coefficients,
    chunks and notifications. Each version extends the one before; slots count the three
    IACFUnknown slots first.
*/
class AAX_IACFEffectParameters : public IACFUnknown
{
public:
    // Receives the host's controller as a bare IACFUnknown, which the implementation queries for
    // the controller interface it needs.
    virtual AAX_Result Initialize (IACFUnknown* controller) = 0;                                                                 // 3
    virtual AAX_Result Uninitialize() = 0;                                                                                       // 4
    virtual AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) = 0;                             // 5
    virtual AAX_Result GetNumberOfParameters (int32_t* numParameters) const = 0;                                                 // 6
    virtual AAX_Result GetMasterBypassParameter (AAX_IString* parameterID) const = 0;                                            // 7
    virtual AAX_Result GetParameterIsAutomatable (AAX_CParamID parameterID, AAX_CBoolean* automatable) const = 0;                // 8
    virtual AAX_Result GetParameterNumberOfSteps (AAX_CParamID parameterID, int32_t* numSteps) const = 0;                        // 9
    virtual AAX_Result GetParameterName (AAX_CParamID parameterID, AAX_IString* name) const = 0;                                 // 10
    // Same as GetParameterName, but length asks for a name that fits in that many characters.
    virtual AAX_Result GetParameterNameOfLength (AAX_CParamID parameterID, AAX_IString* name, int32_t length) const = 0;         // 11
    virtual AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID parameterID, double* value) const = 0;                   // 12
    virtual AAX_Result SetParameterDefaultNormalizedValue (AAX_CParamID parameterID, double value) = 0;                          // 13
    virtual AAX_Result GetParameterType (AAX_CParamID parameterID, AAX_EParameterType* type) const = 0;                          // 14
    virtual AAX_Result GetParameterOrientation (AAX_CParamID parameterID, AAX_EParameterOrientation* orientation) const = 0;     // 15
    // The one non-const parameter getter; it returns the parameter object itself through the
    // double pointer rather than a single property.
    virtual AAX_Result GetParameter (AAX_CParamID parameterID, AAX_IParameter** parameter) = 0;                                  // 16
    virtual AAX_Result GetParameterIndex (AAX_CParamID parameterID, int32_t* index) const = 0;                                   // 17
    // The counterpart of GetParameterIndex: one maps an ID to its index, the other an index back
    // to its ID.
    virtual AAX_Result GetParameterIDFromIndex (int32_t index, AAX_IString* parameterID) const = 0;                              // 18
    virtual AAX_Result GetParameterValueInfo (AAX_CParamID parameterID, int32_t selector, int32_t* value) const = 0;             // 19
    // Parses text into a value; GetParameterStringFromValue in slot 21 goes the other way.
    virtual AAX_Result GetParameterValueFromString (AAX_CParamID parameterID, double* value, const AAX_IString& text) const = 0; // 20
    // maxLength caps the length of the text written, so a shorter display string can be asked for.
    virtual AAX_Result
        GetParameterStringFromValue (AAX_CParamID parameterID, double value, AAX_IString* text, int32_t maxLength) const = 0;     // 21
    virtual AAX_Result GetParameterValueString (AAX_CParamID parameterID, AAX_IString* text, int32_t maxLength) const = 0;        // 22
    virtual AAX_Result GetParameterNormalizedValue (AAX_CParamID parameterID, double* value) const = 0;                           // 23
    virtual AAX_Result SetParameterNormalizedValue (AAX_CParamID parameterID, double value) = 0;                                  // 24
    // delta is added to the current normalized value rather than replacing it.
    virtual AAX_Result SetParameterNormalizedRelative (AAX_CParamID parameterID, double delta) = 0;                               // 25
    // TouchParameter and ReleaseParameter bracket an edit gesture on a parameter; slot 28 reports
    // the same touched state as a flag.
    virtual AAX_Result TouchParameter (AAX_CParamID parameterID) = 0;                                                             // 26
    virtual AAX_Result ReleaseParameter (AAX_CParamID parameterID) = 0;                                                           // 27
    virtual AAX_Result UpdateParameterTouch (AAX_CParamID parameterID, AAX_CBoolean touched) = 0;                                 // 28
    // The Update calls carry the value along with where the change came from (source), unlike the
    // Set calls in slots 24 and 25.
    virtual AAX_Result UpdateParameterNormalizedValue (AAX_CParamID parameterID, double value, AAX_EUpdateSource source) = 0;     // 29
    virtual AAX_Result UpdateParameterNormalizedRelative (AAX_CParamID parameterID, double delta) = 0;                            // 30
    virtual AAX_Result GenerateCoefficients() = 0;                                                                                // 31
    // Fills dataSize bytes at data for the context field fieldIndex; the method is const, so the
    // data model itself is not changed.
    virtual AAX_Result ResetFieldData (AAX_CFieldIndex fieldIndex, void* data, uint32_t dataSize) const = 0;                      // 32
    virtual AAX_Result GetNumberOfChunks (int32_t* numChunks) const = 0;                                                          // 33
    // Walks chunks by index, from 0 up to the count that GetNumberOfChunks gives.
    virtual AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const = 0;                                       // 34
    virtual AAX_Result GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) const = 0;                                              // 35
    // The chunk pointer carries no separate size argument, so callers learn the size from
    // GetChunkSize first and size the chunk's storage before this call.
    virtual AAX_Result GetChunk (AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const = 0;                                         // 36
    virtual AAX_Result SetChunk (AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk) = 0;                                         // 37
    // isEqual reports whether chunk matches the instance's current state.
    virtual AAX_Result CompareActiveChunk (const AAX_SPlugInChunk* chunk, AAX_CBoolean* isEqual) const = 0;                       // 38
    virtual AAX_Result GetNumberOfChanges (int32_t* numChanges) const = 0;                                                        // 39
    virtual AAX_Result TimerWakeup() = 0;                                                                                         // 40
    // Maps numValues input values to outputs in outValues for the curve named by curveType.
    virtual AAX_Result GetCurveData (AAX_CTypeID curveType, const float* values, uint32_t numValues, float* outValues) const = 0; // 41
    // size is the capacity of data in bytes; bytesWritten reports how many bytes were filled.
    virtual AAX_Result GetCustomData (AAX_CTypeID dataBlockID, uint32_t size, void* data, uint32_t* bytesWritten) const = 0;      // 42
    virtual AAX_Result SetCustomData (AAX_CTypeID dataBlockID, uint32_t size, const void* data) = 0;                              // 43
    virtual AAX_Result DoMIDITransfers() = 0;                                                                                     // 44

protected:
    ~AAX_IACFEffectParameters() = default;
};

// Extends version 1, so RenderAudio_Hybrid takes slot 45, right after DoMIDITransfers.
class AAX_IACFEffectParameters_V2 : public AAX_IACFEffectParameters
{
public:
    virtual AAX_Result RenderAudio_Hybrid (AAX_SHybridRenderInfo* renderInfo) = 0;                // 45
    // packet is passed by non-const reference, so the callee can change it.
    virtual AAX_Result UpdateMIDINodes (AAX_CFieldIndex fieldIndex, AAX_CMidiPacket& packet) = 0; // 46
    virtual AAX_Result UpdateControlMIDINodes (AAX_CTypeID nodeID, AAX_CMidiPacket& packet) = 0;  // 47

protected:
    ~AAX_IACFEffectParameters_V2() = default;
};

// Both getters are keyed by the same curveType that GetCurveData uses.
class AAX_IACFEffectParameters_V3 : public AAX_IACFEffectParameters_V2
{
public:
    virtual AAX_Result GetCurveDataMeterIds (AAX_CTypeID curveType, uint32_t* xMeterID, uint32_t* yMeterID) const = 0;                 // 48
    // Returns the axis bounds as four separate out-pointers.
    virtual AAX_Result GetCurveDataDisplayRange (AAX_CTypeID curveType, float* xMin, float* xMax, float* yMin, float* yMax) const = 0; // 49

protected:
    ~AAX_IACFEffectParameters_V3() = default;
};

// Adds UpdatePageTable as slot 50, taking the host's page table object last, in the same order as
// the controller's copy calls.
class AAX_IACFEffectParameters_V4 : public AAX_IACFEffectParameters_V3
{
public:
    /** Slot 50: fills the host's page table of the given type and page size. */
    virtual AAX_Result UpdatePageTable (uint32_t tableType, int32_t tablePageSize, IACFUnknown* hostUnknown, IACFUnknown* pageTable) = 0;

protected:
    ~AAX_IACFEffectParameters_V4() = default;
};
