#pragma once

#include "AAX_IACFComponentDescriptor.h"
#include "AAX_IComponentDescriptor.h"
#include "AAX_VPropertyMap.h"
#include "ACFPtr.h"

#include <memory>
#include <vector>

/** The host's description of one algorithm, in whichever of its three versions the host offers.

    Made through the host's component factory; every property map it makes lives as long as the
    descriptor. Absent versions answer AAX_ERROR_NULL_OBJECT (version 1) or
    AAX_ERROR_UNIMPLEMENTED (later versions).
*/
class AAX_VComponentDescriptor : public AAX_IComponentDescriptor
{
public:
    /** Throws ACF_E_POINTER when the host says it has a factory and hands out none. */
    explicit AAX_VComponentDescriptor (IACFUnknown* hostUnknown);
    ~AAX_VComponentDescriptor() override;

    AAX_Result Clear() override;
    AAX_Result AddAudioIn (AAX_CFieldIndex field) override;
    AAX_Result AddAudioOut (AAX_CFieldIndex field) override;
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) override;
    AAX_Result AddSampleRate (AAX_CFieldIndex field) override;
    AAX_Result AddClock (AAX_CFieldIndex field) override;
    AAX_Result AddSideChainIn (AAX_CFieldIndex field) override;
    AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t packetSize) override;
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex field, int32_t stemFormat, const char* name) override;
    AAX_Result AddPrivateData (AAX_CFieldIndex field, int32_t dataSize) override;
    AAX_Result AddTemporaryData (AAX_CFieldIndex field, uint32_t dataElementSize) override;
    AAX_Result AddDmaInstance (AAX_CFieldIndex field, int32_t dmaMode) override;
    AAX_Result AddMeters (AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t meterCount) override;
    AAX_Result AddMIDINode (AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name, uint32_t channelMask) override;
    AAX_Result AddReservedField (AAX_CFieldIndex field, uint32_t fieldType) override;

    AAX_IPropertyMap* NewPropertyMap() override;
    /** Copies the properties numbered 10 to 401, values first, then pointers. */
    AAX_IPropertyMap* DuplicatePropertyMap (AAX_IPropertyMap* source) override;

    using AAX_IComponentDescriptor::AddProcessProc_Native;

    /** A null procedure gives AAX_ERROR_NULL_ARGUMENT; the host never receives one. */
    AAX_Result AddProcessProc_Native (AAX_CProcessProc processProc,
                                      AAX_IPropertyMap* properties,
                                      AAX_CInstanceInitProc instanceInitProc,
                                      AAX_CBackgroundProc backgroundProc,
                                      AAX_CSelector* procID) override;
    /** A null library or procedure name gives AAX_ERROR_NULL_ARGUMENT. */
    AAX_Result AddProcessProc_TI (const char* dllFileName,
                                  const char* processProcSymbol,
                                  AAX_IPropertyMap* properties,
                                  const char* instanceInitProcSymbol,
                                  const char* backgroundProcSymbol,
                                  AAX_CSelector* procID) override;
    /** Version 3; a host with version 1 only gets each procedure registered on its own. */
    AAX_Result AddProcessProc (AAX_IPropertyMap* properties, AAX_CSelector* procIDs, int32_t capacity) override;

    /** The host's version-1 object. */
    IACFUnknown* GetIUnknown() const { return v1.get(); }

    AAX_VComponentDescriptor (const AAX_VComponentDescriptor&) = delete;
    AAX_VComponentDescriptor& operator= (const AAX_VComponentDescriptor&) = delete;

private:
    AAX_Result ManuallyAddProcessProcs (AAX_IPropertyMap& properties, AAX_CSelector* procIDs, int32_t capacity);

    ACFPtr<IACFUnknown> hostUnknown;
    // Oldest first, so that they are released newest first.
    ACFPtr<AAX_IACFComponentDescriptor> v1;
    ACFPtr<AAX_IACFComponentDescriptor_V2> v2;
    ACFPtr<AAX_IACFComponentDescriptor_V3> v3;
    AAX_VPropertyMapList propertyMaps;
};
