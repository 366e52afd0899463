/*
 * Builds and drives the context block that one instance's native process procedure reads. prepare
 * gives each field index the component declared a pointer slot, aimed at storage this object or
 * the host owns: audio pointer arrays, block length, side-chain value, port buffers, zeroed
 * private blocks and a meter array. It then asks the effect to reset each private-data field.
 * process needs a successful prepare first: it cuts the input into chunks of at most maxBlock
 * samples, aims the input pointers into each chunk, calls the procedure for one instance and
 * copies the internal output buffers out.
 */
#include "AlgorithmContext.h"

#include <algorithm>
#include <cstring>

std::string AlgorithmContext::prepare (
    const HostComponentDescriptor& component, AAX_IACFEffectParameters& effect, InstanceHost& host, int numChannels, int maxBlockSize)
{
    // Returns before any member is assigned, so this failure leaves earlier state untouched.
    if (component.processProc == nullptr)
        return "the component registered no native process procedure";

    procedure = component.processProc;
    maxBlock = maxBlockSize;
    inputPointers.assign ((size_t) numChannels, nullptr);
    // The procedure writes into these owned buffers, sized for the largest block, rather than into
    // the caller's arrays, so process must copy them back.
    outputBuffers.assign ((size_t) numChannels, std::vector<float> ((size_t) maxBlockSize));
    outputPointers.clear();

    for (auto& buffer : outputBuffers)
        outputPointers.push_back (buffer.data());

    // Slots are indexed directly by field index, so the table spans 0 to the highest index; fields
    // 0, 2 and 5 give six slots, with 1, 3 and 4 left null.
    AAX_CFieldIndex last = 0;
    for (const auto& field : component.fields)
        last = std::max (last, field.index);

    fields.assign ((size_t) last + 1, nullptr);

    // Private data first gets its memory; the instance fills it in field order afterwards.
    std::vector<std::pair<const ContextField*, void*>> privateData;

    for (const auto& field : component.fields)
    {
        auto& slot = fields[(size_t) field.index];

        switch (field.kind)
        {
            case ContextField::Kind::audioIn:
                slot = inputPointers.data();
                break;
            case ContextField::Kind::audioOut:
                slot = outputPointers.data();
                break;
            case ContextField::Kind::bufferLength:
                slot = &bufferLength;
                break;
            case ContextField::Kind::sideChainIn:
                slot = &sideChain;
                break;
            case ContextField::Kind::dataInPort:
            {
                auto& port = host.port (field.index);
                // A zero-size port still gets one element, so data() points at real storage.
                port.assign (std::max<size_t> (field.size, 1), 0);
                slot = port.data();
                break;
            }
            case ContextField::Kind::privateData:
            case ContextField::Kind::temporaryData:
            {
                // Rounds the byte size up to whole 64-bit words, which also gives 8-byte
                // alignment: 13 bytes becomes (13 + 7) / 8 = 2 words, and 0 bytes still gets one
                // word. make_unique for an array value-initialises, so blocks start zeroed.
                blocks.push_back (std::make_unique<uint64_t[]> (std::max<size_t> ((field.size + 7) / 8, 1)));
                slot = blocks.back().get();
                // Temporary data is listed here too but is skipped when fields are reset below.
                privateData.emplace_back (&field, slot);
                break;
            }
            case ContextField::Kind::meters:
                meterValues.assign (field.size, 0.0f);
                // The slot points at a one-entry array whose entry is the meter values, so the
                // procedure reaches them through two levels of pointer.
                meterTaps.assign (1, meterValues.data());
                slot = meterTaps.data();
                break;
            case ContextField::Kind::sampleRate:
            case ContextField::Kind::clock:
            case ContextField::Kind::other:
                // These kinds get no storage here, so preparation fails at the first such field.
                return "field " + std::to_string (field.index) + " is of a kind this host does not provide";
        }
    }

    // Resetting waits until every slot exists and follows the order the fields were described;
    // only privateData is reset, temporaryData stays zeroed, and the first failure stops the rest.
    for (const auto& [field, data] : privateData)
        if (field->kind == ContextField::Kind::privateData)
            if (const auto result = effect.ResetFieldData (field->index, data, field->size); result != AAX_SUCCESS)
                return "ResetFieldData for field " + std::to_string (field->index) + " failed with " + std::to_string (result);

    // An empty string signals success.
    return {};
}

void AlgorithmContext::process (const float* const* inputs, float* const* outputs, int numSamples)
{
    // Chunks are at most maxBlock long because the output buffers hold no more; 1000 samples with
    // maxBlock 256 run as 256, 256, 256 and 232, and 0 samples run nothing.
    for (int start = 0; start < numSamples; start += maxBlock)
    {
        const auto length = std::min (maxBlock, numSamples - start);

        for (size_t ch = 0; ch < inputPointers.size(); ++ch)
            inputPointers[ch] = inputs[ch] + start;

        // The bufferLength slot points at this member, so writing it is how the procedure learns
        // this chunk's length.
        bufferLength = length;
        // The procedure takes a begin and end range of context pointers; this range holds exactly
        // one, the field table.
        void* instances[] = { fields.data() };
        procedure (instances, instances + 1);

        // Only this chunk's samples are copied, to the same offset in the caller's outputs.
        for (size_t ch = 0; ch < outputPointers.size(); ++ch)
            std::memcpy (outputs[ch] + start, outputPointers[ch], sizeof (float) * (size_t) length);
    }
}
