/*
 * Declares the interfaces through which an effect describes one algorithm to the host. Each Add
 * call binds one field of the algorithm's context struct, named by its AAX_CFieldIndex, to data
 * the host supplies. The AddProcessProc calls register the code that runs over those contexts. The
 * three descriptor classes form one single-inheritance chain, so each version's methods take the
 * virtual slots right after its base's last one, and the slot comments stay true only while
 * declaration order is kept.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

/** The host calls a process procedure with the contexts of the instances it runs: a range of
    pointers to algorithm contexts, each a struct whose fields are pointers.
*/
using AAX_CProcessProc = void (AAX_CALLBACK*) (void* const instancesBegin[], const void* const instancesEnd);
using AAX_CInstanceInitProc = int32_t (AAX_CALLBACK*) (const void* instance, AAX_EComponentInstanceInitAction action);
using AAX_CBackgroundProc = int32_t (AAX_CALLBACK*)();

/** The host's description of one algorithm of an effect: its context fields and its process
    procedures. Versions 2 and 3 extend version 1; slots count the three IACFUnknown slots first.
*/
class AAX_IACFComponentDescriptor : public IACFUnknown
{
public:
    virtual AAX_Result Clear() = 0;                                                                                             // 3
    // The field's type is passed as a bare number, unlike the other Add calls, which each imply
    // their own kind of field.
    virtual AAX_Result AddReservedField (AAX_CFieldIndex field, uint32_t fieldType) = 0;                                        // 4
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex field) = 0;                                                                  // 5
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex field) = 0;                                                                 // 6
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) = 0;                                                        // 7
    virtual AAX_Result AddSampleRate (AAX_CFieldIndex field) = 0;                                                               // 8
    virtual AAX_Result AddClock (AAX_CFieldIndex field) = 0;                                                                    // 9
    virtual AAX_Result AddSideChainIn (AAX_CFieldIndex field) = 0;                                                              // 10
    // packetSize is the size of each packet that this field receives.
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t packetSize) = 0;                                          // 11
    // stemFormat is passed as an int32_t rather than an enum, so any value of that width passes
    // the type check.
    virtual AAX_Result AddAuxOutputStem (AAX_CFieldIndex field, int32_t stemFormat, const char* name) = 0;                      // 12
    // dataSize is the number of bytes the field's private block holds.
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex field, int32_t dataSize) = 0;                                            // 13
    virtual AAX_Result AddDmaInstance (AAX_CFieldIndex field, int32_t dmaMode) = 0;                                             // 14
    // meterIDs points to meterCount identifiers, one per meter the field carries; a count of 3
    // needs three readable entries.
    virtual AAX_Result AddMeters (AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t meterCount) = 0;                 // 15
    virtual AAX_Result AddMIDINode (AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name, uint32_t channelMask) = 0; // 16
    // The procedures are passed as function pointers from this binary, with the instance-init and
    // background procedures registered alongside the process procedure; procID is an out-pointer
    // that receives the new procedure's identifier.
    virtual AAX_Result AddProcessProc_Native (AAX_CProcessProc processProc,
                                              IACFUnknown* properties,
                                              AAX_CInstanceInitProc instanceInitProc,
                                              AAX_CBackgroundProc backgroundProc,
                                              AAX_CSelector* procID) = 0; // 17
    // Instead of pointers, the procedures are named by symbol strings within the file dllFileName;
    // the identifier again comes back through procID.
    virtual AAX_Result AddProcessProc_TI (const char* dllFileName,
                                          const char* processProcSymbol,
                                          IACFUnknown* properties,
                                          const char* instanceInitProcSymbol,
                                          const char* backgroundProcSymbol,
                                          AAX_CSelector* procID) = 0; // 18

protected:
    // Protected and non-virtual, so code that holds only an interface pointer cannot delete the
    // object through it.
    ~AAX_IACFComponentDescriptor() = default;
};

// Derives from version 1 alone, so its one method takes slot 19, right after AddProcessProc_TI.
class AAX_IACFComponentDescriptor_V2 : public AAX_IACFComponentDescriptor
{
public:
    // dataElementSize is the size of one element of the field's temporary data.
    virtual AAX_Result AddTemporaryData (AAX_CFieldIndex field, uint32_t dataElementSize) = 0; // 19

protected:
    ~AAX_IACFComponentDescriptor_V2() = default;
};

// Its AddProcessProc takes slot 20. For procIDs, capacity counts the terminating 0 as well: with a
// capacity of 3 and two procedures, entries 0 and 1 hold their identifiers and entry 2 holds 0.
class AAX_IACFComponentDescriptor_V3 : public AAX_IACFComponentDescriptor_V2
{
public:
    /** Registers every process procedure that the property map describes; procIDs receives
        their identifiers and a terminating 0, within capacity entries.
    */
    virtual AAX_Result AddProcessProc (IACFUnknown* properties, AAX_CSelector* procIDs, int32_t capacity) = 0; // 20

protected:
    ~AAX_IACFComponentDescriptor_V3() = default;
};
