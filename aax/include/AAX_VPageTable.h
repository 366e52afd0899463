/*
 * Wraps a host page table object behind AAX_IPageTable, holding its version 1 and, when offered,
 * its version 2. Pages hold parameter IDs at indices, and each parameter may separately have name
 * variations keyed by their length. IsSupported tells a caller whether the object it was given
 * answered version 1 at all.
 */
#pragma once

#include "AAX_IACFPageTable.h"
#include "AAX_IPageTable.h"
#include "ACFPtr.h"

/** A host page table in whichever of its two versions the host offers; an absent version
    answers AAX_ERROR_UNIMPLEMENTED.
*/
class AAX_VPageTable : public AAX_IPageTable
{
public:
    explicit AAX_VPageTable (IACFUnknown* hostUnknown);
    ~AAX_VPageTable() override;

    AAX_Result Clear() override;
    AAX_Result Empty (AAX_CBoolean* isEmpty) const override;
    AAX_Result GetNumPages (int32_t* numPages) const override;
    AAX_Result InsertPage (int32_t page) override;
    AAX_Result RemovePage (int32_t page) override;
    AAX_Result GetNumMappedParameterIDs (int32_t page, int32_t* numParameterIDs) const override;
    AAX_Result ClearMappedParameter (int32_t page, int32_t index) override;
    AAX_Result GetMappedParameterID (int32_t page, int32_t index, AAX_IString& parameterID) const override;
    AAX_Result MapParameterID (AAX_CParamID parameterID, int32_t page, int32_t index) override;
    AAX_Result GetNumParametersWithNameVariations (int32_t* numParameters) const override;
    AAX_Result GetNameVariationParameterIDAtIndex (int32_t index, AAX_IString& parameterID) const override;
    AAX_Result GetNumNameVariationsForParameter (const char* parameterID, int32_t* numVariations) const override;
    // length receives the length of the variation at index, so the variations can be listed by
    // index up to GetNumNameVariationsForParameter.
    AAX_Result GetParameterNameVariationAtIndex (const char* parameterID,
                                                 int32_t index,
                                                 AAX_IString& nameVariation,
                                                 int32_t* length) const override;
    // Looks a variation up by its length rather than by its position.
    AAX_Result GetParameterNameVariationOfLength (const char* parameterID, int32_t length, AAX_IString& nameVariation) const override;
    AAX_Result ClearParameterNameVariations() override;
    AAX_Result ClearNameVariationsForParameter (const char* parameterID) override;
    // length is the key that GetParameterNameVariationOfLength later finds this variation by.
    AAX_Result SetParameterNameVariation (const char* parameterID, const AAX_IString& nameVariation, int32_t length) override;

    /** Whether the host object is a page table at all. */
    bool IsSupported() const noexcept { return static_cast<bool> (v1); }

    AAX_VPageTable (const AAX_VPageTable&) = delete;
    AAX_VPageTable& operator= (const AAX_VPageTable&) = delete;

private:
    // Oldest first, so that they are released newest first.
    ACFPtr<AAX_IACFPageTable> v1;
    // Null when the host offers only version 1.
    ACFPtr<AAX_IACFPageTable_V2> v2;
};
