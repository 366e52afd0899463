/*
 * Forwards a plug-in editor's view-container calls to three host interface levels queried at
 * construction. Type, pointer, modifiers, view size and single-parameter mouse down, drag and up
 * use level one. Multi-parameter mouse events use level two, and mouse enter and exit use level
 * three. A missing level gives a fixed default instead of a call.
 */
#include "AAX_VViewContainer.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

namespace
{
constexpr AAX_Result unimplemented = AAX_ERROR_UNIMPLEMENTED;
} // namespace

AAX_VViewContainer::AAX_VViewContainer (IACFUnknown* hostUnknown) :
    v1 (ACFPtr<AAX_IACFViewContainer>::query (hostUnknown, IID_IAAXViewContainerV1)),
    v2 (ACFPtr<AAX_IACFViewContainer_V2>::query (hostUnknown, IID_IAAXViewContainerV2)),
    v3 (ACFPtr<AAX_IACFViewContainer_V3>::query (hostUnknown, IID_IAAXViewContainerV3))
{
}

// Detaches the pointers newest level first, before the members themselves are destroyed.
AAX_VViewContainer::~AAX_VViewContainer()
{
    v3.detach();
    v2.detach();
    v1.detach();
}

// With no level one, type 0 and a null pointer are returned rather than an error code.
int32_t AAX_VViewContainer::GetType() { return v1 ? v1->GetType() : 0; }

void* AAX_VViewContainer::GetPtr() { return v1 ? v1->GetPtr() : nullptr; }

AAX_Result AAX_VViewContainer::GetModifiers (uint32_t* modifiers) { return v1 ? v1->GetModifiers (modifiers) : unimplemented; }

// A missing container reports success, so a resize request without a host view is not treated as a
// failure by callers.
AAX_Result AAX_VViewContainer::SetViewSize (AAX_Point& size) { return v1 ? v1->SetViewSize (size) : AAX_Result (AAX_SUCCESS); }

AAX_Result AAX_VViewContainer::HandleParameterMouseDown (AAX_CParamID parameterID, uint32_t modifiers)
{
    return v1 ? v1->HandleParameterMouseDown (parameterID, modifiers) : unimplemented;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseDrag (AAX_CParamID parameterID, uint32_t modifiers)
{
    return v1 ? v1->HandleParameterMouseDrag (parameterID, modifiers) : unimplemented;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseUp (AAX_CParamID parameterID, uint32_t modifiers)
{
    return v1 ? v1->HandleParameterMouseUp (parameterID, modifiers) : unimplemented;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseEnter (AAX_CParamID parameterID, uint32_t modifiers)
{
    return v3 ? v3->HandleParameterMouseEnter (parameterID, modifiers) : unimplemented;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseExit (AAX_CParamID parameterID, uint32_t modifiers)
{
    return v3 ? v3->HandleParameterMouseExit (parameterID, modifiers) : unimplemented;
}

// count is passed along with parameterIDs unchanged; neither is checked here.
AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseDown (const AAX_CParamID* parameterIDs, uint32_t count, uint32_t modifiers)
{
    return v2 ? v2->HandleMultipleParametersMouseDown (parameterIDs, count, modifiers) : unimplemented;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseDrag (const AAX_CParamID* parameterIDs, uint32_t count, uint32_t modifiers)
{
    return v2 ? v2->HandleMultipleParametersMouseDrag (parameterIDs, count, modifiers) : unimplemented;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseUp (const AAX_CParamID* parameterIDs, uint32_t count, uint32_t modifiers)
{
    return v2 ? v2->HandleMultipleParametersMouseUp (parameterIDs, count, modifiers) : unimplemented;
}
