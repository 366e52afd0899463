/*
 * Declares the interface through which a plug-in builds the host's description of one effect. It
 * adds names, categories, procedure pointers, resources, meters and, in version 2, control MIDI
 * nodes. Version 2 derives from version 1, so its one method takes slot 11.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

/** The host's description of one effect. Version 2 extends version 1; slots count the three
    IACFUnknown slots first. Descriptors and property maps are passed as the host's own objects.
*/
class AAX_IACFEffectDescriptor : public IACFUnknown
{
public:
    // Takes a component descriptor object, such as one filled through AAX_IACFComponentDescriptor.
    virtual AAX_Result AddComponent (IACFUnknown* componentDescriptor) = 0;                                      // 3
    virtual AAX_Result AddName (const char* name) = 0;                                                           // 4
    virtual AAX_Result AddCategory (uint32_t category) = 0;                                                      // 5
    // Links a category with the parameter that bypasses the effect in that category.
    virtual AAX_Result AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterID) = 0;             // 6
    // procID tells the host which procedure procPtr is.
    virtual AAX_Result AddProcPtr (void* procPtr, AAX_CProcPtrID procID) = 0;                                    // 7
    virtual AAX_Result SetProperties (IACFUnknown* properties) = 0;                                              // 8
    virtual AAX_Result AddResourceInfo (AAX_EResourceType type, const char* info) = 0;                           // 9
    // Each meter described here is named by the same meterID that the component's AddMeters list
    // and the controller's meter calls use.
    virtual AAX_Result AddMeterDescription (AAX_CTypeID meterID, const char* name, IACFUnknown* properties) = 0; // 10

protected:
    ~AAX_IACFEffectDescriptor() = default;
};

class AAX_IACFEffectDescriptor_V2 : public AAX_IACFEffectDescriptor
{
public:
    virtual AAX_Result AddControlMIDINode (AAX_CTypeID nodeID, AAX_EMIDINodeType type, const char* name, uint32_t channelMask) = 0; // 11

protected:
    ~AAX_IACFEffectDescriptor_V2() = default;
};
