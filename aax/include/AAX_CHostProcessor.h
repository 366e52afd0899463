#pragma once

#include "AAX_IACFHostProcessor.h"
#include "AAX_IEffectParameters.h"
#include "ACFPtr.h"
#include "CACFUnknown.h"

#include <memory>

class AAX_VController;
class AAX_VHostProcessorDelegate;

/** The base of an offline component that processes the host's audio on its own. This plug-in
    makes none; it is part of the library for completeness.
*/
class AAX_CHostProcessor : public AAX_IHostProcessor, public CACFUnknown
{
public:
    AAX_CHostProcessor();
    ~AAX_CHostProcessor() override;

    ACF_DECLARE_STANDARD_UNKNOWN()

    ACFRESULT InternalQueryInterface (const acfIID& iid, void** ppOut) override;

    AAX_Result Initialize (IACFUnknown* controller) override;
    AAX_Result Uninitialize() override;
    /** Stores the source range and the output range that TranslateOutputBounds gives for it. */
    AAX_Result InitOutputBounds (int64_t sourceStart, int64_t sourceEnd, int64_t* destinationStart, int64_t* destinationEnd) override;
    AAX_Result SetLocation (int64_t location) override;
    AAX_Result RenderAudio (
        const float* const inputs[], int32_t inputCount, float* const outputs[], int32_t outputCount, int32_t* windowSize) override;
    AAX_Result PreRender (int32_t inputCount, int32_t outputCount, int32_t windowSize) override;
    AAX_Result PostRender() override;
    AAX_Result AnalyzeAudio (const float* const inputs[], int32_t inputCount, int32_t* windowSize) override;
    AAX_Result PreAnalyze (int32_t inputCount, int32_t windowSize) override;
    AAX_Result PostAnalyze() override;
    AAX_Result GetClipNameSuffix (int32_t maxLength, AAX_IString* suffix) const override;

protected:
    /** The output range for a source range; the base keeps it. */
    virtual AAX_Result TranslateOutputBounds (int64_t sourceStart, int64_t sourceEnd, int64_t& destinationStart, int64_t& destinationEnd);
    /** The host's audio around a location. */
    virtual AAX_Result GetAudio (float* const buffers[], int32_t bufferCount, int64_t location, int32_t* numSamples);
    virtual int32_t GetSideChainInputNum();

    AAX_IEffectParameters* GetEffectParameters() { return mEffectParameters.get(); }

    int64_t mSourceStart = 0, mSourceEnd = 0;
    int64_t mDestinationStart = 0, mDestinationEnd = 0;
    int64_t mLocation = 0;

private:
    std::unique_ptr<AAX_VController> mController;
    std::unique_ptr<AAX_VHostProcessorDelegate> mHostProcessorDelegate;
    ACFPtr<AAX_IEffectParameters> mEffectParameters;
};
