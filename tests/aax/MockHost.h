/*
 * Stands in for an AAX host in tests. Each mock class implements one host interface family. It
 * offers only the interface identifiers whose version numbers the test passes in a set. Its
 * methods go to a MockObject that logs the interface name and slot and answers hostResult for that
 * slot. MockController also makes page tables through its component factory and passes data-model
 * identifiers on to an object the test supplies. MockHostServices is the start-up unknown that
 * creates host services and logs traces and assertion reports; ScopedHostServices installs it for
 * one scope, so the mock must outlive that scope.
 */
#pragma once

#include <AAX_CHostServices.h>
#include <AAX_Errors.h>
#include <AAX_IACFAutomationDelegate.h>
#include <AAX_IACFController.h>
#include <AAX_IACFHostProcessorDelegate.h>
#include <AAX_IACFHostServices.h>
#include <AAX_IACFPageTable.h>
#include <AAX_IACFPrivateDataAccess.h>
#include <AAX_IACFTransport.h>
#include <AAX_IACFViewContainer.h>
#include <AAX_UIDs.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

/* Host objects of our own for the tests: each answers the interface versions it is told to
   offer and no others, counts the references it hands out, and records every operation called
   on it by interface and slot. An operation at slot n answers hostResult (n), so a test sees
   both which slot was reached and that its result came back unchanged.
*/
namespace aaxmock
{
// Maps a slot to a result no real host would return: slot 3 gives 1003 and slot 28 gives 1028. A
// caller that passes the host's answer through unchanged therefore shows which slot it reached.
constexpr AAX_Result hostResult (int slot) { return 1000 + slot; }

// One logged call. Tests compare vectors of these against expected sequences, which is why it has
// equality.
struct HostCall
{
    std::string interfaceName;
    // Slots count from 3 in every interface, leaving 0 to 2 to the three unknown methods.
    int slot;

    // Equal only when both the interface name and the slot match.
    bool operator== (const HostCall& other) const { return interfaceName == other.interfaceName && slot == other.slot; }
};

/** Reference and call bookkeeping of one mock host object. */
class MockObject
{
public:
    // Offers are kept in insertion order, so if two offers share an identifier, the first one
    // added answers.
    void offer (const acfIID& iid, void* answer) { offers.push_back ({ iid, answer }); }

    // Clears the out pointer before searching, so a failed query always leaves it null.
    ACFRESULT query (const acfIID& iid, void** out)
    {
        *out = nullptr;

        for (const auto& o : offers)
        {
            if (o.iid == iid)
            {
                *out = o.answer;
                // Only a match from this object's own offers is counted here. Answers from
                // otherInterfaces must count their own reference.
                ++references;
                return ACF_OK;
            }
        }

        // With no fallback set, an unknown identifier answers ACF_E_NOINTERFACE.
        return otherInterfaces ? otherInterfaces (iid, out) : ACF_E_NOINTERFACE;
    }

    // Nothing is freed when the count reaches zero: the test owns each mock, and the count only
    // lets it check that references were balanced.
    uint32_t addRef() { return uint32_t (++references); }
    uint32_t release() { return uint32_t (--references); }

    // Logs the call and answers the slot's marker result rather than a real status. Slot 4 returns
    // 1004, for example.
    AAX_Result record (const char* interfaceName, int slot)
    {
        calls.push_back ({ interfaceName, slot });
        return hostResult (slot);
    }

    /** Records a call of an object that answers as a working host does. */
    AAX_Result note (const char* interfaceName, int slot)
    {
        // Differs from record only in its answer: a call logged here returns noteResult, not
        // hostResult.
        calls.push_back ({ interfaceName, slot });
        return noteResult;
    }

    /** References handed out and not yet given back. */
    int references = 0;
    // Every recorded call, in the order it arrived, across all interfaces of this object.
    std::vector<HostCall> calls;
    /** What note() answers. */
    AAX_Result noteResult = AAX_SUCCESS;
    /** Asked for identifiers that no offer matches; the answer carries its own reference. */
    std::function<ACFRESULT (const acfIID&, void**)> otherInterfaces;

private:
    struct Offer
    {
        acfIID iid;
        void* answer;
    };

