/*
 * Checks each host-interface wrapper (controller, transport, page table, automation delegate,
 * private data access, host processor delegate and view container) against mock hosts that offer
 * chosen interface versions. Each wrapper method is one Row giving the version it needs, the mock
 * interface and slot it must call, and its answer when that version is absent. checkRows builds a
 * fresh wrapper per row, compares the result and the calls the mock logged, then checks that
 * destroying the wrapper returned every reference. The mocks answer each slot with
 * hostResult(slot), so a result shows which slot was reached. Further tests cover notification
 * payloads, table copies and how a newer interface serves older ones.
 */
#include "MockHost.h"

#include <AAX_CString.h>
#include <AAX_VAutomationDelegate.h>
#include <AAX_VController.h>
#include <AAX_VHostProcessorDelegate.h>
#include <AAX_VPageTable.h>
#include <AAX_VPrivateDataAccess.h>
#include <AAX_VTransport.h>
#include <AAX_VViewContainer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

using namespace aaxmock;

namespace
{
/** One wrapper operation: the host version and slot it must reach, and what it answers when
    that version is absent. Operations that return no AAX_Result map their answer to one.
*/
template <typename Wrapper>
struct Row
{
    // Label shown through SCOPED_TRACE.
    const char* operation;
    // The interface version the host must offer for the call to go through.
    int version;
    // The interface name the mock records with the call, compared against object.calls.
    const char* hostInterface;
    // The slot the mock records, whose hostResult the wrapper must return.
    int hostSlot;
    // The answer expected with no host or without the version. Version 1 operations mostly answer
    // null object; later ones answer unimplemented.
    AAX_Result absent;
    // Adapts the wrapper call to an AAX_Result so every row is compared the same way.
    std::function<AAX_Result (Wrapper&)> call;
};

constexpr AAX_Result nullObject = AAX_ERROR_NULL_OBJECT;
constexpr AAX_Result unimplemented = AAX_ERROR_UNIMPLEMENTED;

/** Runs every row on a fresh wrapper built on `host` (null for no host at all), and checks
    that the host object got back every reference the wrapper took.
*/
template <typename Wrapper>
void checkRows (const std::vector<Row<Wrapper>>& rows, MockObject& object, IACFUnknown* host, const std::set<int>& offered)
{
    // Each row gets a fresh wrapper, so references and interfaces gathered for one operation
    // cannot carry into the next.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.operation);
        // Only the calls made by this row are compared.
        object.calls.clear();

        {
            // Scoped so the wrapper is destroyed before the reference check below.
            Wrapper wrapper (host);
            const auto result = row.call (wrapper);

            // With a host that offers the version, exactly one call to the named slot must be
            // logged and its answer returned. Otherwise the wrapper must answer the default
            // without calling anything: under Versions1And2, for example, a version 3 row expects
            // its default and an empty log.
            if (host != nullptr && offered.count (row.version) != 0)
            {
                EXPECT_EQ (result, hostResult (row.hostSlot));
                EXPECT_EQ (object.calls, (std::vector<HostCall> { { row.hostInterface, row.hostSlot } }));
            }
            else
            {
                EXPECT_EQ (result, row.absent);
                EXPECT_TRUE (object.calls.empty());
            }
        }

        // Every reference the wrapper took is given back once it is destroyed.
        EXPECT_EQ (object.references, 0);
    }
}

struct HostOffer
{
    const char* name;
    // False hands the wrapper a null host; true with an empty version set hands it a host that
    // offers no version.
    bool hostPresent;
    // The version numbers the mock is set up to offer.
    std::set<int> versions;
};

// Uses the offer's name as the test-name suffix, for example .../OnlyVersion1.
std::string offerName (const testing::TestParamInfo<HostOffer>& info) { return info.param.name; }

// What a failure prints for the parameter: its name, not its bytes.
void PrintTo (const HostOffer& offer, std::ostream* out) { *out << offer.name; }

// Runs from no host at all up to versions 1 to 9, so every operation in each table is seen both
// present and absent.
const std::vector<HostOffer> hostOffers { { "NoHost", false, {} },
                                          { "NothingOffered", true, {} },
                                          { "OnlyVersion1", true, { 1 } },
                                          { "Versions1And2", true, { 1, 2 } },
                                          { "AllVersions", true, { 1, 2, 3, 4, 5, 6, 7, 8, 9 } } };

class WrapperAgainstHost : public testing::TestWithParam<HostOffer>
{
};

// Runs each TEST_P below once per offer.
INSTANTIATE_TEST_SUITE_P (HostOffers, WrapperAgainstHost, testing::ValuesIn (hostOffers), offerName);

