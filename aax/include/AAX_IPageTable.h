/*
 * Declares the plug-in's view of a host page table: numbered pages whose indexed slots each map a
 * parameter ID, plus, for each parameter, a set of name variations keyed by length. Identifiers
 * and names come back through caller-supplied AAX_IString objects.
 */
#pragma once

#include "AAX.h"

class AAX_IString;

/** The plug-in's view of a host page table. */
class AAX_IPageTable
{
public:
    virtual ~AAX_IPageTable() = default;

    virtual AAX_Result Clear() = 0;
    virtual AAX_Result Empty (AAX_CBoolean* isEmpty) const = 0;
    virtual AAX_Result GetNumPages (int32_t* numPages) const = 0;
    virtual AAX_Result InsertPage (int32_t page) = 0;
    virtual AAX_Result RemovePage (int32_t page) = 0;
    virtual AAX_Result GetNumMappedParameterIDs (int32_t page, int32_t* numParameterIDs) const = 0;
    virtual AAX_Result ClearMappedParameter (int32_t page, int32_t index) = 0;
    /* page and index select the same slot that MapParameterID fills and ClearMappedParameter
       empties. */
    virtual AAX_Result GetMappedParameterID (int32_t page, int32_t index, AAX_IString& parameterID) const = 0;
    virtual AAX_Result MapParameterID (AAX_CParamID parameterID, int32_t page, int32_t index) = 0;
    virtual AAX_Result GetNumParametersWithNameVariations (int32_t* numParameters) const = 0;
    virtual AAX_Result GetNameVariationParameterIDAtIndex (int32_t index, AAX_IString& parameterID) const = 0;
    virtual AAX_Result GetNumNameVariationsForParameter (const char* parameterID, int32_t* numVariations) const = 0;
    /* Returns the variation at index together with its length, which is the key that
       GetParameterNameVariationOfLength and SetParameterNameVariation use. */
    virtual AAX_Result
        GetParameterNameVariationAtIndex (const char* parameterID, int32_t index, AAX_IString& nameVariation, int32_t* length) const = 0;
    virtual AAX_Result GetParameterNameVariationOfLength (const char* parameterID, int32_t length, AAX_IString& nameVariation) const = 0;
    virtual AAX_Result ClearParameterNameVariations() = 0;
    virtual AAX_Result ClearNameVariationsForParameter (const char* parameterID) = 0;
    virtual AAX_Result SetParameterNameVariation (const char* parameterID, const AAX_IString& nameVariation, int32_t length) = 0;
};
