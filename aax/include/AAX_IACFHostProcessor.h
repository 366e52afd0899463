#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

class AAX_IString;

/** An offline component that reads and writes the host's audio itself. Version 2 extends
    version 1; slots count the three IACFUnknown slots first.
*/
class AAX_IACFHostProcessor : public IACFUnknown
{
public:
    virtual AAX_Result Initialize (IACFUnknown* controller) = 0; // 3
    virtual AAX_Result Uninitialize() = 0;                       // 4
    /** Slot 5: the output range for a source range. */
    virtual AAX_Result InitOutputBounds (int64_t sourceStart, int64_t sourceEnd, int64_t* destinationStart, int64_t* destinationEnd) = 0;
    virtual AAX_Result SetLocation (int64_t location) = 0; // 6
    virtual AAX_Result RenderAudio (
        const float* const inputs[], int32_t inputCount, float* const outputs[], int32_t outputCount, int32_t* windowSize) = 0; // 7
    virtual AAX_Result PreRender (int32_t inputCount, int32_t outputCount, int32_t windowSize) = 0;                             // 8
    virtual AAX_Result PostRender() = 0;                                                                                        // 9
    virtual AAX_Result AnalyzeAudio (const float* const inputs[], int32_t inputCount, int32_t* windowSize) = 0;                 // 10
    virtual AAX_Result PreAnalyze (int32_t inputCount, int32_t windowSize) = 0;                                                 // 11
    virtual AAX_Result PostAnalyze() = 0;                                                                                       // 12

protected:
    ~AAX_IACFHostProcessor() = default;
};

class AAX_IACFHostProcessor_V2 : public AAX_IACFHostProcessor
{
public:
    virtual AAX_Result GetClipNameSuffix (int32_t maxLength, AAX_IString* suffix) const = 0; // 13

protected:
    ~AAX_IACFHostProcessor_V2() = default;
};

/** The plug-in's offline component: the newest host-facing interface. */
class AAX_IHostProcessor : public AAX_IACFHostProcessor_V2
{
protected:
    ~AAX_IHostProcessor() = default;
};
