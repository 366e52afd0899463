#pragma once

#include "AAX_IACFComponentDescriptor.h"

class AAX_IPropertyMap;

/** The initialisation procedure of a typed native process procedure. */
template <typename ContextType>
struct InstanceInitProcFor
{
    using Type = int32_t (AAX_CALLBACK*) (const ContextType* instance, AAX_EComponentInstanceInitAction action);
};

/** The plug-in's view of the description of one algorithm: its context fields and its process
    procedures. The descriptor owns every property map it makes.
*/
class AAX_IComponentDescriptor
{
public:
    virtual ~AAX_IComponentDescriptor() = default;

    virtual AAX_Result Clear() = 0;
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddSampleRate (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddClock (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddSideChainIn (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t packetSize) = 0;
    virtual AAX_Result AddAuxOutputStem (AAX_CFieldIndex field, int32_t stemFormat, const char* name) = 0;
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex field, int32_t dataSize) = 0;
    virtual AAX_Result AddTemporaryData (AAX_CFieldIndex field, uint32_t dataElementSize) = 0;
    virtual AAX_Result AddDmaInstance (AAX_CFieldIndex field, int32_t dmaMode) = 0;
    virtual AAX_Result AddMeters (AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t meterCount) = 0;
    virtual AAX_Result AddMIDINode (AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name, uint32_t channelMask) = 0;
    virtual AAX_Result AddReservedField (AAX_CFieldIndex field, uint32_t fieldType) = 0;

    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    /** A new map, owned by this descriptor, with every property of the given one copied. */
    virtual AAX_IPropertyMap* DuplicatePropertyMap (AAX_IPropertyMap* source) = 0;

    virtual AAX_Result AddProcessProc_Native (AAX_CProcessProc processProc,
                                              AAX_IPropertyMap* properties = nullptr,
                                              AAX_CInstanceInitProc instanceInitProc = nullptr,
                                              AAX_CBackgroundProc backgroundProc = nullptr,
                                              AAX_CSelector* procID = nullptr) = 0;
    virtual AAX_Result AddProcessProc_TI (const char* dllFileName,
                                          const char* processProcSymbol,
                                          AAX_IPropertyMap* properties,
                                          const char* instanceInitProcSymbol = nullptr,
                                          const char* backgroundProcSymbol = nullptr,
                                          AAX_CSelector* procID = nullptr) = 0;
    /** Registers the procedures that the map's pointer properties name; procIDs receives their
        identifiers followed by a 0, within capacity entries.
    */
    virtual AAX_Result AddProcessProc (AAX_IPropertyMap* properties, AAX_CSelector* procIDs = nullptr, int32_t capacity = 0) = 0;

    /** A native process procedure typed on its algorithm context, which the procedure alone
        decides: the initialisation procedure may be given as null.
    */
    template <typename ContextType>
    AAX_Result AddProcessProc_Native (void (AAX_CALLBACK* processProc) (ContextType* const instancesBegin[],
                                                                        const void* const instancesEnd),
                                      AAX_IPropertyMap* properties = nullptr,
                                      typename InstanceInitProcFor<ContextType>::Type instanceInitProc = nullptr,
                                      AAX_CBackgroundProc backgroundProc = nullptr,
                                      AAX_CSelector* procID = nullptr)
    {
        // The host hands each procedure its own context type back through these untyped forms.
        return AddProcessProc_Native (reinterpret_cast<AAX_CProcessProc> (processProc),
                                      properties,
                                      reinterpret_cast<AAX_CInstanceInitProc> (instanceInitProc),
                                      backgroundProc,
                                      procID);
    }
};