//==============================================================================
TEST_P (WrapperAgainstHost, ControllerReachesTheSlotOfItsVersionOrAnswersTheDefault)
{
    // Version 1 controller calls answer null object without their version, and calls from version
    // 2 on answer unimplemented. Both SendNotification overloads share slot 20.
    MockController host (GetParam().versions);
    AAX_CString text;
    AAX_IString* out = &text;

    // clang-format off
    const std::vector<Row<AAX_VController>> rows {
        { "GetEffectID", 1, "controller", 3, nullObject, [&] (AAX_VController& c) { return c.GetEffectID (out); } },
        { "GetSampleRate", 1, "controller", 4, nullObject, [] (AAX_VController& c) { AAX_CSampleRate r; return c.GetSampleRate (&r); } },
        { "GetInputStemFormat", 1, "controller", 5, nullObject, [] (AAX_VController& c) { AAX_EStemFormat f; return c.GetInputStemFormat (&f); } },
        { "GetOutputStemFormat", 1, "controller", 6, nullObject, [] (AAX_VController& c) { AAX_EStemFormat f; return c.GetOutputStemFormat (&f); } },
        { "GetSignalLatency", 1, "controller", 7, nullObject, [] (AAX_VController& c) { int32_t l; return c.GetSignalLatency (&l); } },
        { "GetCycleCount", 1, "controller", 8, nullObject, [] (AAX_VController& c) { AAX_CPropertyValue v; return c.GetCycleCount (AAX_eProperty_NoID, &v); } },
        { "GetTODLocation", 1, "controller", 9, nullObject, [] (AAX_VController& c) { AAX_CTimeOfDay t; return c.GetTODLocation (&t); } },
        { "SetSignalLatency", 1, "controller", 10, nullObject, [] (AAX_VController& c) { return c.SetSignalLatency (64); } },
        { "SetCycleCount", 1, "controller", 11, nullObject, [] (AAX_VController& c) { return c.SetCycleCount (nullptr, nullptr, 0); } },
        { "PostPacket", 1, "controller", 12, nullObject, [] (AAX_VController& c) { return c.PostPacket (0, nullptr, 0); } },
        { "SendNotification(type)", 2, "controller", 20, unimplemented, [] (AAX_VController& c) { return c.SendNotification (7u); } },
        { "SendNotification(type,data)", 2, "controller", 20, unimplemented, [] (AAX_VController& c) { return c.SendNotification (7u, nullptr, 0); } },
        { "GetCurrentMeterValue", 1, "controller", 13, nullObject, [] (AAX_VController& c) { float v; return c.GetCurrentMeterValue (1, &v); } },
        { "GetMeterPeakValue", 1, "controller", 14, nullObject, [] (AAX_VController& c) { float v; return c.GetMeterPeakValue (1, &v); } },
        { "ClearMeterPeakValue", 1, "controller", 15, nullObject, [] (AAX_VController& c) { return c.ClearMeterPeakValue (1); } },
        { "GetMeterCount", 1, "controller", 18, nullObject, [] (AAX_VController& c) { uint32_t n; return c.GetMeterCount (&n); } },
        { "GetMeterClipped", 1, "controller", 16, nullObject, [] (AAX_VController& c) { AAX_CBoolean b; return c.GetMeterClipped (1, &b); } },
        { "ClearMeterClipped", 1, "controller", 17, nullObject, [] (AAX_VController& c) { return c.ClearMeterClipped (1); } },
        { "GetNextMIDIPacket", 1, "controller", 19, nullObject, [] (AAX_VController& c) { AAX_CFieldIndex p; return c.GetNextMIDIPacket (&p, nullptr); } },
        { "GetHybridSignalLatency", 2, "controller", 21, unimplemented, [] (AAX_VController& c) { int32_t l; return c.GetHybridSignalLatency (&l); } },
        { "GetCurrentAutomationTimestamp", 2, "controller", 22, unimplemented, [] (AAX_VController& c) { AAX_CTransportCounter t; return c.GetCurrentAutomationTimestamp (&t); } },
        { "GetHostName", 2, "controller", 23, unimplemented, [&] (AAX_VController& c) { return c.GetHostName (out); } },
        { "GetPlugInTargetPlatform", 3, "controller", 24, unimplemented, [] (AAX_VController& c) { AAX_CTargetPlatform p; return c.GetPlugInTargetPlatform (&p); } },
        { "GetIsAudioSuite", 3, "controller", 25, unimplemented, [] (AAX_VController& c) { AAX_CBoolean b; return c.GetIsAudioSuite (&b); } },
        { "HostV4Call26", 4, "controller", 26, unimplemented, [] (AAX_VController& c) { return c.HostV4Call26 (nullptr, 0); } },
        { "HostV5Call28", 5, "controller", 28, unimplemented, [] (AAX_VController& c) { return c.HostV5Call28 (nullptr, 0); } },
        { "HostV5Call27", 5, "controller", 27, unimplemented, [] (AAX_VController& c) { return c.HostV5Call27 (nullptr, 0); } },
    };
    // clang-format on

    checkRows (rows, host.object, GetParam().hostPresent ? host.unknown() : nullptr, GetParam().versions);
}

