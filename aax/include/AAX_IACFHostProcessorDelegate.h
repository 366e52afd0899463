#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

/* The host side of an offline (host-processor) component. Each version extends the one before. */

class AAX_IACFHostProcessorDelegate : public IACFUnknown
{
public:
    /** Slot 3: fills the buffers with input audio from a sample location; numSamples is the
        wanted count going in and the delivered count coming out.
    */
    virtual AAX_Result GetAudio (float* const buffers[], int32_t bufferCount, int64_t location, int32_t* numSamples) = 0;
    /** Slot 4. */
    virtual int32_t GetSideChainInputNum() = 0;

protected:
    ~AAX_IACFHostProcessorDelegate() = default;
};

class AAX_IACFHostProcessorDelegate_V2 : public AAX_IACFHostProcessorDelegate
{
public:
    virtual AAX_Result ForceAnalyze() = 0; // 5

protected:
    ~AAX_IACFHostProcessorDelegate_V2() = default;
};

class AAX_IACFHostProcessorDelegate_V3 : public AAX_IACFHostProcessorDelegate_V2
{
public:
    virtual AAX_Result ForceProcess() = 0; // 6

protected:
    ~AAX_IACFHostProcessorDelegate_V3() = default;
};