    std::vector<Offer> offers;
};

// Gives a mock class the three unknown methods by forwarding to a member that must be named
// object. That member may be declared later in the class, because member function bodies see the
// whole class.
#define AAXMOCK_UNKNOWN                                                                                                                    \
    ACFRESULT QueryInterface (const acfIID& iid, void** out) override { return object.query (iid, out); }                                  \
    uint32_t AddRef() override { return object.addRef(); }                                                                                 \
    uint32_t Release() override { return object.release(); }

// True when the test asked for this version number. Some classes also use numbers past their real
// versions for extra interfaces.
inline bool offers (const std::set<int>& versions, int version) { return versions.count (version) != 0; }

//==============================================================================
class MockPageTable final : public AAX_IACFPageTable_V2
{
public:
    // Version 1 and version 2 share this one object, cast to the matching base. Whichever
    // identifier is queried, the same counters and call log are used.
    explicit MockPageTable (const std::set<int>& versions)
    {
        if (offers (versions, 1))
            object.offer (IID_IAAXPageTableV1, static_cast<AAX_IACFPageTable*> (this));
        if (offers (versions, 2))
            object.offer (IID_IAAXPageTableV2, static_cast<AAX_IACFPageTable_V2*> (this));
    }

    AAXMOCK_UNKNOWN

    AAX_Result Clear() override { return object.record ("pageTable", 3); }
    AAX_Result Empty (AAX_CBoolean*) override { return object.record ("pageTable", 4); }
    AAX_Result GetNumPages (int32_t*) override { return object.record ("pageTable", 5); }
    AAX_Result InsertPage (int32_t) override { return object.record ("pageTable", 6); }
    AAX_Result RemovePage (int32_t) override { return object.record ("pageTable", 7); }
    AAX_Result GetNumMappedParameterIDs (int32_t, int32_t*) override { return object.record ("pageTable", 8); }
    AAX_Result ClearMappedParameter (int32_t, int32_t) override { return object.record ("pageTable", 9); }
    AAX_Result GetMappedParameterID (int32_t, int32_t, AAX_IString&) override { return object.record ("pageTable", 10); }
    AAX_Result MapParameterID (AAX_CParamID, int32_t, int32_t) override { return object.record ("pageTable", 11); }
    AAX_Result GetNumParametersWithNameVariations (int32_t*) override { return object.record ("pageTable", 12); }
    AAX_Result GetNameVariationParameterIDAtIndex (int32_t, AAX_IString&) override { return object.record ("pageTable", 13); }
    AAX_Result GetNumNameVariationsForParameter (const char*, int32_t*) override { return object.record ("pageTable", 14); }
    AAX_Result GetParameterNameVariationAtIndex (const char*, int32_t, AAX_IString&, int32_t*) override
    {
        return object.record ("pageTable", 15);
    }
    AAX_Result GetParameterNameVariationOfLength (const char*, int32_t, AAX_IString&) override { return object.record ("pageTable", 16); }
    AAX_Result ClearParameterNameVariations() override { return object.record ("pageTable", 17); }
    AAX_Result ClearNameVariationsForParameter (const char*) override { return object.record ("pageTable", 18); }
    AAX_Result SetParameterNameVariation (const char*, const AAX_IString&, int32_t) override { return object.record ("pageTable", 19); }

