/*
 * Selects the newest host processor delegate interface available (V3, then V2, then V1). The older
 * members are then filled from that same object without querying again, so v1 is non-null whenever
 * v2 or v3 is. GetAudio and GetSideChainInputNum use v1, ForceAnalyze uses v2, and ForceProcess
 * uses v3.
 */
#include "AAX_VHostProcessorDelegate.h"

#include "AAX_Errors.h"
#include "AAX_UIDs.h"

AAX_VHostProcessorDelegate::AAX_VHostProcessorDelegate (IACFUnknown* hostUnknown)
{
    v3 = ACFPtr<AAX_IACFHostProcessorDelegate_V3>::query (hostUnknown, IID_IAAXHostProcessorDelegateV3);

    if (v3)
    {
        // The V3 object is reused as the V2 and V1 interfaces through retain, rather than by
        // separate queries.
        v2 = ACFPtr<AAX_IACFHostProcessorDelegate_V2>::retain (v3.get());
        v1 = ACFPtr<AAX_IACFHostProcessorDelegate>::retain (v3.get());
        return;
    }

    v2 = ACFPtr<AAX_IACFHostProcessorDelegate_V2>::query (hostUnknown, IID_IAAXHostProcessorDelegateV2);

    if (v2)
    {
        v1 = ACFPtr<AAX_IACFHostProcessorDelegate>::retain (v2.get());
        return;
    }

    // Reached only when neither V3 nor V2 is available.
    v1 = ACFPtr<AAX_IACFHostProcessorDelegate>::query (hostUnknown, IID_IAAXHostProcessorDelegateV1);
}

AAX_VHostProcessorDelegate::~AAX_VHostProcessorDelegate() = default;

AAX_Result AAX_VHostProcessorDelegate::GetAudio (float* const buffers[], int32_t bufferCount, int64_t location, int32_t* numSamples)
{
    return v1 ? v1->GetAudio (buffers, bufferCount, location, numSamples) : AAX_Result (AAX_ERROR_NULL_OBJECT);
}

// Without a host interface, this reports zero side-chain inputs rather than an error.
int32_t AAX_VHostProcessorDelegate::GetSideChainInputNum() { return v1 ? v1->GetSideChainInputNum() : 0; }

AAX_Result AAX_VHostProcessorDelegate::ForceAnalyze() { return v2 ? v2->ForceAnalyze() : AAX_Result (AAX_ERROR_UNIMPLEMENTED); }

// Returns unimplemented unless the host offers V3, even when older versions are present.
AAX_Result AAX_VHostProcessorDelegate::ForceProcess() { return v3 ? v3->ForceProcess() : AAX_Result (AAX_ERROR_UNIMPLEMENTED); }
