#pragma once

#include "AAX.h"

/** The plug-in's view of the host side of an offline (host-processor) component. */
class AAX_IHostProcessorDelegate
{
public:
    virtual ~AAX_IHostProcessorDelegate() = default;

    virtual AAX_Result GetAudio (float* const buffers[], int32_t bufferCount, int64_t location, int32_t* numSamples) = 0;
    virtual int32_t GetSideChainInputNum() = 0;
    virtual AAX_Result ForceAnalyze() = 0;
    virtual AAX_Result ForceProcess() = 0;
};
