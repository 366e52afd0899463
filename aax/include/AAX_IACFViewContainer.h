/*
 * Declares the host window that holds the plug-in's view, as three interface versions that each
 * append virtual slots in order. Beyond reporting its type, its native parent and the modifier
 * keys, it takes view-size requests and is told of the plug-in's mouse activity on parameters, one
 * parameter at a time or several together.
 */
#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

/* The host window that holds the plug-in's view. Each version extends the one before. */

class AAX_IACFViewContainer : public IACFUnknown
{
public:
    /** Slot 3: an AAX_EViewContainer_Type. */
    virtual int32_t GetType() = 0;
    /** Slot 4: the native parent view (HWND or NSView). */
    virtual void* GetPtr() = 0;
    virtual AAX_Result GetModifiers (uint32_t* modifiers) = 0;                                      // 5
    // The size is taken by non-const reference, so the caller must pass a modifiable AAX_Point and
    // not a temporary.
    virtual AAX_Result SetViewSize (AAX_Point& size) = 0;                                           // 6
    virtual AAX_Result HandleParameterMouseDown (AAX_CParamID parameterID, uint32_t modifiers) = 0; // 7
    virtual AAX_Result HandleParameterMouseDrag (AAX_CParamID parameterID, uint32_t modifiers) = 0; // 8
    virtual AAX_Result HandleParameterMouseUp (AAX_CParamID parameterID, uint32_t modifiers) = 0;   // 9

protected:
    ~AAX_IACFViewContainer() = default;
};

class AAX_IACFViewContainer_V2 : public AAX_IACFViewContainer
{
public:
    // parameterIDs must hold count identifiers; each of the three calls mirrors its
    // single-parameter counterpart in slots 7 to 9, with the array in place of the single ID.
    virtual AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID* parameterIDs, uint32_t count, uint32_t modifiers) = 0; // 10
    virtual AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID* parameterIDs, uint32_t count, uint32_t modifiers) = 0; // 11
    virtual AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID* parameterIDs, uint32_t count, uint32_t modifiers) = 0;   // 12

protected:
    ~AAX_IACFViewContainer_V2() = default;
};

class AAX_IACFViewContainer_V3 : public AAX_IACFViewContainer_V2
{
public:
    virtual AAX_Result HandleParameterMouseEnter (AAX_CParamID parameterID, uint32_t modifiers) = 0; // 13
    // Pairs with HandleParameterMouseEnter for the same parameter ID.
    virtual AAX_Result HandleParameterMouseExit (AAX_CParamID parameterID, uint32_t modifiers) = 0;  // 14

protected:
    ~AAX_IACFViewContainer_V3() = default;
};
