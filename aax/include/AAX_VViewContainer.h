#pragma once

#include "AAX_IACFViewContainer.h"
#include "AAX_IViewContainer.h"
#include "ACFPtr.h"

/** The host's view container in whichever of its versions the host offers.

    Absent versions answer AAX_ERROR_UNIMPLEMENTED, except GetType, GetPtr and SetViewSize, which
    answer 0. The wrapper gives no host reference back when it is destroyed: it lives only while
    the host keeps the view attached, and the host disposes of its container itself.
*/
class AAX_VViewContainer : public AAX_IViewContainer
{
public:
    explicit AAX_VViewContainer (IACFUnknown* hostUnknown);
    ~AAX_VViewContainer() override;

    int32_t GetType() override;
    void* GetPtr() override;
    AAX_Result GetModifiers (uint32_t* modifiers) override;
    AAX_Result SetViewSize (AAX_Point& size) override;
    AAX_Result HandleParameterMouseDown (AAX_CParamID parameterID, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseDrag (AAX_CParamID parameterID, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseUp (AAX_CParamID parameterID, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseEnter (AAX_CParamID parameterID, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseExit (AAX_CParamID parameterID, uint32_t modifiers) override;
    AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID* parameterIDs, uint32_t count, uint32_t modifiers) override;
    AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID* parameterIDs, uint32_t count, uint32_t modifiers) override;
    AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID* parameterIDs, uint32_t count, uint32_t modifiers) override;

    AAX_VViewContainer (const AAX_VViewContainer&) = delete;
    AAX_VViewContainer& operator= (const AAX_VViewContainer&) = delete;

private:
    ACFPtr<AAX_IACFViewContainer> v1;
    ACFPtr<AAX_IACFViewContainer_V2> v2;
    ACFPtr<AAX_IACFViewContainer_V3> v3;
};