TEST_P (WrapperAgainstHost, TransportReachesTheSlotOfItsVersionOrAnswersTheDefault)
{
    // The transport rows span versions 1 to 5 on the transport interface. The start and stop
    // requests go to slots 3 and 4 of a separate transport-control interface and reach it only
    // when the offer includes MockTransport::control.
    auto versions = GetParam().versions;

    // The transport control stands in for version 6 here.
    MockTransport host (versions);

    // clang-format off
    const std::vector<Row<AAX_VTransport>> rows {
        { "GetCurrentTempo", 1, "transport", 3, nullObject, [] (AAX_VTransport& t) { double v; return t.GetCurrentTempo (&v); } },
        { "GetCurrentMeter", 1, "transport", 4, nullObject, [] (AAX_VTransport& t) { int32_t n, d; return t.GetCurrentMeter (&n, &d); } },
        { "IsTransportPlaying", 1, "transport", 5, nullObject, [] (AAX_VTransport& t) { bool p; return t.IsTransportPlaying (&p); } },
        { "GetCurrentTickPosition", 1, "transport", 6, nullObject, [] (AAX_VTransport& t) { int64_t v; return t.GetCurrentTickPosition (&v); } },
        { "GetCurrentLoopPosition", 1, "transport", 7, nullObject, [] (AAX_VTransport& t) { bool l; int64_t a, b; return t.GetCurrentLoopPosition (&l, &a, &b); } },
        { "GetCurrentNativeSampleLocation", 1, "transport", 8, nullObject, [] (AAX_VTransport& t) { int64_t v; return t.GetCurrentNativeSampleLocation (&v); } },
        { "GetCustomTickPosition", 1, "transport", 9, nullObject, [] (AAX_VTransport& t) { int64_t v; return t.GetCustomTickPosition (&v, 0); } },
        { "GetBarBeatPosition", 1, "transport", 10, nullObject, [] (AAX_VTransport& t) { int32_t a, b; int64_t c; return t.GetBarBeatPosition (&a, &b, &c, 0); } },
        { "GetTicksPerQuarter", 1, "transport", 11, nullObject, [] (AAX_VTransport& t) { uint32_t v; return t.GetTicksPerQuarter (&v); } },
        { "GetCurrentTicksPerBeat", 1, "transport", 12, nullObject, [] (AAX_VTransport& t) { uint32_t v; return t.GetCurrentTicksPerBeat (&v); } },
        { "GetTimelineSelectionStartPosition", 2, "transport", 13, unimplemented, [] (AAX_VTransport& t) { int64_t v; return t.GetTimelineSelectionStartPosition (&v); } },
        { "GetTimeCodeInfo", 2, "transport", 14, unimplemented, [] (AAX_VTransport& t) { AAX_EFrameRate r; int32_t o; return t.GetTimeCodeInfo (&r, &o); } },
        { "GetFeetFramesInfo", 2, "transport", 15, unimplemented, [] (AAX_VTransport& t) { AAX_EFeetFramesRate r; int64_t o; return t.GetFeetFramesInfo (&r, &o); } },
        { "IsMetronomeEnabled", 2, "transport", 16, unimplemented, [] (AAX_VTransport& t) { int32_t v; return t.IsMetronomeEnabled (&v); } },
        { "GetHDTimeCodeInfo", 3, "transport", 17, unimplemented, [] (AAX_VTransport& t) { AAX_EFrameRate r; int64_t o; return t.GetHDTimeCodeInfo (&r, &o); } },
        { "RequestTransportStart", MockTransport::control, "transportControl", 3, unimplemented, [] (AAX_VTransport& t) { return t.RequestTransportStart(); } },
        { "RequestTransportStop", MockTransport::control, "transportControl", 4, unimplemented, [] (AAX_VTransport& t) { return t.RequestTransportStop(); } },
        { "GetTimelineSelectionEndPosition", 4, "transport", 18, unimplemented, [] (AAX_VTransport& t) { int64_t v; return t.GetTimelineSelectionEndPosition (&v); } },
        { "GetKeySignature", 5, "transport", 19, unimplemented, [] (AAX_VTransport& t) { uint32_t v; return t.GetKeySignature (0, &v); } },
    };
    // clang-format on

    checkRows (rows, host.object, GetParam().hostPresent ? host.unknown() : nullptr, versions);
}

