/*
 * Forwards page-table calls to one of two host interface levels, each queried from the host object
 * once at construction. The page and parameter-mapping calls need level one, and the
 * name-variation calls need level two. A method whose level is missing returns the unimplemented
 * code, so callers check the result rather than the pointers. The two queries are independent, so
 * either level may be present without the other.
 */
#include "AAX_VPageTable.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

namespace
{
// One shared result for every missing-level path, so all methods report the same code.
constexpr AAX_Result unimplemented = AAX_ERROR_UNIMPLEMENTED;
} // namespace

// Both queries run against the same host object; neither depends on the other succeeding.
AAX_VPageTable::AAX_VPageTable (IACFUnknown* hostUnknown) :
    v1 (ACFPtr<AAX_IACFPageTable>::query (hostUnknown, IID_IAAXPageTableV1)),
    v2 (ACFPtr<AAX_IACFPageTable_V2>::query (hostUnknown, IID_IAAXPageTableV2))
{
}

AAX_VPageTable::~AAX_VPageTable() = default;

AAX_Result AAX_VPageTable::Clear() { return v1 ? v1->Clear() : unimplemented; }

// isEmpty is written only by the host call; on the missing-level path it is left untouched and the
// caller gets the unimplemented code.
AAX_Result AAX_VPageTable::Empty (AAX_CBoolean* isEmpty) const { return v1 ? v1->Empty (isEmpty) : unimplemented; }

AAX_Result AAX_VPageTable::GetNumPages (int32_t* numPages) const { return v1 ? v1->GetNumPages (numPages) : unimplemented; }

AAX_Result AAX_VPageTable::InsertPage (int32_t page) { return v1 ? v1->InsertPage (page) : unimplemented; }

AAX_Result AAX_VPageTable::RemovePage (int32_t page) { return v1 ? v1->RemovePage (page) : unimplemented; }

AAX_Result AAX_VPageTable::GetNumMappedParameterIDs (int32_t page, int32_t* numParameterIDs) const
{
    return v1 ? v1->GetNumMappedParameterIDs (page, numParameterIDs) : unimplemented;
}

AAX_Result AAX_VPageTable::ClearMappedParameter (int32_t page, int32_t index)
{
    return v1 ? v1->ClearMappedParameter (page, index) : unimplemented;
}

// parameterID is filled by the host; without level one the string keeps whatever it held before
// the call.
AAX_Result AAX_VPageTable::GetMappedParameterID (int32_t page, int32_t index, AAX_IString& parameterID) const
{
    return v1 ? v1->GetMappedParameterID (page, index, parameterID) : unimplemented;
}

AAX_Result AAX_VPageTable::MapParameterID (AAX_CParamID parameterID, int32_t page, int32_t index)
{
    return v1 ? v1->MapParameterID (parameterID, page, index) : unimplemented;
}

AAX_Result AAX_VPageTable::GetNumParametersWithNameVariations (int32_t* numParameters) const
{
    return v2 ? v2->GetNumParametersWithNameVariations (numParameters) : unimplemented;
}

AAX_Result AAX_VPageTable::GetNameVariationParameterIDAtIndex (int32_t index, AAX_IString& parameterID) const
{
    return v2 ? v2->GetNameVariationParameterIDAtIndex (index, parameterID) : unimplemented;
}

AAX_Result AAX_VPageTable::GetNumNameVariationsForParameter (const char* parameterID, int32_t* numVariations) const
{
    return v2 ? v2->GetNumNameVariationsForParameter (parameterID, numVariations) : unimplemented;
}

AAX_Result AAX_VPageTable::GetParameterNameVariationAtIndex (const char* parameterID,
                                                             int32_t index,
                                                             AAX_IString& nameVariation,
                                                             int32_t* length) const
{
    return v2 ? v2->GetParameterNameVariationAtIndex (parameterID, index, nameVariation, length) : unimplemented;
}

// Here length is passed by value, so it is an input to the host call, whereas
// GetParameterNameVariationAtIndex takes its length as a pointer.
AAX_Result AAX_VPageTable::GetParameterNameVariationOfLength (const char* parameterID, int32_t length, AAX_IString& nameVariation) const
{
    return v2 ? v2->GetParameterNameVariationOfLength (parameterID, length, nameVariation) : unimplemented;
}

AAX_Result AAX_VPageTable::ClearParameterNameVariations() { return v2 ? v2->ClearParameterNameVariations() : unimplemented; }

AAX_Result AAX_VPageTable::ClearNameVariationsForParameter (const char* parameterID)
{
    return v2 ? v2->ClearNameVariationsForParameter (parameterID) : unimplemented;
}

// The length goes with the name by value, matching the by-value length that
// GetParameterNameVariationOfLength takes when reading it back.
AAX_Result AAX_VPageTable::SetParameterNameVariation (const char* parameterID, const AAX_IString& nameVariation, int32_t length)
{
    return v2 ? v2->SetParameterNameVariation (parameterID, nameVariation, length) : unimplemented;
}
