/*
 * Collects parameter changes into packets and sends the dirty ones to the controller. Each
 * registration links a parameter ID to the packet for a field index, creating that packet once, so
 * several parameters can share one packet, and gives it its own copy of a handler. SetDirty marks
 * every packet registered under an ID, and Dispatch runs the handler for each dirty packet, posts
 * the result and clears the flag. Initialize has to supply the controller and the effect
 * parameters before Dispatch or the default handler can do anything. One mutex guards the handlers
 * and packets in every method except Initialize.
 */
#include "AAX_CPacketDispatcher.h"

#include "AAX_Errors.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_IParameter.h"

#include <string_view>

AAX_CPacketDispatcher::AAX_CPacketDispatcher() = default;

AAX_CPacketDispatcher::~AAX_CPacketDispatcher()
{
    const AAX_StLock_Guard guard (mutex);
    handlers.clear();
    packets.clear();
}

void AAX_CPacketDispatcher::Initialize (AAX_IController* controllerToUse, AAX_IEffectParameters* parameters)
{
    controller = controllerToUse;
    effectParameters = parameters;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID parameterID, AAX_CFieldIndex fieldIndex)
{
    // The default handler writes the parameter's current value as a single number.
    return RegisterPacket (parameterID,
                           fieldIndex,
                           AAX_CPacketHandler<AAX_CPacketDispatcher> (this, &AAX_CPacketDispatcher::GenerateSingleValuePacket));
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID parameterID, AAX_CFieldIndex fieldIndex, const AAX_IPacketHandler& handler)
{
    if (parameterID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const AAX_StLock_Guard guard (mutex);

    // Looking up a field index that is not yet present adds an empty slot, which is filled on the
    // next line.
    auto& packet = packets[fieldIndex];

    if (packet == nullptr)
        packet = std::make_unique<AAX_CPacket> (fieldIndex);

    // Registering the same ID twice adds a second entry, so SetDirty and Dispatch reach both
    // packets.
    handlers.emplace (parameterID, Entry (packet.get(), std::unique_ptr<AAX_IPacketHandler> (handler.Clone())));
    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::SetDirty (AAX_CParamID parameterID, bool dirty)
{
    // A null ID is ignored and still reports success.
    if (parameterID == nullptr)
        return AAX_SUCCESS;

    const AAX_StLock_Guard guard (mutex);
    const auto range = handlers.equal_range (std::string_view (parameterID));

    for (auto entry = range.first; entry != range.second; ++entry)
        entry->second.first->SetDirty (dirty);

    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::Dispatch()
{
    const AAX_StLock_Guard guard (mutex);
    AAX_Result result = AAX_SUCCESS;

    for (auto& [parameterID, entry] : handlers)
    {
        // When two IDs share a packet, the first dirty entry posts it and clears the flag, so the
        // second entry skips it in the same pass.
        auto& packet = *entry.first;

        if (! packet.IsDirty())
            continue;

        // The packet is posted only when its handler succeeds. The returned result is that of the
        // last post, and a failed handler leaves it unchanged.
        if (entry.second->CallHandler (parameterID.c_str(), packet) == AAX_SUCCESS)
            result = controller != nullptr ? controller->PostPacket (packet.GetID(), packet.GetData(), packet.GetSize())
                                           : AAX_Result (AAX_ERROR_NULL_OBJECT);

        // The flag is cleared whether or not posting succeeded, so a failed packet is not retried
        // until it is marked dirty again.
        packet.SetDirty (false);
    }

    return result;
}

AAX_Result AAX_CPacketDispatcher::GenerateSingleValuePacket (AAX_CParamID parameterID, AAX_CPacket& packet)
{
    AAX_IParameter* parameter = nullptr;

    if (effectParameters == nullptr || effectParameters->GetParameter (parameterID, &parameter) != AAX_SUCCESS || parameter == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    bool boolValue = false;
    float floatValue = 0;
    int32_t intValue = 0;
    double doubleValue = 0;

    // Types are tried in the order bool, float, int32, double, and a bool is sent as int32 1 or 0.
    if (parameter->GetValueAsBool (&boolValue))
        packet.Set<int32_t> (boolValue ? 1 : 0);
    else if (parameter->GetValueAsFloat (&floatValue))
        packet.Set (floatValue);
    else if (parameter->GetValueAsInt32 (&intValue))
        packet.Set (intValue);
    else if (parameter->GetValueAsDouble (&doubleValue))
        packet.Set (doubleValue);
    else
        return AAX_ERROR_NULL_OBJECT;

    return AAX_SUCCESS;
}