TEST_P (WrapperAgainstHost, PageTableReachesTheSlotOfItsVersionOrAnswersUnimplemented)
{
    // Every page-table operation answers unimplemented when its version is missing, version 1
    // included, unlike the controller and transport. The mock is passed as its own page-table
    // interface pointer rather than through unknown().
    MockPageTable host (GetParam().versions);
    AAX_CString text;

    // clang-format off
    const std::vector<Row<AAX_VPageTable>> rows {
        { "Clear", 1, "pageTable", 3, unimplemented, [] (AAX_VPageTable& p) { return p.Clear(); } },
        { "Empty", 1, "pageTable", 4, unimplemented, [] (AAX_VPageTable& p) { AAX_CBoolean b; return p.Empty (&b); } },
        { "GetNumPages", 1, "pageTable", 5, unimplemented, [] (AAX_VPageTable& p) { int32_t n; return p.GetNumPages (&n); } },
        { "InsertPage", 1, "pageTable", 6, unimplemented, [] (AAX_VPageTable& p) { return p.InsertPage (0); } },
        { "RemovePage", 1, "pageTable", 7, unimplemented, [] (AAX_VPageTable& p) { return p.RemovePage (0); } },
        { "GetNumMappedParameterIDs", 1, "pageTable", 8, unimplemented, [] (AAX_VPageTable& p) { int32_t n; return p.GetNumMappedParameterIDs (0, &n); } },
        { "ClearMappedParameter", 1, "pageTable", 9, unimplemented, [] (AAX_VPageTable& p) { return p.ClearMappedParameter (0, 0); } },
        { "GetMappedParameterID", 1, "pageTable", 10, unimplemented, [&] (AAX_VPageTable& p) { return p.GetMappedParameterID (0, 0, text); } },
        { "MapParameterID", 1, "pageTable", 11, unimplemented, [] (AAX_VPageTable& p) { return p.MapParameterID ("drive", 0, 0); } },
        { "GetNumParametersWithNameVariations", 2, "pageTable", 12, unimplemented, [] (AAX_VPageTable& p) { int32_t n; return p.GetNumParametersWithNameVariations (&n); } },
        { "GetNameVariationParameterIDAtIndex", 2, "pageTable", 13, unimplemented, [&] (AAX_VPageTable& p) { return p.GetNameVariationParameterIDAtIndex (0, text); } },
        { "GetNumNameVariationsForParameter", 2, "pageTable", 14, unimplemented, [] (AAX_VPageTable& p) { int32_t n; return p.GetNumNameVariationsForParameter ("drive", &n); } },
        { "GetParameterNameVariationAtIndex", 2, "pageTable", 15, unimplemented, [&] (AAX_VPageTable& p) { int32_t n; return p.GetParameterNameVariationAtIndex ("drive", 0, text, &n); } },
        { "GetParameterNameVariationOfLength", 2, "pageTable", 16, unimplemented, [&] (AAX_VPageTable& p) { return p.GetParameterNameVariationOfLength ("drive", 4, text); } },
        { "ClearParameterNameVariations", 2, "pageTable", 17, unimplemented, [] (AAX_VPageTable& p) { return p.ClearParameterNameVariations(); } },
        { "ClearNameVariationsForParameter", 2, "pageTable", 18, unimplemented, [] (AAX_VPageTable& p) { return p.ClearNameVariationsForParameter ("drive"); } },
        { "SetParameterNameVariation", 2, "pageTable", 19, unimplemented, [&] (AAX_VPageTable& p) { return p.SetParameterNameVariation ("drive", text, 4); } },
    };
    // clang-format on

    checkRows (rows, host.object, GetParam().hostPresent ? static_cast<AAX_IACFPageTable*> (&host) : nullptr, GetParam().versions);
}