    MockObject object;
};

//==============================================================================
/** An effect instance's host object: controller versions 1 to 7, the component factory (which
    makes page tables) and the automation delegate, each offered or not.
*/
class MockController final :
    public AAX_IACFController_V5,
    public AAX_IACFController_V7,
    public IACFComponentFactory,
    public AAX_IACFAutomationDelegate
{
public:
    // Pseudo-version numbers in the constructor's set that select the component factory and the
    // automation delegate instead of a controller version.
    static constexpr int factory = 8;
    static constexpr int automation = 9;

    // The page table always offers both of its versions, whatever set the controller gets, so a
    // factory request for either version can succeed.
    explicit MockController (const std::set<int>& versions) : pageTable ({ 1, 2 })
    {
        // The instance's data model, which a host hands out from the controller's object.
        object.otherInterfaces = [this] (const acfIID& iid, void** out)
        {
            const bool isEffectParameters = iid == IID_IAAXEffectParametersV1 || iid == IID_IAAXEffectParametersV2 ||
                                            iid == IID_IAAXEffectParametersV3 || iid == IID_IAAXEffectParametersV4;
            // Only the four data-model identifiers are passed on. Without an effectParameters
            // object set, they fail like any other unknown identifier.
            return isEffectParameters && effectParameters != nullptr ? effectParameters->QueryInterface (iid, out) : ACF_E_NOINTERFACE;
        };

        // The class inherits two separate controller chains. Versions 1 to 5 are cast through the
        // version 5 chain and versions 6 and 7 through the version 7 chain, so each identifier
        // lands on an unambiguous base.
        auto* line = static_cast<AAX_IACFController_V5*> (this);
        auto* tables = static_cast<AAX_IACFController_V7*> (this);

        if (offers (versions, 1))
            object.offer (IID_IAAXControllerV1, static_cast<AAX_IACFController*> (line));
        if (offers (versions, 2))
            object.offer (IID_IAAXControllerV2, static_cast<AAX_IACFController_V2*> (line));
        if (offers (versions, 3))
            object.offer (IID_IAAXControllerV3, static_cast<AAX_IACFController_V3*> (line));
        if (offers (versions, 4))
            object.offer (IID_IAAXControllerV4, static_cast<AAX_IACFController_V4*> (line));
        if (offers (versions, 5))
            object.offer (IID_IAAXControllerV5, line);
        if (offers (versions, 6))
            object.offer (IID_IAAXControllerV6, static_cast<AAX_IACFController_V6*> (tables));
        if (offers (versions, 7))
            object.offer (IID_IAAXControllerV7, tables);
        if (offers (versions, factory))
            object.offer (IID_IACFComponentFactory, static_cast<IACFComponentFactory*> (this));
        if (offers (versions, automation))
            object.offer (IID_IAAXAutomationDelegateV1, static_cast<AAX_IACFAutomationDelegate*> (this));
    }

    // Returns the version 5 chain's unknown. All chains forward to the same object, so which one
    // is used does not change the answers.
    IACFUnknown* unknown() { return static_cast<AAX_IACFController_V5*> (this); }

    AAXMOCK_UNKNOWN

    // Controller, versions 1 to 5
    AAX_Result GetEffectID (AAX_IString*) override { return object.record ("controller", 3); }
    AAX_Result GetSampleRate (AAX_CSampleRate*) override { return object.record ("controller", 4); }
    AAX_Result GetInputStemFormat (AAX_EStemFormat*) override { return object.record ("controller", 5); }
    AAX_Result GetOutputStemFormat (AAX_EStemFormat*) override { return object.record ("controller", 6); }
    AAX_Result GetSignalLatency (int32_t*) override { return object.record ("controller", 7); }
    AAX_Result GetCycleCount (AAX_EProperty, AAX_CPropertyValue*) override { return object.record ("controller", 8); }
    AAX_Result GetTODLocation (AAX_CTimeOfDay*) override { return object.record ("controller", 9); }
    AAX_Result SetSignalLatency (int32_t) override { return object.record ("controller", 10); }
    AAX_Result SetCycleCount (AAX_EProperty*, AAX_CPropertyValue*, int32_t) override { return object.record ("controller", 11); }
    // Copies the payload bytes, so the posted packet stays readable after the caller's buffer is
    // gone. A size of 0 stores an empty payload.
    AAX_Result PostPacket (AAX_CFieldIndex field, const void* payload, uint32_t size) override
    {
        const auto* bytes = static_cast<const uint8_t*> (payload);
        packets.push_back ({ field, std::vector<uint8_t> (bytes, bytes + size) });
        return object.record ("controller", 12);
    }
    AAX_Result GetCurrentMeterValue (AAX_CTypeID, float*) override { return object.record ("controller", 13); }
    AAX_Result GetMeterPeakValue (AAX_CTypeID, float*) override { return object.record ("controller", 14); }
    AAX_Result ClearMeterPeakValue (AAX_CTypeID) override { return object.record ("controller", 15); }
    AAX_Result GetMeterClipped (AAX_CTypeID, AAX_CBoolean*) override { return object.record ("controller", 16); }
    AAX_Result ClearMeterClipped (AAX_CTypeID) override { return object.record ("controller", 17); }
    AAX_Result GetMeterCount (uint32_t*) override { return object.record ("controller", 18); }
    AAX_Result GetNextMIDIPacket (AAX_CFieldIndex*, AAX_CMidiPacket*) override { return object.record ("controller", 19); }

    // Keeps only the pointer to the data, not its bytes. A test may read it only while the
    // sender's buffer still lives.
    AAX_Result SendNotification (AAX_CTypeID type, const void* data, uint32_t dataSize) override
    {
        lastNotificationType = type;
        lastNotificationData = data;
        lastNotificationSize = dataSize;
        return object.record ("controller", 20);
    }

    AAX_Result GetHybridSignalLatency (int32_t*) override { return object.record ("controller", 21); }
    AAX_Result GetCurrentAutomationTimestamp (AAX_CTransportCounter*) override { return object.record ("controller", 22); }
    AAX_Result GetHostName (AAX_IString*) override { return object.record ("controller", 23); }
    AAX_Result GetPlugInTargetPlatform (AAX_CTargetPlatform*) override { return object.record ("controller", 24); }
    AAX_Result GetIsAudioSuite (AAX_CBoolean*) override { return object.record ("controller", 25); }
    AAX_Result HostV4Call26 (void*, uint32_t) override { return object.record ("controller", 26); }
    AAX_Result HostV5Call27 (void*, uint32_t) override { return object.record ("controller", 27); }
    AAX_Result HostV5Call28 (void*, uint32_t) override { return object.record ("controller", 28); }

    // Controller, versions 6 and 7
    AAX_Result
        CopyTableForEffect (AAX_CPropertyValue, AAX_CPropertyValue, AAX_CPropertyValue, uint32_t, int32_t, IACFUnknown* table) override
    {
        // The table methods answer copyResult rather than a slot marker, so a test can set the
        // result, and they log under a separate interface name, counting from 3 again.
        return copy (3, table);
    }
    AAX_Result CopyTableForLayout (const char*, const char*, uint32_t, int32_t, IACFUnknown* table) override { return copy (4, table); }
    AAX_Result CopyTableForEffectFromFile (const char*,
                                           AAX_ETextEncoding,
                                           AAX_CPropertyValue,
                                           AAX_CPropertyValue,
                                           AAX_CPropertyValue,
                                           uint32_t,
                                           int32_t,
                                           IACFUnknown* table) override
    {
        return copy (5, table);
    }
    AAX_Result CopyTableForLayoutFromFile (const char*, AAX_ETextEncoding, const char*, uint32_t, int32_t, IACFUnknown* table) override
    {
        return copy (6, table);
    }

    // Component factory: makes page tables only.
    ACFRESULT CreateComponent (const acfCLSID& clsid, IACFUnknown* outer, const acfIID& iid, void** out) override
    {
        // Logged before any check, so refused requests show up in the call log too.
        object.record ("factory", 3);
        *out = nullptr;

        // Only page tables can be made, and aggregation is refused: a non-null outer unknown
        // fails.
        if (clsid != CLSID_AAXPageTable || outer != nullptr)
            return ACF_E_NOINTERFACE;

        // A successful query already raises the page table's reference count and sets the out
        // pointer.
        const auto result = pageTable.QueryInterface (iid, out);

        // A host that fails the creation but still hands something out.
        if (result == ACF_OK && failCreation)
            return ACF_E_UNEXPECTED;

        return result;
    }

    // Automation delegate
    AAX_Result RegisterParameter (AAX_CParamID id) override { return automate (3, id); }
    AAX_Result UnregisterParameter (AAX_CParamID id) override { return automate (4, id); }

    AAX_Result PostSetValueRequest (AAX_CParamID id, double value) override
    {
        // The call is recorded before the callback runs. A callback therefore already sees its own
        // request in automationCalls and in the call log.
        const auto result = automate (5, id, value);

        if (onSetValueRequest)
            onSetValueRequest (id, value);

        return result;
    }

    AAX_Result PostCurrentValue (AAX_CParamID id, double value) override { return automate (6, id, value); }
    AAX_Result PostTouchRequest (AAX_CParamID id) override { return automate (7, id); }
    AAX_Result PostReleaseRequest (AAX_CParamID id) override { return automate (8, id); }
    // Logged as slot 9 with a value of 0; the touch state out pointer is never written.
    AAX_Result GetTouchState (AAX_CParamID id, AAX_CBoolean*) override { return automate (9, id); }

    MockObject object;
    // Declared after object, so it is built after it. The constructor's member initialiser gives
    // it both page-table versions.
    MockPageTable pageTable;

    AAX_CTypeID lastNotificationType = 0;
    const void* lastNotificationData = nullptr;
    uint32_t lastNotificationSize = 0;

    // The table pointer from the latest copy call, stored without taking a reference.
    IACFUnknown* lastCopyTable = nullptr;
    // What every table-copy method returns. It defaults to success rather than a slot marker.
    AAX_Result copyResult = AAX_SUCCESS;
    // Makes CreateComponent return an error after a successful page-table query. The created
    // reference is still handed out.
    bool failCreation = false;

    /** Automation calls by slot (3 register, 4 unregister, 5 set request, 6 current value,
        7 touch, 8 release) with the parameter and the value where one is passed.
    */
    struct AutomationCall
    {
        int slot;
        std::string parameterID;
        double value;

        // Values are compared exactly, so expected values in tests must match the doubles the code
        // passes.
        bool operator== (const AutomationCall& other) const
        {
            return slot == other.slot && parameterID == other.parameterID && value == other.value;
        }
    };

    struct PostedPacket
    {
        AAX_CFieldIndex field;
        std::vector<uint8_t> payload;
    };

    std::vector<AutomationCall> automationCalls;
    std::vector<PostedPacket> packets;
    /** Called after a set request is recorded, as a host answers it. */
    std::function<void (AAX_CParamID, double)> onSetValueRequest;
    /** Answered for the data-model identifiers, as a host does for a view of the instance. */
    IACFUnknown* effectParameters = nullptr;

private:
    // Calls without a value record 0. A null parameter id is recorded as an empty string, so the
    // std::string is never built from a null pointer.
    AAX_Result automate (int slot, AAX_CParamID id, double value = 0)
    {
        automationCalls.push_back ({ slot, id != nullptr ? id : "", value });
        return object.record ("automation", slot);
    }

    // Logs the slot and keeps the table pointer, but ignores the copy's other arguments.
    AAX_Result copy (int slot, IACFUnknown* table)
    {
        object.record ("controllerTables", slot);
        lastCopyTable = table;
        return copyResult;
    }
};

//==============================================================================
/** The transport: versions 1 to 5, and the transport control as version 6. */
class MockTransport final : public AAX_IACFTransport_V5, public AAX_IACFTransportControl
{
public:
    // Pseudo-version that offers the transport-control interface next to transport versions 1 to
    // 5.
    static constexpr int control = 6;

