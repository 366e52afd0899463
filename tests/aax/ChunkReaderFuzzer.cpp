/* Feeds arbitrary bytes to the controls chunk reader: as the chunk parser's input, and as a chunk
   that an instance applies and compares. Nothing may read outside the chunk, and every parameter
   must stay a number within its range.
*/
#include "TestEffect.h"

#include <AAX_CChunkDataParser.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static aaxtest::InitialisedEffect instance;
    auto& host = *instance.host;
    auto& effect = instance.effect();

    if (! instance.controller.onSetValueRequest)
        instance.controller.onSetValueRequest = [&host] (AAX_CParamID id, double value)
        { host.UpdateParameterNormalizedValue (id, value, AAX_eUpdateSource_Chunk); };

    aaxtest::ChunkRecord record (std::vector<uint8_t> (data, data + size));

    AAX_CChunkDataParser parser;
    parser.LoadChunk (record.get());
    double value = 0;
    parser.FindDouble ("Gain", &value);

    AAX_CBoolean equal = false;
    host.SetChunk (cControlsChunkID, record.get());
    host.CompareActiveChunk (record.get(), &equal);

    for (int32_t index = 0; index < effect.mParameterManager.NumParameters(); ++index)
    {
        float current = -1;
        effect.mParameterManager.GetParameter (index)->GetValueAsFloat (&current);

        if (! (current >= 0.0f && current <= 1.0f))
            std::abort();
    }

    // The automation calls pile up over a long run; keep the mock small.
    instance.controller.automationCalls.clear();
    instance.controller.object.calls.clear();
    return 0;
}