TEST_P (WrapperAgainstHost, AutomationDelegateReachesTheDelegateAndTheControllersNotification)
{
    // The automation delegate stands in for version 1, the controller's version 2 for version 2.
    std::set<int> versions;

    // Under OnlyVersion1 the mock is offered {automation}; under Versions1And2 it is offered
    // {automation, 2}.
    for (auto v : GetParam().versions)
        versions.insert (v == 1 ? MockController::automation : v);

    // One mock controller serves both interfaces. Delegate rows are logged as automation slots 3
    // to 9, while the name change goes out on the controller's notification slot 20.
    MockController host (versions);
    // Translates back to row versions: 1 when automation is offered, 2 when version 2 is, and 0
    // otherwise, which no row uses. Under OnlyVersion1 this gives {0, 1}, so ParameterNameChanged
    // answers unimplemented.
    const std::set<int> offered { versions.count (MockController::automation) != 0 ? 1 : 0, versions.count (2) != 0 ? 2 : 0 };

    // clang-format off
    const std::vector<Row<AAX_VAutomationDelegate>> rows {
        { "RegisterParameter", 1, "automation", 3, nullObject, [] (AAX_VAutomationDelegate& a) { return a.RegisterParameter ("drive"); } },
        { "UnregisterParameter", 1, "automation", 4, nullObject, [] (AAX_VAutomationDelegate& a) { return a.UnregisterParameter ("drive"); } },
        { "PostSetValueRequest", 1, "automation", 5, nullObject, [] (AAX_VAutomationDelegate& a) { return a.PostSetValueRequest ("drive", 0.5); } },
        { "PostCurrentValue", 1, "automation", 6, nullObject, [] (AAX_VAutomationDelegate& a) { return a.PostCurrentValue ("drive", 0.5); } },
        { "PostTouchRequest", 1, "automation", 7, nullObject, [] (AAX_VAutomationDelegate& a) { return a.PostTouchRequest ("drive"); } },
        { "PostReleaseRequest", 1, "automation", 8, nullObject, [] (AAX_VAutomationDelegate& a) { return a.PostReleaseRequest ("drive"); } },
        { "GetTouchState", 1, "automation", 9, nullObject, [] (AAX_VAutomationDelegate& a) { AAX_CBoolean b; return a.GetTouchState ("drive", &b); } },
        { "ParameterNameChanged", 2, "controller", 20, unimplemented, [] (AAX_VAutomationDelegate& a) { return a.ParameterNameChanged ("drive"); } },
    };
    // clang-format on

    checkRows (rows, host.object, GetParam().hostPresent ? host.unknown() : nullptr, offered);
}

TEST_P (WrapperAgainstHost, PrivateDataAccessReachesVersion1OrAnswersNullObject)
{
    // Both operations need version 1 and answer null object without it. The mock is passed as its
    // own interface pointer.
    MockPrivateDataAccess host (GetParam().versions);
    // A four-byte buffer, matching the size both calls pass.
    char buffer[4] {};

    // clang-format off
    const std::vector<Row<AAX_VPrivateDataAccess>> rows {
        { "ReadPortDirect", 1, "privateData", 3, nullObject, [&] (AAX_VPrivateDataAccess& p) { return p.ReadPortDirect (0, 0, 4, buffer); } },
        { "WritePortDirect", 1, "privateData", 4, nullObject, [&] (AAX_VPrivateDataAccess& p) { return p.WritePortDirect (0, 0, 4, buffer); } },
    };
    // clang-format on

    checkRows (rows, host.object, GetParam().hostPresent ? static_cast<AAX_IACFPrivateDataAccess*> (&host) : nullptr, GetParam().versions);
}

TEST_P (WrapperAgainstHost, HostProcessorDelegateReachesTheSlotOfItsVersionOrAnswersTheDefault)
{
    // GetSideChainInputNum returns a count rather than a result, so its default without the host
    // is 0. ForceAnalyze needs version 2 and ForceProcess version 3.
    MockHostProcessorDelegate host (GetParam().versions);

    // clang-format off
    const std::vector<Row<AAX_VHostProcessorDelegate>> rows {
        { "GetAudio", 1, "hostProcessor", 3, nullObject, [] (AAX_VHostProcessorDelegate& h) { int32_t n = 0; return h.GetAudio (nullptr, 0, 0, &n); } },
        { "GetSideChainInputNum", 1, "hostProcessor", 4, 0, [] (AAX_VHostProcessorDelegate& h) { return h.GetSideChainInputNum(); } },
        { "ForceAnalyze", 2, "hostProcessor", 5, unimplemented, [] (AAX_VHostProcessorDelegate& h) { return h.ForceAnalyze(); } },
        { "ForceProcess", 3, "hostProcessor", 6, unimplemented, [] (AAX_VHostProcessorDelegate& h) { return h.ForceProcess(); } },
    };
    // clang-format on

    checkRows (rows,
               host.object,
               GetParam().hostPresent ? static_cast<AAX_IACFHostProcessorDelegate*> (&host) : nullptr,
               GetParam().versions);
}