    explicit MockTransport (const std::set<int>& versions)
    {
        // All five transport versions are cast through the version 5 chain. The control interface
        // has its own base and is cast from this directly.
        auto* line = static_cast<AAX_IACFTransport_V5*> (this);

        if (offers (versions, 1))
            object.offer (IID_IAAXTransportV1, static_cast<AAX_IACFTransport*> (line));
        if (offers (versions, 2))
            object.offer (IID_IAAXTransportV2, static_cast<AAX_IACFTransport_V2*> (line));
        if (offers (versions, 3))
            object.offer (IID_IAAXTransportV3, static_cast<AAX_IACFTransport_V3*> (line));
        if (offers (versions, 4))
            object.offer (IID_IAAXTransportV4, static_cast<AAX_IACFTransport_V4*> (line));
        if (offers (versions, 5))
            object.offer (IID_IAAXTransportV5, line);
        if (offers (versions, control))
            object.offer (IID_IAAXTransportControl, static_cast<AAX_IACFTransportControl*> (this));
    }

    IACFUnknown* unknown() { return static_cast<AAX_IACFTransport_V5*> (this); }

    AAXMOCK_UNKNOWN

    AAX_Result GetCurrentTempo (double*) override { return object.record ("transport", 3); }
    AAX_Result GetCurrentMeter (int32_t*, int32_t*) override { return object.record ("transport", 4); }
    AAX_Result IsTransportPlaying (bool*) override { return object.record ("transport", 5); }
    AAX_Result GetCurrentTickPosition (int64_t*) override { return object.record ("transport", 6); }
    AAX_Result GetCurrentLoopPosition (bool*, int64_t*, int64_t*) override { return object.record ("transport", 7); }
    AAX_Result GetCurrentNativeSampleLocation (int64_t*) override { return object.record ("transport", 8); }
    AAX_Result GetCustomTickPosition (int64_t*, int64_t) override { return object.record ("transport", 9); }
    AAX_Result GetBarBeatPosition (int32_t*, int32_t*, int64_t*, int64_t) override { return object.record ("transport", 10); }
    AAX_Result GetTicksPerQuarter (uint32_t*) override { return object.record ("transport", 11); }
    AAX_Result GetCurrentTicksPerBeat (uint32_t*) override { return object.record ("transport", 12); }
    AAX_Result GetTimelineSelectionStartPosition (int64_t*) override { return object.record ("transport", 13); }
    AAX_Result GetTimeCodeInfo (AAX_EFrameRate*, int32_t*) override { return object.record ("transport", 14); }
    AAX_Result GetFeetFramesInfo (AAX_EFeetFramesRate*, int64_t*) override { return object.record ("transport", 15); }
    AAX_Result IsMetronomeEnabled (int32_t*) override { return object.record ("transport", 16); }
    AAX_Result GetHDTimeCodeInfo (AAX_EFrameRate*, int64_t*) override { return object.record ("transport", 17); }
    AAX_Result GetTimelineSelectionEndPosition (int64_t*) override { return object.record ("transport", 18); }
    AAX_Result GetKeySignature (int64_t, uint32_t*) override { return object.record ("transport", 19); }
    // Transport-control calls log under their own interface name, counting from 3 again.
    AAX_Result RequestTransportStart() override { return object.record ("transportControl", 3); }
    AAX_Result RequestTransportStop() override { return object.record ("transportControl", 4); }

