/*
 * Tests the static AAX_CHostServices front end against a mock host. With no services set, trace
 * and assert calls return success and reach nothing. After Set receives a host's unknown, calls
 * are formatted and forwarded, and each host-services version the host lacks answers with a fixed
 * default. Set (nullptr) stops the services and hands back every reference, but the last test
 * shows it first waits for a trace already running.
 */
#include "MockHost.h"

#include <AAX_Assert.h>
#include <AAX_CHostServices.h>
#include <AAX_VHostServices.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

using namespace aaxmock;

namespace
{
class HostServices : public testing::Test
{
protected:
    // Clears the global services after each test, even one ended early by a failed ASSERT, so no
    // host outlives its test.
    void TearDown() override { AAX_CHostServices::Set (nullptr); }
};

TEST_F (HostServices, TracesAndAssertsWithoutServicesSucceedSilently)
{
    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_High, "%s", "dropped"), AAX_SUCCESS);
    // With no services a null format is still a success, while with services the same call fails
    // (see the next tests).
    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_High, nullptr), AAX_SUCCESS);
    EXPECT_EQ (AAX_CHostServices::HandleAssertFailure ("file", 1, "0"), AAX_SUCCESS);
}

TEST_F (HostServices, TraceFormatsAndSendsWithItsPriority)
{
    MockHostServices host ({ 1, 2, 3 });
    const ScopedHostServices started (host);

    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_Critical, "%s - error %d", "ZEL", -20004), hostResult (3));

    ASSERT_EQ (host.traces.size(), 1u);
    EXPECT_EQ (host.traces[0].priority, 0x10000000);
    EXPECT_EQ (host.traces[0].message, "ZEL - error -20004");
}

TEST_F (HostServices, LongTraceIsCutTo511Bytes)
{
    MockHostServices host ({ 1 });
    const ScopedHostServices started (host);
    // The 2000 characters are cut so that only the first 511 reach the host.
    const std::string longText (2000, 'x');

    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "%s", longText.c_str()), hostResult (3));

    ASSERT_EQ (host.traces.size(), 1u);
    EXPECT_EQ (host.traces[0].message, longText.substr (0, 511));
}

TEST_F (HostServices, TraceWithoutAFormatIsAFormattingFailure)
{
    MockHostServices host ({ 1 });
    const ScopedHostServices started (host);

    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, nullptr), -20051);
    EXPECT_TRUE (host.traces.empty());
}

TEST_F (HostServices, AssertReachesVersion3WithItsSite)
{
    MockHostServices host ({ 1, 2, 3 });
    const ScopedHostServices started (host);

    // Line of the first AAX_ASSERT below, which the host must receive as the failure site.
    const auto line = __LINE__ + 1;
    AAX_ASSERT (1 + 1 == 3);
    // A passing assertion sends nothing, which is why exactly one record is expected.
    AAX_ASSERT (1 + 1 == 2);

    ASSERT_EQ (host.asserts.size(), 1u);
    EXPECT_EQ (host.asserts[0].file, __FILE__);
    EXPECT_EQ (host.asserts[0].line, line);
    EXPECT_EQ (host.asserts[0].condition, "1 + 1 == 3");
    EXPECT_EQ (host.asserts[0].flags, 1);
}

TEST_F (HostServices, MissingVersionsAnswerTheirDefaults)
{
    MockHostServices host ({ 2 });
    const ScopedHostServices started (host);

    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "x"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (AAX_CHostServices::HandleAssertFailure ("file", 1, "0"), AAX_ERROR_NULL_OBJECT);

    // With only version 2 offered, StackTrace still reaches the host and returns its result.
    AAX_VHostServices services (host.unknown());
    EXPECT_EQ (services.StackTrace (1, 1, "x"), hostResult (4));

    // A host offering no version at all gives unimplemented for StackTrace and null object for the
    // other calls.
    MockHostServices none ({});
    AAX_VHostServices noServices (none.unknown());
    EXPECT_EQ (noServices.StackTrace (1, 1, "x"), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (noServices.Trace (1, "x"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (noServices.HandleAssertFailure ("f", 1, "0", 1), AAX_ERROR_NULL_OBJECT);
}

TEST_F (HostServices, StartedOnceStoppedByNullAndEveryReferenceGivenBack)
{
    MockHostServices host ({ 1, 2, 3 });

    // The host offers three versions, so starting creates three objects and holds three
    // references.
    AAX_CHostServices::Set (host.unknown());
    EXPECT_EQ (host.creations, 3);
    EXPECT_EQ (host.references, 3);

    // A second Set while the services run creates nothing more.
    AAX_CHostServices::Set (host.unknown());
    EXPECT_EQ (host.creations, 3);

    // Stopping gives every reference back, and later traces succeed without reaching the host.
    AAX_CHostServices::Set (nullptr);
    EXPECT_EQ (host.references, 0);
    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "after"), AAX_SUCCESS);
    EXPECT_TRUE (host.traces.empty());

    // Stopping again with nothing running must also be harmless.
    AAX_CHostServices::Set (nullptr);
}

TEST_F (HostServices, HostWithoutAFactoryGivesServicesThatAnswerDefaults)
{
    // A refused factory leaves services that answer defaults and hold no reference.
    MockHostServices host ({ 1, 2, 3 }, MockHostServices::Factory::refused);
    const ScopedHostServices started (host);

    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "x"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (host.references, 0);
}

TEST_F (HostServices, FactoryThatIsNullThrowsAndLeavesNoServices)
{
    MockHostServices host ({ 1, 2, 3 }, MockHostServices::Factory::offeredButNull);

    try
    {
        // A factory that answers null makes Set throw ACF_E_POINTER, leaving no services and no
        // objects created.
        AAX_CHostServices::Set (host.unknown());
        FAIL() << "no exception";
    }
    catch (ACFRESULT code)
    {
        EXPECT_EQ (code, ACF_E_POINTER);
    }

    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "x"), AAX_SUCCESS);
    EXPECT_EQ (host.creations, 0);
}

TEST_F (HostServices, ShutDownWaitsForATraceInFlight)
{
    MockHostServices host ({ 1 });
    AAX_CHostServices::Set (host.unknown());

    std::atomic<bool> traceEntered { false }, letTraceFinish { false };

    // Only the "slow" trace blocks, so the probes sent later pass straight through.
    host.onTrace = [&] (const std::string& message)
    {
        if (message != "slow")
            return;

        traceEntered = true;

        while (! letTraceFinish)
            std::this_thread::yield();
    };

    std::thread tracer ([] { AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "slow"); });

    // Shut-down starts only once the tracer is inside the host.
    while (! traceEntered)
        std::this_thread::yield();

    std::thread stopper ([] { AAX_CHostServices::Set (nullptr); });

    // Once a new trace no longer reaches the host, shut-down has taken the services away...
    for (;;)
    {
        const auto before = [&]
        {
            // Records are read under recordLock because the tracer thread writes them
            // concurrently.
            const std::lock_guard<std::mutex> lock (host.recordLock);
            return host.traces.size();
        }();

        AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "probe");

        const std::lock_guard<std::mutex> lock (host.recordLock);

        // An unchanged count means the probe no longer reached the host, so the stopper has
        // detached the services.
        if (host.traces.size() == before)
            break;

        std::this_thread::yield();
    }

    // ...but it must not give them back while the slow trace still runs on them.
    EXPECT_EQ (host.references, 1);

    // Releasing the slow trace lets shut-down finish; after both joins no reference may remain.
    letTraceFinish = true;
    tracer.join();
    stopper.join();

    EXPECT_EQ (host.references, 0);
}
} // namespace
