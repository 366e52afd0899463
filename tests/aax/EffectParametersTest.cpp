/*
 * Drives an initialised test effect through its host-facing parameter, chunk, packet and
 * notification calls, and checks the answers against a mock controller. Most tests build an
 * InitialisedEffect, which holds the host object, the mock controller it was initialised with and
 * the effect behind it. They call the host interface and then read back the result codes and what
 * the controller recorded: automation calls by slot, and posted packets by field. The automation
 * slots follow the delegate table of the wrapper tests: 3 registers, 4 unregisters, 5 posts a set
 * request, 6 the current value, 7 a touch and 8 a release. hostResult(12) is the mock's answer for
 * PostPacket, so a dispatch that returns it has posted a packet.
 */
#include "TestEffect.h"

#include <AAX_CString.h>
#include <AAX_IParameter.h>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <thread>

using namespace aaxmock;
using namespace aaxtest;

namespace
{
// A quiet NaN, used below to check that values, formatted strings and deltas refuse a non-finite
// input rather than storing it.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Reads a posted packet payload back as a float by copying its bytes with memcpy instead of
// casting the pointer. The size check fails the test when the payload is not one float wide.
float floatOf (const std::vector<uint8_t>& payload)
{
    float value = 0;
    EXPECT_EQ (payload.size(), sizeof (value));
    std::memcpy (&value, payload.data(), sizeof (value));
    return value;
}

// The effect has three parameters and only the master bypass is filtered out, which leaves two in
// the controls chunk. The controller and transport wrappers exist once initialisation succeeds,
// and the host reports the default bypass ID as its master bypass.
TEST (EffectParameters, InitialiseLeavesTheBypassOutOfTheControlsChunk)
{
    InitialisedEffect instance;
    ASSERT_EQ (instance.initResult, AAX_SUCCESS);

    auto& effect = instance.effect();
    EXPECT_EQ (effect.mNumChunkedParameters, 2);
    EXPECT_EQ (effect.mFilteredParameterIDs, (std::set<std::string, std::less<>> { cDefaultMasterBypassID }));
    EXPECT_NE (effect.Controller(), nullptr);
    EXPECT_NE (effect.Transport(), nullptr);

    AAX_CString bypass;
    EXPECT_EQ (instance.host->GetMasterBypassParameter (&bypass), AAX_SUCCESS);
    EXPECT_STREQ (bypass.Get(), cDefaultMasterBypassID);

    // Every parameter registered itself with the host's automation.
    int registered = 0;

    // Slot 3 is the automation delegate's RegisterParameter, so the count comes to one per
    // parameter, bypass included.
    for (const auto& call : instance.controller.automationCalls)
        registered += call.slot == 3 ? 1 : 0;

    EXPECT_EQ (registered, 3);
}

TEST (EffectParameters, AFailingEffectInitEndsInitialisation)
{
    // The effect's own init result is set before Initialize so the host passes it on. The empty
    // filter set shows that filtering was never reached, and Uninitialize still succeeds on the
    // half-initialised object.
    auto host = TestEffect::create();
    MockController controller ({ 1 });
    TestEffect::of (host.get()).effectInitResult = AAX_ERROR_UNIMPLEMENTED;

    EXPECT_EQ (host->Initialize (controller.unknown()), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_TRUE (TestEffect::of (host.get()).mFilteredParameterIDs.empty());
    EXPECT_EQ (host->Uninitialize(), AAX_SUCCESS);
}

TEST (EffectParameters, ParameterQueriesAnswerKnownAndUnknownIdentifiers)
{
    InitialisedEffect instance;
    auto& host = *instance.host;
    AAX_CString text;
    double value = 0;
    int32_t number = 0;
    AAX_CBoolean flag = 0;
    AAX_EParameterType type {};
    AAX_IParameter* parameter = nullptr;

    // Index 1 is Drive, and index 2, the last of three, holds the bypass ID; that parameter is
    // discrete with two steps.
    EXPECT_EQ (host.GetNumberOfParameters (&number), AAX_SUCCESS);
    EXPECT_EQ (number, 3);
    EXPECT_EQ (host.GetParameterIndex ("Drive", &number), AAX_SUCCESS);
    EXPECT_EQ (number, 1);
    EXPECT_EQ (host.GetParameterIDFromIndex (2, &text), AAX_SUCCESS);
    EXPECT_STREQ (text.Get(), cDefaultMasterBypassID);
    EXPECT_EQ (host.GetParameterNumberOfSteps (cDefaultMasterBypassID, &number), AAX_SUCCESS);
    EXPECT_EQ (number, 2);
    EXPECT_EQ (host.GetParameterType (cDefaultMasterBypassID, &type), AAX_SUCCESS);
    EXPECT_EQ (type, AAX_eParameterType_Discrete);
    // Formatting 0.25 within four characters gives exactly "0.25". Text that is not a number and a
    // NaN value both fail conversion instead of producing a result.
    EXPECT_EQ (host.GetParameterStringFromValue ("Gain", 0.25, &text, 4), AAX_SUCCESS);
    EXPECT_STREQ (text.Get(), "0.25");
    EXPECT_EQ (host.GetParameterValueFromString ("Gain", &value, AAX_CString ("0.125")), AAX_SUCCESS);
    EXPECT_DOUBLE_EQ (value, 0.125);
    EXPECT_EQ (host.GetParameterValueFromString ("Gain", &value, AAX_CString ("loud")), AAX_ERROR_INVALID_STRING_CONVERSION);
    EXPECT_EQ (host.GetParameterStringFromValue ("Gain", nan, &text, 8), AAX_ERROR_INVALID_STRING_CONVERSION);
    // GetParameterValueInfo is unimplemented but still zeroes its output, which held 2 from the
    // step query above.
    EXPECT_EQ (host.GetParameterValueInfo ("Gain", 0, &number), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (number, 0);

    constexpr auto unknown = AAX_ERROR_INVALID_PARAMETER_ID;
    // Each accessor that looks a parameter up by ID is wrapped so one loop can call it with an
    // unknown ID and with null. The outputs are shared locals, so the check on parameter after the
    // loop shows that GetParameter wrote nothing through it.
    const std::pair<const char*, std::function<AAX_Result (const char*)>> unknownCases[] = {
        { "GetParameterIsAutomatable", [&] (const char* id) { return host.GetParameterIsAutomatable (id, &flag); } },
        { "GetParameterNumberOfSteps", [&] (const char* id) { return host.GetParameterNumberOfSteps (id, &number); } },
        { "GetParameterDefaultNormalizedValue", [&] (const char* id) { return host.GetParameterDefaultNormalizedValue (id, &value); } },
        { "SetParameterDefaultNormalizedValue", [&] (const char* id) { return host.SetParameterDefaultNormalizedValue (id, 0.5); } },
        { "GetParameterType", [&] (const char* id) { return host.GetParameterType (id, &type); } },
        { "GetParameter", [&] (const char* id) { return host.GetParameter (id, &parameter); } },
        { "GetParameterIndex", [&] (const char* id) { return host.GetParameterIndex (id, &number); } },
        { "GetParameterValueFromString", [&] (const char* id) { return host.GetParameterValueFromString (id, &value, text); } },
        { "GetParameterStringFromValue", [&] (const char* id) { return host.GetParameterStringFromValue (id, 0.5, &text, 8); } },
        { "GetParameterValueString", [&] (const char* id) { return host.GetParameterValueString (id, &text, 8); } },
        { "GetParameterNormalizedValue", [&] (const char* id) { return host.GetParameterNormalizedValue (id, &value); } },
        { "SetParameterNormalizedValue", [&] (const char* id) { return host.SetParameterNormalizedValue (id, 0.5); } },
        { "SetParameterNormalizedRelative", [&] (const char* id) { return host.SetParameterNormalizedRelative (id, 0.1); } },
        { "TouchParameter", [&] (const char* id) { return host.TouchParameter (id); } },
        { "ReleaseParameter", [&] (const char* id) { return host.ReleaseParameter (id); } },
        { "UpdateParameterNormalizedValue",
          [&] (const char* id) { return host.UpdateParameterNormalizedValue (id, 0.5, AAX_eUpdateSource_Unknown); } },
        { "UpdateParameterNormalizedRelative", [&] (const char* id) { return host.UpdateParameterNormalizedRelative (id, 0.1); } },
    };

    for (const auto& [name, call] : unknownCases)
    {
        // An ID the effect never declared and a null ID must both yield the invalid-parameter
        // error. The streamed name identifies which accessor failed.
        EXPECT_EQ (call ("Volume"), unknown) << name;
        EXPECT_EQ (call (nullptr), unknown) << name;
    }

    EXPECT_EQ (parameter, nullptr);
    // Index -1 and index 3, one past the last of three, are rejected, and the output string is
    // left empty.
    EXPECT_EQ (host.GetParameterIDFromIndex (-1, &text), unknown);
    EXPECT_EQ (host.GetParameterIDFromIndex (3, &text), unknown);
    EXPECT_STREQ (text.Get(), "");
    // GetParameterName is the exception: an unknown ID succeeds and yields an empty name.
    EXPECT_EQ (host.GetParameterName ("Volume", &text), AAX_SUCCESS);
    EXPECT_STREQ (text.Get(), "");
}

TEST (EffectParameters, NullOutputsGiveErrorsNotCrashes)
{
    InitialisedEffect instance;
    auto& host = *instance.host;

    // Every call runs while the array is built, each with one output pointer null; the loop then
    // only checks that none of them reported success.
    const std::pair<const char*, AAX_Result> cases[] = {
        { "GetNumberOfParameters", host.GetNumberOfParameters (nullptr) },
        { "GetMasterBypassParameter", host.GetMasterBypassParameter (nullptr) },
        { "GetParameterIsAutomatable", host.GetParameterIsAutomatable ("Gain", nullptr) },
        { "GetParameterNumberOfSteps", host.GetParameterNumberOfSteps ("Gain", nullptr) },
        { "GetParameterName", host.GetParameterName ("Gain", nullptr) },
        { "GetParameterNameOfLength", host.GetParameterNameOfLength ("Gain", nullptr, 4) },
        { "GetParameterDefaultNormalizedValue", host.GetParameterDefaultNormalizedValue ("Gain", nullptr) },
        { "GetParameterType", host.GetParameterType ("Gain", nullptr) },
        { "GetParameterOrientation", host.GetParameterOrientation ("Gain", nullptr) },
        { "GetParameter", host.GetParameter ("Gain", nullptr) },
        { "GetParameterIndex", host.GetParameterIndex ("Gain", nullptr) },
        { "GetParameterIDFromIndex", host.GetParameterIDFromIndex (0, nullptr) },
        { "GetParameterValueFromString", host.GetParameterValueFromString ("Gain", nullptr, AAX_CString ("1")) },
        { "GetParameterStringFromValue", host.GetParameterStringFromValue ("Gain", 0.5, nullptr, 8) },
        { "GetParameterValueString", host.GetParameterValueString ("Gain", nullptr, 8) },
        { "GetParameterNormalizedValue", host.GetParameterNormalizedValue ("Gain", nullptr) },
        { "ResetFieldData", host.ResetFieldData (0, nullptr, 4) },
        { "GetNumberOfChunks", host.GetNumberOfChunks (nullptr) },
        { "GetChunkIDFromIndex", host.GetChunkIDFromIndex (0, nullptr) },
        { "GetChunkSize", host.GetChunkSize (cControlsChunkID, nullptr) },
        { "GetChunk", host.GetChunk (cControlsChunkID, nullptr) },
        { "SetChunk", host.SetChunk (cControlsChunkID, nullptr) },
        { "CompareActiveChunk", host.CompareActiveChunk (nullptr, nullptr) },
        { "GetNumberOfChanges", host.GetNumberOfChanges (nullptr) },
    };

    for (const auto& [name, result] : cases)
        EXPECT_NE (result, AAX_SUCCESS) << name;

    // GetCustomData accepts null outputs and succeeds, and GetParameterValueInfo answers
    // unimplemented whatever its output.
    EXPECT_EQ (host.GetCustomData (0, 0, nullptr, nullptr), AAX_SUCCESS);
    EXPECT_EQ (host.GetParameterValueInfo ("Gain", 0, nullptr), AAX_ERROR_UNIMPLEMENTED);
}

TEST (EffectParameters, NameOfLengthPicksTheLongestVariantThatFits)
{
    InitialisedEffect instance;

    struct Case
    {
        int32_t length;
        const char* name;
    };

    // Drive has a three-letter variant. Lengths 3 and 4 get "Drv", lengths 5 and 6 get the full
    // name, and 1 yields "D"; zero and negative lengths give an empty string.
    const Case cases[] = { { 3, "Drv" }, { 4, "Drv" }, { 5, "Drive" }, { 6, "Drive" }, { 1, "D" }, { 0, "" }, { -2, "" } };

    for (const auto& c : cases)
    {
        // Starting each case from "old" shows that the call replaces the string rather than
        // appending to it.
        AAX_CString name ("old");
        EXPECT_EQ (instance.host->GetParameterNameOfLength ("Drive", &name, c.length), AAX_SUCCESS);
        EXPECT_STREQ (name.Get(), c.name) << c.length;
    }

    // Without a variant that fits, the name is cut.
    AAX_CString name;
    EXPECT_EQ (instance.host->GetParameterNameOfLength ("Gain", &name, 2), AAX_SUCCESS);
    EXPECT_STREQ (name.Get(), "Ga");
}

TEST (EffectParameters, HostUpdatesCountChangesAndRefuseNonFiniteValues)
{
    InitialisedEffect instance;
    auto& host = *instance.host;
    // Starts at -1 so a call that fails to write the count is noticed.
    int32_t changes = -1;

    struct Step
    {
        const char* name;
        double value;
        AAX_Result result;
        int32_t changesAfter;
        float gainAfter;
    };

    // Gain starts at 0.5, so the first update changes nothing. Values are clamped before the
    // comparison: 3.0 stores 1.0 and counts, 9.0 clamps to the same 1.0 and does not count, and
    // -1.0 stores 0.0 and counts. The NaN is refused, with the value and the count left as they
    // were.
    const Step steps[] = { { "same value", 0.5, AAX_SUCCESS, 0, 0.5f },          { "new value", 0.75, AAX_SUCCESS, 1, 0.75f },
                           { "NaN", nan, AAX_ERROR_INVALID_ARGUMENT, 1, 0.75f }, { "above 1", 3.0, AAX_SUCCESS, 2, 1.0f },
                           { "above 1 again", 9.0, AAX_SUCCESS, 2, 1.0f },       { "below 0", -1.0, AAX_SUCCESS, 3, 0.0f } };

    for (const auto& step : steps)
    {
        EXPECT_EQ (host.UpdateParameterNormalizedValue ("Gain", step.value, AAX_eUpdateSource_Parameter), step.result) << step.name;
        EXPECT_EQ (host.GetNumberOfChanges (&changes), AAX_SUCCESS);
        EXPECT_EQ (changes, step.changesAfter) << step.name;
        EXPECT_FLOAT_EQ (instance.value ("Gain"), step.gainAfter) << step.name;
    }
}

TEST (EffectParameters, RelativeChangesStayWithin0And1)
{
    InitialisedEffect instance;
    auto& host = *instance.host;

    struct Case
    {
        double start, delta;
        bool viaUpdate;
        AAX_Result result;
        float expected;
    };

    // Each case first puts Gain at start, then adds delta and clamps: 0.9 + 0.3 = 1.2 becomes 1.0,
    // 0.1 - 0.5 = -0.4 becomes 0.0, and 0.4 + 0.2 = 0.6. The Set path leaves 0.9 because, with no
    // set-request hook installed, the mock controller never answers with an update. A NaN delta is
    // refused.
    const Case cases[] = { { 0.9, 0.3, true, AAX_SUCCESS, 1.0f },
                           { 0.1, -0.5, true, AAX_SUCCESS, 0.0f },
                           { 0.9, 0.3, false, AAX_SUCCESS, 0.9f },
                           { 0.4, 0.2, true, AAX_SUCCESS, 0.6f },
                           { 0.4, nan, true, AAX_ERROR_INVALID_ARGUMENT, 0.4f } };

    for (const auto& c : cases)
    {
        // The reset goes through Update, which stores the value at once; its result is not
        // checked.
        host.UpdateParameterNormalizedValue ("Gain", c.start, AAX_eUpdateSource_Unknown);
        const auto result =
            c.viaUpdate ? host.UpdateParameterNormalizedRelative ("Gain", c.delta) : host.SetParameterNormalizedRelative ("Gain", c.delta);
        EXPECT_EQ (result, c.result);
        EXPECT_FLOAT_EQ (instance.value ("Gain"), c.expected) << c.start << " + " << c.delta;
    }
}

TEST (EffectParameters, SetGoesToTheHostWhichAnswersWithAnUpdate)
{
    InitialisedEffect instance;
    auto& host = *instance.host;
    // The hook makes the mock controller answer each set request with an immediate update; without
    // it the Set calls would not change the value at all.
    instance.controller.onSetValueRequest = [&host] (AAX_CParamID id, double value)
    { host.UpdateParameterNormalizedValue (id, value, AAX_eUpdateSource_Parameter); };
    // Drops the registration calls made during initialisation so only this test's calls are
    // compared.
    instance.controller.automationCalls.clear();

    EXPECT_EQ (host.SetParameterNormalizedValue ("Drive", 0.5), AAX_SUCCESS);
    EXPECT_EQ (host.SetParameterNormalizedValue ("Drive", nan), AAX_ERROR_INVALID_ARGUMENT);
    EXPECT_EQ (host.SetParameterNormalizedValue ("Drive", 2.0), AAX_SUCCESS);

    using Call = MockController::AutomationCall;
    // Each accepted set produces a touch (7), a set request (5), the current value posted after
    // the update (6) and a release (8). The NaN leaves no calls, and 2.0 is clamped to 1.0 before
    // the request goes out.
    EXPECT_EQ (instance.controller.automationCalls,
               (std::vector<Call> { { 7, "Drive", 0 },
                                    { 5, "Drive", 0.5 },
                                    { 6, "Drive", 0.5 },
                                    { 8, "Drive", 0 },
                                    { 7, "Drive", 0 },
                                    { 5, "Drive", 1.0 },
                                    { 6, "Drive", 1.0 },
                                    { 8, "Drive", 0 } }));
    EXPECT_FLOAT_EQ (instance.value ("Drive"), 1.0f);
}

TEST (EffectParameters, TheBypassPacketIsPostedWhenDirtyAndOnlyThen)
{
    InitialisedEffect instance;
    auto& host = *instance.host;
    auto& packets = instance.controller.packets;

    // The bypass packet is dirty after initialisation, so the first dispatch posts it with the
    // bypass off (0.0f) and returns PostPacket's answer.
    EXPECT_EQ (host.GenerateCoefficients(), hostResult (12));
    ASSERT_EQ (packets.size(), 1u);
    EXPECT_EQ (packets[0].field, bypassField);
    EXPECT_EQ (floatOf (packets[0].payload), 0.0f);

    // With nothing dirty, a dispatch succeeds without posting. Changing Gain dirties no packet,
    // because no packet is registered for Gain here.
    EXPECT_EQ (host.GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_EQ (host.UpdateParameterNormalizedValue ("Gain", 0.9, AAX_eUpdateSource_Unknown), AAX_SUCCESS);
    EXPECT_EQ (host.GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_EQ (packets.size(), 1u);

    // Switching the bypass on marks its packet dirty again, and the next dispatch posts 1.0f.
    EXPECT_EQ (host.UpdateParameterNormalizedValue (cDefaultMasterBypassID, 1.0, AAX_eUpdateSource_Unknown), AAX_SUCCESS);
    EXPECT_EQ (host.GenerateCoefficients(), hostResult (12));
    ASSERT_EQ (packets.size(), 2u);
    EXPECT_EQ (floatOf (packets[1].payload), 1.0f);
}

/** A handler owner whose handler fails, to show the packet is cleared without a post. */
struct FailingSource
{
    // Returns the null-object error without writing to the packet.
    AAX_Result fill (AAX_CPacket&) { return AAX_ERROR_NULL_OBJECT; }
};

TEST (EffectParameters, APacketWhoseHandlerFailsIsClearedAndNotPosted)
{
    InitialisedEffect instance;
    auto& dispatcher = instance.effect().mPacketDispatcher;
    FailingSource source;
    // Registers a second packet, for Gain with 5 as its field, filled by the failing handler.
    dispatcher.RegisterPacket ("Gain", 5, AAX_CPacketHandler<FailingSource> (&source, &FailingSource::fill));

    // The bypass packet posts first; the failing one does not change the result.
    EXPECT_EQ (dispatcher.Dispatch(), hostResult (12));
    // Only the bypass packet reached the controller.
    EXPECT_EQ (instance.controller.packets.size(), 1u);

    // Once Gain is dirty the failing handler runs and nothing is posted, yet the dispatch still
    // succeeds, so the handler's error is not passed on.
    dispatcher.SetDirty ("Gain");
    EXPECT_EQ (dispatcher.Dispatch(), AAX_SUCCESS);
    EXPECT_EQ (instance.controller.packets.size(), 1u);

    // A handler with no owner object returns the null-object error from CallHandler instead of
    // calling through.
    const AAX_CPacketHandler<FailingSource> empty (nullptr, &FailingSource::fill);
    AAX_CPacket packet (1);
    EXPECT_EQ (empty.CallHandler ("Gain", packet), AAX_ERROR_NULL_OBJECT);
}

TEST (EffectParameters, TheDispatcherMutexLetsItsHolderIn)
{
    AAX_CMutex mutex;
    // Tries the mutex from a second thread and releases it at once if taken, so the result only
    // tells whether another thread could take it at that moment.
    const auto otherThreadGets = [&mutex]
    {
        bool taken = false;
        std::thread other (
            [&]
            {
                taken = mutex.Try_Lock();

                if (taken)
                    mutex.Unlock();
            });
        other.join();
        return taken;
    };

    {
        // The inner guard locks the same mutex on the same thread without blocking, so the mutex
        // is recursive. Other threads stay shut out while either guard is held.
        const AAX_StLock_Guard outer (mutex);

        {
            const AAX_StLock_Guard inner (mutex);
            EXPECT_FALSE (otherThreadGets());
        }

        EXPECT_FALSE (otherThreadGets());
    }

    // Another thread gets the mutex only after both guards are gone.
    EXPECT_TRUE (otherThreadGets());

    InitialisedEffect instance;
    auto& dispatcher = instance.effect().mPacketDispatcher;
    EXPECT_EQ (dispatcher.Dispatch(), hostResult (12));

    // Marking dirty while dispatching on the same thread does not deadlock.
    struct Reentrant
    {
        AAX_CPacketDispatcher* dispatcher;
        // The handler marks its own parameter dirty from inside Dispatch, which takes the
        // dispatcher's lock again on the same thread; the test can only finish if that lock is
        // recursive.
        AAX_Result fill (AAX_CParamID id, AAX_CPacket&) { return dispatcher->SetDirty (id); }
    } reentrant { &dispatcher };
    dispatcher.RegisterPacket ("Drive", 6, AAX_CPacketHandler<Reentrant> (&reentrant, &Reentrant::fill));
    // The Drive packet is posted through the re-entrant handler, so this dispatch also returns
    // PostPacket's answer.
    EXPECT_EQ (dispatcher.Dispatch(), hostResult (12));
}

TEST (EffectParameters, PreviewNotificationsAreReadOnlyWhenWhole)
{
    // Initialises the effect from a spec list holding one discrete two-step parameter with a
    // default of zero.
    InitialisedEffect instance ({ { "PreviewID", "Preview", 0.0f, 2, AAX_eParameterType_Discrete } });
    auto& host = *instance.host;
    const int32_t on = 1;

    // The preview notification succeeds with null data, with a two-byte payload too short for the
    // int32 flag, and with a whole one. An unrelated event with no data also succeeds.
    EXPECT_EQ (host.NotificationReceived (AAX_eNotificationEvent_ASPreviewState, nullptr, 4), AAX_SUCCESS);
    EXPECT_EQ (host.NotificationReceived (AAX_eNotificationEvent_ASPreviewState, &on, 2), AAX_SUCCESS);
    EXPECT_EQ (host.NotificationReceived (AAX_eNotificationEvent_ASPreviewState, &on, sizeof (on)), AAX_SUCCESS);
    EXPECT_EQ (host.NotificationReceived (AAX_eNotificationEvent_TrackNameChanged, nullptr, 0), AAX_SUCCESS);

    // A float parameter takes no bool, so the preview leaves it as it was.
    EXPECT_FLOAT_EQ (instance.value ("PreviewID"), 0.0f);
}

TEST (EffectParameters, AParameterAddedTwiceIsKeptOnceAndNotLost)
{
    InitialisedEffect instance;
    // Reaches the effect's parameter manager directly, bypassing the host interface.
    auto& manager = instance.effect().mParameterManager;
    auto* first = manager.GetParameterByID ("Gain");

    // A new parameter that reuses the ID Gain but has a different name and default.
    manager.AddParameter (new AAX_CParameter<float> ("Gain",
                                                     AAX_CString ("Again"),
                                                     0.1f,
                                                     AAX_CLinearTaperDelegate<float>(),
                                                     AAX_CNumberDisplayDelegate<float, 3>()));
    manager.AddParameter (first);
    manager.AddParameter (nullptr);

    // Neither the duplicate ID, the same pointer added again, nor null adds an entry. The original
    // object stays under Gain, and its name is unchanged.
    EXPECT_EQ (manager.NumParameters(), 3);
    EXPECT_EQ (manager.GetParameterByID ("Gain"), first);
    EXPECT_STREQ (first->Name().Get(), "Gain");
}

TEST (EffectParameters, UninitialiseRemovesTheParametersAndUnregistersThem)
{
    InitialisedEffect instance;
    auto& controller = instance.controller;
    // Clears the registration calls so only the unregistrations made by Uninitialize are counted.
    controller.automationCalls.clear();

    // Uninitialize unregisters each of the three parameters, releases every controller reference
    // and drops the controller wrapper. GenerateCoefficients then succeeds with no controller to
    // post to.
    EXPECT_EQ (instance.host->Uninitialize(), AAX_SUCCESS);
    EXPECT_EQ (controller.automationCalls.size(), 3u);
    EXPECT_EQ (controller.object.references, 0);
    EXPECT_EQ (instance.effect().Controller(), nullptr);
    EXPECT_EQ (instance.host->GenerateCoefficients(), AAX_SUCCESS);

    int32_t count = -1;
    // The parameters are gone, and a second Uninitialize is accepted.
    EXPECT_EQ (instance.host->GetNumberOfParameters (&count), AAX_SUCCESS);
    EXPECT_EQ (count, 0);
    EXPECT_EQ (instance.host->Uninitialize(), AAX_SUCCESS);
}

TEST (EffectParameters, InitialisingAgainMovesTheParametersToTheNewHost)
{
    InitialisedEffect instance;
    // The second controller offers versions 1 and 2 plus automation, which is enough to take over
    // the parameters.
    MockController second ({ 1, 2, MockController::automation });

    // Initialising again releases every reference to the first controller.
    EXPECT_EQ (instance.host->Initialize (second.unknown()), AAX_SUCCESS);
    EXPECT_EQ (instance.controller.object.references, 0);

    // A touch now lands on the second controller's automation as slot 7, the touch request, and
    // uninitialising releases that controller in turn.
    instance.host->TouchParameter ("Gain");
    EXPECT_EQ (second.automationCalls.back().slot, 7);
    EXPECT_EQ (instance.host->Uninitialize(), AAX_SUCCESS);
    EXPECT_EQ (second.object.references, 0);
}

TEST (EffectParameters, PageTablesGoToTheHookOnlyWhenTheHostSendsOne)
{
    InitialisedEffect instance;
    // One mock table offers versions 1 and 2; the other offers no interface at all.
    MockPageTable table ({ 1, 2 }), notATable ({});

    // Only a table that answers a page-table version reaches the effect's hook, and the hook's
    // unimplemented answer comes back. A table with no version, or a null one, is skipped with
    // success, and every reference to the table is returned.
    EXPECT_EQ (instance.host->UpdatePageTable (1, 4, nullptr, &table), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (instance.host->UpdatePageTable (1, 4, nullptr, &notATable), AAX_SUCCESS);
    EXPECT_EQ (instance.host->UpdatePageTable (1, 4, nullptr, nullptr), AAX_SUCCESS);
    EXPECT_EQ (table.object.references, 0);
}
} // namespace