    MockObject object;
};

//==============================================================================
class MockViewContainer final : public AAX_IACFViewContainer_V3
{
public:
    // All three view-container versions are one object, each cast to its own base.
    explicit MockViewContainer (const std::set<int>& versions)
    {
        if (offers (versions, 1))
            object.offer (IID_IAAXViewContainerV1, static_cast<AAX_IACFViewContainer*> (this));
        if (offers (versions, 2))
            object.offer (IID_IAAXViewContainerV2, static_cast<AAX_IACFViewContainer_V2*> (this));
        if (offers (versions, 3))
            object.offer (IID_IAAXViewContainerV3, static_cast<AAX_IACFViewContainer_V3*> (this));
    }

    AAXMOCK_UNKNOWN

    int32_t GetType() override { return object.record ("viewContainer", 3); }
    // The only method here with a real answer: it returns the address of nativeView, which stays
    // valid as long as the container lives, after logging slot 4.
    void* GetPtr() override
    {
        object.record ("viewContainer", 4);
        return &nativeView;
    }
    AAX_Result GetModifiers (uint32_t*) override { return object.record ("viewContainer", 5); }
    AAX_Result SetViewSize (AAX_Point&) override { return object.record ("viewContainer", 6); }
    AAX_Result HandleParameterMouseDown (AAX_CParamID, uint32_t) override { return object.record ("viewContainer", 7); }
    AAX_Result HandleParameterMouseDrag (AAX_CParamID, uint32_t) override { return object.record ("viewContainer", 8); }
    AAX_Result HandleParameterMouseUp (AAX_CParamID, uint32_t) override { return object.record ("viewContainer", 9); }
    AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID*, uint32_t, uint32_t) override
    {
        return object.record ("viewContainer", 10);
    }
    AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID*, uint32_t, uint32_t) override
    {
        return object.record ("viewContainer", 11);
    }
    AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID*, uint32_t, uint32_t) override
    {
        return object.record ("viewContainer", 12);
    }
    AAX_Result HandleParameterMouseEnter (AAX_CParamID, uint32_t) override { return object.record ("viewContainer", 13); }
    AAX_Result HandleParameterMouseExit (AAX_CParamID, uint32_t) override { return object.record ("viewContainer", 14); }

    MockObject object;
    // Gives GetPtr a stable address to hand out; its value is never read here.
    int nativeView = 0;
};