TEST_P (WrapperAgainstHost, ViewContainerReachesTheSlotOfItsVersionAndKeepsItsReferences)
{
    // GetType and GetPtr return no AAX_Result. GetType defaults to 0, and the GetPtr row turns the
    // pointer into a result: hostResult(4) for the mock's native view, 0 for null and -1 for
    // anything else. SetViewSize answers success without a host.
    MockViewContainer host (GetParam().versions);
    AAX_Point size { 528.0f, 512.0f };
    AAX_CParamID ids[] = { "drive", "freq" };

    // clang-format off
    const std::vector<Row<AAX_VViewContainer>> rows {
        { "GetType", 1, "viewContainer", 3, 0, [] (AAX_VViewContainer& v) { return v.GetType(); } },
        { "GetPtr", 1, "viewContainer", 4, 0, [&] (AAX_VViewContainer& v) { return v.GetPtr() == &host.nativeView ? hostResult (4) : v.GetPtr() == nullptr        ? 0 : -1; } },
        { "GetModifiers", 1, "viewContainer", 5, unimplemented, [] (AAX_VViewContainer& v) { uint32_t m; return v.GetModifiers (&m); } },
        { "SetViewSize", 1, "viewContainer", 6, AAX_SUCCESS, [&] (AAX_VViewContainer& v) { return v.SetViewSize (size); } },
        { "HandleParameterMouseDown", 1, "viewContainer", 7, unimplemented, [] (AAX_VViewContainer& v) { return v.HandleParameterMouseDown ("drive", 0); } },
        { "HandleParameterMouseDrag", 1, "viewContainer", 8, unimplemented, [] (AAX_VViewContainer& v) { return v.HandleParameterMouseDrag ("drive", 0); } },
        { "HandleParameterMouseUp", 1, "viewContainer", 9, unimplemented, [] (AAX_VViewContainer& v) { return v.HandleParameterMouseUp ("drive", 0); } },
        { "HandleParameterMouseEnter", 3, "viewContainer", 13, unimplemented, [] (AAX_VViewContainer& v) { return v.HandleParameterMouseEnter ("drive", 0); } },
        { "HandleParameterMouseExit", 3, "viewContainer", 14, unimplemented, [] (AAX_VViewContainer& v) { return v.HandleParameterMouseExit ("drive", 0); } },
        { "HandleMultipleParametersMouseDown", 2, "viewContainer", 10, unimplemented, [&] (AAX_VViewContainer& v) { return v.HandleMultipleParametersMouseDown (ids, 2, 0); } },
        { "HandleMultipleParametersMouseDrag", 2, "viewContainer", 11, unimplemented, [&] (AAX_VViewContainer& v) { return v.HandleMultipleParametersMouseDrag (ids, 2, 0); } },
        { "HandleMultipleParametersMouseUp", 2, "viewContainer", 12, unimplemented, [&] (AAX_VViewContainer& v) { return v.HandleMultipleParametersMouseUp (ids, 2, 0); } },
    };
    // clang-format on

    auto* unknown = GetParam().hostPresent ? static_cast<AAX_IACFViewContainer*> (&host) : nullptr;

    // This loop is used instead of checkRows because the host still holds the wrapper's references
    // after the wrapper goes, which checkRows would reject. The call log is not compared here.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.operation);
        host.object.calls.clear();
        // Zeroed per row so that held counts only this wrapper's references.
        host.object.references = 0;

        auto wrapper = std::make_unique<AAX_VViewContainer> (unknown);
        // Taken right after construction, before the call runs.
        const auto held = host.object.references;
        const auto result = row.call (*wrapper);

        if (unknown != nullptr && GetParam().versions.count (row.version) != 0)
            EXPECT_EQ (result, hostResult (row.hostSlot));
        else
            EXPECT_EQ (result, row.absent);

        // The container belongs to the host, which disposes of it when it detaches the view.
        wrapper.reset();
        EXPECT_EQ (host.object.references, held);
        // The wrapper takes one reference per offered version among 1 to 3: two under
        // Versions1And2, three under AllVersions, and none without a host or when nothing is
        // offered.
        const auto offered = int (GetParam().versions.count (1) + GetParam().versions.count (2) + GetParam().versions.count (3));
        EXPECT_EQ (held, unknown != nullptr ? offered : 0);
    }
}

