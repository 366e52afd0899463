/*
 * Connects a host processor to its host controller and hands out its audio and bound queries.
 * Initialize makes a controller wrapper and a host-processor delegate from the host object and
 * asks it for the effect-parameters interface. Uninitialize drops all three. InitOutputBounds
 * records the source range, lets TranslateOutputBounds work out the destination range and records
 * that too. GetAudio and GetSideChainInputNum go through the delegate, so before Initialize or
 * after Uninitialize they return AAX_ERROR_NULL_OBJECT and 0.
 */
#include "AAX_CHostProcessor.h"

#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_UIDs.h"
#include "AAX_VController.h"
#include "AAX_VHostProcessorDelegate.h"

AAX_CHostProcessor::AAX_CHostProcessor() = default;

AAX_CHostProcessor::~AAX_CHostProcessor() = default;

ACFRESULT AAX_CHostProcessor::InternalQueryInterface (const acfIID& iid, void** ppOut)
{
    // Both interface IDs resolve to this same object, so a host asking for either version gets one
    // implementation.
    return QueryComponentInterface<AAX_IHostProcessor> (this, iid, { IID_IAAXHostProcessorV1, IID_IAAXHostProcessorV2 }, ppOut);
}

AAX_Result AAX_CHostProcessor::Initialize (IACFUnknown* controller)
{
    // A null host object is refused before anything is built, and the members keep whatever they
    // held.
    if (controller == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    return AAX::CatchAll (
        [&]
        {
            mController = std::make_unique<AAX_VController> (controller);
            mHostProcessorDelegate = std::make_unique<AAX_VHostProcessorDelegate> (controller);
            mEffectParameters = ACFPtr<AAX_IEffectParameters>::query (controller, IID_IAAXEffectParametersV1);
            return AAX_Result (AAX_SUCCESS);
        });
}

AAX_Result AAX_CHostProcessor::Uninitialize()
{
    // Release goes in the reverse of the order Initialize created them.
    mEffectParameters.reset();
    mHostProcessorDelegate.reset();
    mController.reset();
    return AAX_SUCCESS;
}

AAX_Result AAX_CHostProcessor::InitOutputBounds (int64_t sourceStart, int64_t sourceEnd, int64_t* destinationStart, int64_t* destinationEnd)
{
    if (destinationStart == nullptr || destinationEnd == nullptr)
        return AAX_ERROR_PLUGIN_NULL_PARAMETER;

    mSourceStart = sourceStart;
    mSourceEnd = sourceEnd;
    // Destination values are written through the caller's pointers first and then copied into the
    // members, so both agree. Example: source 1000..5000 gives destination 1000..5000 with the
    // translation below.
    TranslateOutputBounds (sourceStart, sourceEnd, *destinationStart, *destinationEnd);
    mDestinationStart = *destinationStart;
    mDestinationEnd = *destinationEnd;
    return AAX_SUCCESS;
}

AAX_Result AAX_CHostProcessor::SetLocation (int64_t location)
{
    mLocation = location;
    return AAX_SUCCESS;
}

AAX_Result AAX_CHostProcessor::RenderAudio (const float* const[], int32_t, float* const[], int32_t, int32_t*)
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CHostProcessor::PreRender (int32_t, int32_t, int32_t) { return AAX_SUCCESS; }

AAX_Result AAX_CHostProcessor::PostRender() { return AAX_SUCCESS; }

AAX_Result AAX_CHostProcessor::AnalyzeAudio (const float* const[], int32_t, int32_t*) { return AAX_ERROR_UNIMPLEMENTED; }

AAX_Result AAX_CHostProcessor::PreAnalyze (int32_t, int32_t) { return AAX_SUCCESS; }

AAX_Result AAX_CHostProcessor::PostAnalyze() { return AAX_SUCCESS; }

AAX_Result AAX_CHostProcessor::GetClipNameSuffix (int32_t, AAX_IString*) const { return AAX_ERROR_UNIMPLEMENTED; }

AAX_Result
    AAX_CHostProcessor::TranslateOutputBounds (int64_t sourceStart, int64_t sourceEnd, int64_t& destinationStart, int64_t& destinationEnd)
{
    // The destination range is the source range unchanged.
    destinationStart = sourceStart;
    destinationEnd = sourceEnd;
    return AAX_SUCCESS;
}

AAX_Result AAX_CHostProcessor::GetAudio (float* const buffers[], int32_t bufferCount, int64_t location, int32_t* numSamples)
{
    // With no delegate the caller's buffers and numSamples are left untouched.
    return mHostProcessorDelegate != nullptr ? mHostProcessorDelegate->GetAudio (buffers, bufferCount, location, numSamples)
                                             : AAX_Result (AAX_ERROR_NULL_OBJECT);
}

int32_t AAX_CHostProcessor::GetSideChainInputNum()
{
    return mHostProcessorDelegate != nullptr ? mHostProcessorDelegate->GetSideChainInputNum() : 0;
}