//==============================================================================
class MockPrivateDataAccess final : public AAX_IACFPrivateDataAccess
{
public:
    explicit MockPrivateDataAccess (const std::set<int>& versions)
    {
        // Only version 1 exists, so an empty set gives an object that answers no identifier.
        if (offers (versions, 1))
            object.offer (IID_IAAXPrivateDataAccessV1, static_cast<AAX_IACFPrivateDataAccess*> (this));
    }

    AAXMOCK_UNKNOWN

    AAX_Result ReadPortDirect (AAX_CFieldIndex, uint32_t, uint32_t, void*) override { return object.record ("privateData", 3); }
    AAX_Result WritePortDirect (AAX_CFieldIndex, uint32_t, uint32_t, const void*) override { return object.record ("privateData", 4); }

    MockObject object;
};

//==============================================================================
class MockHostProcessorDelegate final : public AAX_IACFHostProcessorDelegate_V3
{
public:
    explicit MockHostProcessorDelegate (const std::set<int>& versions)
    {
        if (offers (versions, 1))
            object.offer (IID_IAAXHostProcessorDelegateV1, static_cast<AAX_IACFHostProcessorDelegate*> (this));
        if (offers (versions, 2))
            object.offer (IID_IAAXHostProcessorDelegateV2, static_cast<AAX_IACFHostProcessorDelegate_V2*> (this));
        if (offers (versions, 3))
            object.offer (IID_IAAXHostProcessorDelegateV3, static_cast<AAX_IACFHostProcessorDelegate_V3*> (this));
    }

