/*
 * Declares the host's page table, which the plug-in fills or reads. Version 1 manages pages,
 * addressed by int32 page numbers, and maps parameter IDs into slots addressed by index within a
 * page. Version 2 derives from it and adds slots 12 to 19. These keep, for each parameter, shorter
 * name variations, each tagged with a length.
 */
#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

class AAX_IString;

/* A host page table: pages of parameter slots for control surfaces, and (version 2) shorter
   name variations of parameter names.
*/

class AAX_IACFPageTable : public IACFUnknown
{
public:
    virtual AAX_Result Clear() = 0;                                                                      // 3
    // isEmpty is an out-flag, unlike Clear in slot 3, which takes no argument.
    virtual AAX_Result Empty (AAX_CBoolean* isEmpty) = 0;                                                // 4
    virtual AAX_Result GetNumPages (int32_t* numPages) = 0;                                              // 5
    // Pages are named by number, so inserting or removing a page can shift the pages after it.
    virtual AAX_Result InsertPage (int32_t page) = 0;                                                    // 6
    virtual AAX_Result RemovePage (int32_t page) = 0;                                                    // 7
    virtual AAX_Result GetNumMappedParameterIDs (int32_t page, int32_t* numParameterIDs) = 0;            // 8
    virtual AAX_Result ClearMappedParameter (int32_t page, int32_t index) = 0;                           // 9
    // Writes the ID mapped at page and index into the caller's string reference.
    virtual AAX_Result GetMappedParameterID (int32_t page, int32_t index, AAX_IString& parameterID) = 0; // 10
    // Puts parameterID into slot index of page; ClearMappedParameter undoes one such slot.
    virtual AAX_Result MapParameterID (AAX_CParamID parameterID, int32_t page, int32_t index) = 0;       // 11

protected:
    ~AAX_IACFPageTable() = default;
};

// Version 2's methods take slots 12 to 19, right after MapParameterID.
class AAX_IACFPageTable_V2 : public AAX_IACFPageTable
{
public:
    virtual AAX_Result GetNumParametersWithNameVariations (int32_t* numParameters) = 0;                        // 12
    // Walks the parameters that have variations by index, up to the count from slot 12.
    virtual AAX_Result GetNameVariationParameterIDAtIndex (int32_t index, AAX_IString& parameterID) = 0;       // 13
    virtual AAX_Result GetNumNameVariationsForParameter (const char* parameterID, int32_t* numVariations) = 0; // 14
    // Reads one variation by index, and length receives the length that variation was stored with.
    virtual AAX_Result GetParameterNameVariationAtIndex (const char* parameterID,
                                                         int32_t index,
                                                         AAX_IString& nameVariation,
                                                         int32_t* length) = 0;                                                      // 15
    // Picks a variation by length rather than by index.
    virtual AAX_Result GetParameterNameVariationOfLength (const char* parameterID, int32_t length, AAX_IString& nameVariation) = 0; // 16
    virtual AAX_Result ClearParameterNameVariations() = 0;                                                                          // 17
    virtual AAX_Result ClearNameVariationsForParameter (const char* parameterID) = 0;                                               // 18
    // length is stored with the variation and is the key that slot 16 looks it up by.
    virtual AAX_Result SetParameterNameVariation (const char* parameterID, const AAX_IString& nameVariation, int32_t length) = 0;   // 19

protected:
    ~AAX_IACFPageTable_V2() = default;
};
