#pragma once

#include "DescriptionHost.h"
#include "InstanceHost.h"

#include <memory>
#include <string>
#include <vector>

/** The context block that one instance's process procedure reads: a pointer per field, laid
    out from the fields its component described, with the audio, the block length, the data-in
    ports that posted packets fill and the private data that the instance itself initialises.
*/
class AlgorithmContext
{
public:
    /** Returns an error text for a field this host does not provide or a failed initialisation. */
    std::string prepare (
        const HostComponentDescriptor& component, AAX_IACFEffectParameters& effect, InstanceHost& host, int numChannels, int maxBlockSize);

    /** Runs one block through the registered procedure; inputs and outputs are separate. */
    void process (const float* const* inputs, float* const* outputs, int numSamples);

private:
    AAX_CProcessProc procedure = nullptr;
    std::vector<void*> fields;
    std::vector<const float*> inputPointers;
    std::vector<float*> outputPointers;
    std::vector<std::vector<float>> outputBuffers;
    int32_t bufferLength = 0;
    int32_t sideChain = 0;
    int maxBlock = 0;
    std::vector<std::unique_ptr<uint64_t[]>> blocks;
    std::vector<float> meterValues;
    std::vector<float*> meterTaps;
};