    AAXMOCK_UNKNOWN

    AAX_Result GetAudio (float* const[], int32_t, int64_t, int32_t*) override { return object.record ("hostProcessor", 3); }
    // Returns the marker for slot 4, so a caller sees 1004 as the side-chain input number.
    int32_t GetSideChainInputNum() override { return object.record ("hostProcessor", 4); }
    AAX_Result ForceAnalyze() override { return object.record ("hostProcessor", 5); }
    AAX_Result ForceProcess() override { return object.record ("hostProcessor", 6); }

    MockObject object;
};

//==============================================================================
/** The host unknown handed over at start-up: it is its own component factory and makes host
    services in the versions it offers. Traces and assertion reports are recorded.
*/
class MockHostServices final : public IACFComponentFactory, public AAX_IACFHostServices_V3
{
public:
    // How QueryInterface answers the component-factory identifier. offered hands out this object,
    // refused answers no interface, and offeredButNull reports success with a null pointer.
    enum class Factory
    {
        offered,
        refused,
        offeredButNull
    };

    // The version set is copied, so the caller's set may go away after construction.
    explicit MockHostServices (const std::set<int>& versions, Factory factoryMode = Factory::offered) :
        offeredVersions (versions), factory (factoryMode)
    {
    }

    IACFUnknown* unknown() { return static_cast<IACFComponentFactory*> (this); }

