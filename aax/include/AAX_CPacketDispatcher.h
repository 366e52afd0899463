#pragma once

#include "AAX.h"
#include "AAX_CMutex.h"
#include "AAX_Errors.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class AAX_IController;
class AAX_IEffectParameters;

/** The payload for one field of the algorithm context, posted to the host when it is dirty. */
class AAX_CPacket
{
public:
    explicit AAX_CPacket (AAX_CFieldIndex fieldIndex) noexcept : field (fieldIndex) {}

    AAX_CFieldIndex GetID() const noexcept { return field; }
    bool IsDirty() const noexcept { return dirty; }
    void SetDirty (bool isDirty) noexcept { dirty = isDirty; }

    /** The number of payload bytes to post. */
    uint32_t GetSize() const noexcept { return size; }
    const void* GetData() const noexcept { return payload.data(); }

    /** Makes the payload one value of T, in the machine's byte order. */
    template <typename T>
    void Set (T value)
    {
        static_assert (std::is_trivially_copyable_v<T>);
        payload.resize ((sizeof (T) + sizeof (uint64_t) - 1) / sizeof (uint64_t));
        std::memcpy (payload.data(), &value, sizeof (T));
        size = sizeof (T);
    }

private:
    AAX_CFieldIndex field;
    bool dirty = true;
    uint32_t size = 0;
    /** At least one zeroed 8-byte word from the start. */
    std::vector<uint64_t> payload = std::vector<uint64_t> (1, 0);
};

/** Fills a packet for a parameter. */
class AAX_IPacketHandler
{
public:
    virtual ~AAX_IPacketHandler() = default;

    virtual AAX_IPacketHandler* Clone() const = 0;
    virtual AAX_Result CallHandler (AAX_CParamID parameterID, AAX_CPacket& packet) const = 0;
};

/** A packet handler that is a member function of an owner object, taking the packet alone or the
    parameter identifier and the packet. Without either it answers AAX_ERROR_NULL_OBJECT.
*/
template <typename Owner>
class AAX_CPacketHandler : public AAX_IPacketHandler
{
public:
    using PacketOnly = AAX_Result (Owner::*) (AAX_CPacket&);
    using WithIdentifier = AAX_Result (Owner::*) (AAX_CParamID, AAX_CPacket&);

    AAX_CPacketHandler (Owner* handlerOwner, PacketOnly handler) : owner (handlerOwner), packetOnly (handler) {}
    AAX_CPacketHandler (Owner* handlerOwner, WithIdentifier handler) : owner (handlerOwner), withIdentifier (handler) {}

    AAX_CPacketHandler* Clone() const override { return new AAX_CPacketHandler (*this); }

    AAX_Result CallHandler (AAX_CParamID parameterID, AAX_CPacket& packet) const override
    {
        if (owner != nullptr && withIdentifier != nullptr)
            return (owner->*withIdentifier) (parameterID, packet);

        if (owner != nullptr && packetOnly != nullptr)
            return (owner->*packetOnly) (packet);

        return AAX_ERROR_NULL_OBJECT;
    }

private:
    Owner* owner;
    PacketOnly packetOnly = nullptr;
    WithIdentifier withIdentifier = nullptr;
};

/** Keeps the packets that parameters feed and posts the dirty ones to the host.

    Several parameters may feed one packet and one parameter several packets. Registering,
    marking dirty, dispatching and destruction hold the dispatcher's mutex; a thread that holds
    it may mark packets dirty without deadlock.
*/
class AAX_CPacketDispatcher
{
public:
    AAX_CPacketDispatcher();
    ~AAX_CPacketDispatcher();

    void Initialize (AAX_IController* controller, AAX_IEffectParameters* effectParameters);

    /** A packet for the field, filled from the parameter by GenerateSingleValuePacket. */
    AAX_Result RegisterPacket (AAX_CParamID parameterID, AAX_CFieldIndex fieldIndex);
    /** A packet for the field, filled by a copy of the handler. A new packet starts dirty. */
    AAX_Result RegisterPacket (AAX_CParamID parameterID, AAX_CFieldIndex fieldIndex, const AAX_IPacketHandler& handler);

    /** Marks every packet that the parameter feeds. */
    AAX_Result SetDirty (AAX_CParamID parameterID, bool dirty = true);

    /** Fills and posts each dirty packet once, in identifier order, and clears it also when its
        handler fails; returns the result of the last post.
    */
    AAX_Result Dispatch();

    /** The parameter's value as 4 or 8 bytes: a bool as an int32, a float, an int32 or a double. */
    AAX_Result GenerateSingleValuePacket (AAX_CParamID parameterID, AAX_CPacket& packet);

    AAX_CPacketDispatcher (const AAX_CPacketDispatcher&) = delete;
    AAX_CPacketDispatcher& operator= (const AAX_CPacketDispatcher&) = delete;

private:
    using Entry = std::pair<AAX_CPacket*, std::unique_ptr<AAX_IPacketHandler>>;

    std::map<AAX_CFieldIndex, std::unique_ptr<AAX_CPacket>> packets;
    std::multimap<std::string, Entry, std::less<>> handlers;
    AAX_IController* controller = nullptr;
    AAX_IEffectParameters* effectParameters = nullptr;
    AAX_CMutex mutex;
};