//==============================================================================
TEST (ControllerWrapper, NotificationWithoutDataPassesNullAndZero)
{
    MockController host ({ 1, 2 });
    AAX_VController controller (host.unknown());
    int payload = 0;

    // The data pointer and size reach the host as given.
    EXPECT_EQ (controller.SendNotification (0x41424344u, &payload, 4), hostResult (20));
    EXPECT_EQ (host.lastNotificationData, &payload);
    EXPECT_EQ (host.lastNotificationSize, 4u);

    // The type-only overload still forwards the type, with null data and size zero, overwriting
    // the values left by the first call.
    EXPECT_EQ (controller.SendNotification (0x41424345u), hostResult (20));
    EXPECT_EQ (host.lastNotificationType, 0x41424345u);
    EXPECT_EQ (host.lastNotificationData, nullptr);
    EXPECT_EQ (host.lastNotificationSize, 0u);
}

TEST (ControllerWrapper, AutomationTimestampIsZeroedWithoutVersion2)
{
    MockController host ({ 1 });
    AAX_VController controller (host.unknown());
    // Starts non-zero so the test can see the wrapper clear it when version 2 is missing. A null
    // output is tolerated and still gets unimplemented.
    AAX_CTransportCounter timestamp = 1234;

    EXPECT_EQ (controller.GetCurrentAutomationTimestamp (&timestamp), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (timestamp, 0);
    EXPECT_EQ (controller.GetCurrentAutomationTimestamp (nullptr), AAX_ERROR_UNIMPLEMENTED);
}

//==============================================================================
struct TableCopy
{
    const char* name;
    // The controller version the copy needs: 6 for the in-memory copies and 7 for the file-based
    // ones.
    int version;
    // The slot logged under "controllerTables": 3 to 6, in row order.
    int hostSlot;
    // Returns the new table wrapper, which the caller owns, or null on any failure.
    std::function<AAX_IPageTable*(AAX_VController&)> call;
};

// clang-format off
const std::vector<TableCopy> tableCopies {
    { "ForEffect", 6, 3, [] (AAX_VController& c) { return c.CreateTableCopyForEffect (1, 2, 3, 4, 5); } },
    { "ForLayout", 6, 4, [] (AAX_VController& c) { return c.CreateTableCopyForLayout ("effect", "layout", 4, 5); } },
    { "ForEffectFromFile", 7, 5, [] (AAX_VController& c) { return c.CreateTableCopyForEffectFromFile ("t.xml", AAX_eTextEncoding_UTF8, 1, 2, 3, 4, 5); } },
    { "ForLayoutFromFile", 7, 6, [] (AAX_VController& c) { return c.CreateTableCopyForLayoutFromFile ("t.xml", AAX_eTextEncoding_UTF8, "layout", 4, 5); } },
};
// clang-format on

TEST (ControllerWrapper, TableCopyWrapsTheHostTableAndBalancesItsReferences)
{
    for (const auto& copy : tableCopies)
    {
        SCOPED_TRACE (copy.name);
        // Each copy runs against a fresh mock that offers version 1, the copy's version, and the
        // factory used to make the destination table.
        MockController host ({ 1, copy.version, MockController::factory });

        {
            AAX_VController controller (host.unknown());
            std::unique_ptr<AAX_IPageTable> table (copy.call (controller));

            ASSERT_NE (table, nullptr);
            // The host copies into the mock's own page table, seen here through its version 2
            // interface, and logs the call on the copy's slot.
            EXPECT_EQ (host.lastCopyTable, static_cast<AAX_IACFPageTable_V2*> (&host.pageTable));
            EXPECT_TRUE ((std::find (host.object.calls.begin(), host.object.calls.end(), HostCall { "controllerTables", copy.hostSlot }) !=
                          host.object.calls.end()));

            // The copy reaches the host table through both of its versions.
            EXPECT_EQ (table->Clear(), hostResult (3));
            EXPECT_EQ (table->ClearParameterNameVariations(), hostResult (17));
            // The copy answers version 1 calls (Clear, slot 3) and version 2 calls (slot 17), and
            // it holds two references to the host table while it lives. Destroying it returns
            // both, and the controller keeps none.
            EXPECT_EQ (host.pageTable.object.references, 2);
        }

        EXPECT_EQ (host.pageTable.object.references, 0);
        EXPECT_EQ (host.object.references, 0);
    }
}

TEST (ControllerWrapper, TableCopyFailuresGiveNullAndReleaseTheTable)
{
    for (const auto& copy : tableCopies)
    {
        SCOPED_TRACE (copy.name);

        {
            MockController host ({ 1, 2, 3, 4, 5, MockController::factory });
            AAX_VController controller (host.unknown());
            // Without version 6 or 7, the copy returns null and never touches the host.
            EXPECT_EQ (copy.call (controller), nullptr) << "version absent";
            EXPECT_TRUE (host.object.calls.empty());
        }

        {
            MockController host ({ 1, copy.version, MockController::factory });
            // When the host copy fails, the result is null and the table already made is released.
            host.copyResult = AAX_ERROR_UNIMPLEMENTED;
            AAX_VController controller (host.unknown());
            EXPECT_EQ (copy.call (controller), nullptr) << "host fails the copy";
            EXPECT_EQ (host.pageTable.object.references, 0);
        }

        {
            MockController host ({ 1, copy.version, MockController::factory });
            // When no table can be created, the host copy is never attempted.
            host.failCreation = true;
            AAX_VController controller (host.unknown());
            EXPECT_EQ (copy.call (controller), nullptr) << "no table could be made";
            EXPECT_EQ (host.lastCopyTable, nullptr);
            EXPECT_EQ (host.pageTable.object.references, 0);
        }

        {
            // Without the factory no table can be made, so the host copy is not attempted either.
            MockController host ({ 1, copy.version });
            AAX_VController controller (host.unknown());
            EXPECT_EQ (copy.call (controller), nullptr) << "no factory";
            EXPECT_EQ (host.lastCopyTable, nullptr);
        }
    }
}

//==============================================================================
TEST (AutomationDelegateWrapper, NameChangeSendsTheIdentifierWithItsNul)
{
    MockController host ({ 2, MockController::automation });
    AAX_VAutomationDelegate delegate (host.unknown());
    // Ten characters plus the terminator, so the expected payload size is 11.
    const char id[] = "zelDriveDb";

    // The name change goes out as a controller notification, with the identifier buffer passed as
    // is.
    EXPECT_EQ (delegate.ParameterNameChanged (id), hostResult (20));
    EXPECT_EQ (host.lastNotificationType, 0x4158706Eu);
    EXPECT_EQ (host.lastNotificationData, id);
    EXPECT_EQ (host.lastNotificationSize, sizeof (id));
}

TEST (AutomationDelegateWrapper, NameChangeRefusesIdentifiersThatDoNotFit)
{
    MockController host ({ 2, MockController::automation });
    AAX_VAutomationDelegate delegate (host.unknown());

    // 32 bytes with no terminator inside them.
    char full[32];
    std::fill (std::begin (full), std::end (full), 'x');
    // 31 characters plus a terminator, 32 bytes in all: the longest identifier accepted.
    char longest[32];
    std::fill (std::begin (longest), std::end (longest), 'x');
    longest[31] = '\0';

    // A missing terminator within 32 bytes, an empty ID and null are all refused before anything
    // reaches the host.
    EXPECT_EQ (delegate.ParameterNameChanged (full), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ (delegate.ParameterNameChanged (""), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ (delegate.ParameterNameChanged (nullptr), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_TRUE (host.object.calls.empty());

    // The accepted size counts the terminator: 32.
    EXPECT_EQ (delegate.ParameterNameChanged (longest), hostResult (20));
    EXPECT_EQ (host.lastNotificationSize, 32u);
}

//==============================================================================
TEST (HostProcessorDelegateWrapper, NewestVersionServesTheOlderOnes)
{
    struct Case
    {
        std::set<int> versions;
        int heldReferences;
    };

    // Offered alone, a newer version still serves every operation below it.
    for (const auto& c : { Case { { 3 }, 3 }, Case { { 2 }, 2 }, Case { { 1 }, 1 } })
    {
        // With only version 3 offered, the wrapper holds three references, so the version 3 object
        // also answers the version 1 and 2 queries. ForceAnalyze needs at least version 2 and
        // ForceProcess version 3; otherwise each answers unimplemented.
        MockHostProcessorDelegate host (c.versions);

        {
            AAX_VHostProcessorDelegate delegate (static_cast<AAX_IACFHostProcessorDelegate*> (&host));
            EXPECT_EQ (host.object.references, c.heldReferences);
            EXPECT_EQ (delegate.GetSideChainInputNum(), hostResult (4));
            EXPECT_EQ (delegate.ForceAnalyze(), c.heldReferences >= 2 ? hostResult (5) : AAX_ERROR_UNIMPLEMENTED);
            EXPECT_EQ (delegate.ForceProcess(), c.heldReferences >= 3 ? hostResult (6) : AAX_ERROR_UNIMPLEMENTED);
        }

        // Destroying the wrapper gives back every reference it held.
        EXPECT_EQ (host.object.references, 0);
    }
}
} // namespace