    // Only the factory identifier is answered here. Host services themselves are reached only
    // through CreateComponent.
    ACFRESULT QueryInterface (const acfIID& iid, void** out) override
    {
        *out = nullptr;

        if (iid != IID_IACFComponentFactory || factory == Factory::refused)
            return ACF_E_NOINTERFACE;

        // With offeredButNull, ACF_OK comes back with a null out pointer and no reference taken.
        if (factory == Factory::offered)
        {
            *out = static_cast<IACFComponentFactory*> (this);
            ++references;
        }

        return ACF_OK;
    }

    uint32_t AddRef() override { return uint32_t (++references); }
    uint32_t Release() override { return uint32_t (--references); }

    ACFRESULT CreateComponent (const acfCLSID& clsid, IACFUnknown* outer, const acfIID& iid, void** out) override
    {
        *out = nullptr;
        // Counted before any check, so refused and failed creations are included.
        ++creations;

        if (clsid != CLSID_AAXHostServices || outer != nullptr)
            return ACF_E_NOINTERFACE;

        // Each version is cast through the version 3 chain. Only the exact identifier of an
        // offered version succeeds; there is no fallback to another version.
        auto* line = static_cast<AAX_IACFHostServices_V3*> (this);

        if (iid == IID_IAAXHostServicesV1 && offeredVersions.count (1) != 0)
            *out = static_cast<AAX_IACFHostServices*> (line);
        else if (iid == IID_IAAXHostServicesV2 && offeredVersions.count (2) != 0)
            *out = static_cast<AAX_IACFHostServices_V2*> (line);
        else if (iid == IID_IAAXHostServicesV3 && offeredVersions.count (3) != 0)
            *out = line;
        else
            return ACF_E_NOINTERFACE;

        ++references;
        return ACF_OK;
    }

    // Appends the record under the lock and calls onTrace after the lock is released. A callback
    // that traces again therefore does not re-lock the non-recursive std::mutex.
    AAX_Result Trace (int32_t priority, const char* message) override
    {
        {
            const std::lock_guard<std::mutex> lock (recordLock);
            traces.push_back ({ priority, message });
        }

        if (onTrace)
            onTrace (message);

        return hostResult (3);
    }

    // Not recorded; it only answers the slot 4 marker.
    AAX_Result StackTrace (int32_t, int32_t, const char*) override { return hostResult (4); }

    // The strings are copied while the lock is held, so reports from several threads neither
    // interleave nor refer to the caller's buffers.
    AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* condition, int32_t flags) override
    {
        const std::lock_guard<std::mutex> lock (recordLock);
        asserts.push_back ({ file, line, condition, flags });
        return hostResult (5);
    }

    struct TraceRecord
    {
        int32_t priority;
        std::string message;
    };

    struct AssertRecord
    {
        std::string file;
        int32_t line;
        std::string condition;
        int32_t flags;
    };

    std::set<int> offeredVersions;
    Factory factory;
    // Atomic, unlike MockObject's counter, so module threads can take and give back references
    // concurrently.
    std::atomic<int> references { 0 };
    std::atomic<int> creations { 0 };
    // Guards traces and asserts. Tests should read them only after the threads that trace have
    // finished, or while holding this lock.
    std::mutex recordLock;
    std::vector<TraceRecord> traces;
    std::vector<AssertRecord> asserts;
    // Receives each trace message after it has been recorded, outside the lock.
    std::function<void (const std::string&)> onTrace;
};

/** Starts the module's services on a mock host and stops them again before the mock goes. */
class ScopedHostServices
{
public:
    // Installs the host's factory unknown as the module's services for the lifetime of this
    // object.
    explicit ScopedHostServices (MockHostServices& host) { AAX_CHostServices::Set (host.unknown()); }
    // Clears the services on scope exit, so no later call reaches a destroyed mock. The host must
    // therefore be declared before this guard.
    ~ScopedHostServices() { AAX_CHostServices::Set (nullptr); }

    // Copying is deleted, so the clearing in the destructor runs once per installation.
    ScopedHostServices (const ScopedHostServices&) = delete;
    ScopedHostServices& operator= (const ScopedHostServices&) = delete;
};
} // namespace aaxmock
