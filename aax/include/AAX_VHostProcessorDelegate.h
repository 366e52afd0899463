#pragma once

#include "AAX_IACFHostProcessorDelegate.h"
#include "AAX_IHostProcessorDelegate.h"
#include "ACFPtr.h"

/** The host side of an offline component in whichever of its versions the host offers.

    The newest version is asked for first and also serves the older ones it extends. Absent:
    AAX_ERROR_NULL_OBJECT (GetAudio), 0 (GetSideChainInputNum), AAX_ERROR_UNIMPLEMENTED (later
    versions).
*/
class AAX_VHostProcessorDelegate : public AAX_IHostProcessorDelegate
{
public:
    explicit AAX_VHostProcessorDelegate (IACFUnknown* hostUnknown);
    ~AAX_VHostProcessorDelegate() override;

    AAX_Result GetAudio (float* const buffers[], int32_t bufferCount, int64_t location, int32_t* numSamples) override;
    int32_t GetSideChainInputNum() override;
    AAX_Result ForceAnalyze() override;
    AAX_Result ForceProcess() override;

    AAX_VHostProcessorDelegate (const AAX_VHostProcessorDelegate&) = delete;
    AAX_VHostProcessorDelegate& operator= (const AAX_VHostProcessorDelegate&) = delete;

private:
    // Oldest first, so that they are released newest first.
    ACFPtr<AAX_IACFHostProcessorDelegate> v1;
    ACFPtr<AAX_IACFHostProcessorDelegate_V2> v2;
    ACFPtr<AAX_IACFHostProcessorDelegate_V3> v3;
};
