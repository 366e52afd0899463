/*
 * Checks the module's exported ACF entry points and the component-model code beneath them. It
 * covers the SDK version query, the registration and class-factory entries, startup and shutdown
 * of the global host services, the live-object count that decides unloading, QueryInterface with
 * its outer unknown, and the argument checks in CACFClassFactory::CreateInstance. Startup stores
 * the host services globally, so the fixture clears them after each test.
 */
#include "ModuleExports.h"
#include "TestEffect.h"

#include <AAX_CHostServices.h>
#include <CACFClassFactory.h>

#include <gtest/gtest.h>

using namespace aaxmock;
using namespace aaxtest;

namespace
{
class EntryPoints : public testing::Test
{
protected:
    // Resets the global host services so a mock from one test never serves the next.
    void TearDown() override { AAX_CHostServices::Set (nullptr); }
};

TEST_F (EntryPoints, SdkVersionAndTheEntriesThatOfferNothing)
{
    uint64_t version = 0;
    EXPECT_EQ (ACFGetSDKVersion (&version), ACF_OK);
    // The version is compared with a fixed constant, and a null output is refused.
    EXPECT_EQ (version, 2237698170216u);
    EXPECT_EQ (ACFGetSDKVersion (nullptr), ACF_E_INVALIDARG);

    // The output starts as a non-null dummy so the test can see the call overwrite it with null.
    auto* definition = reinterpret_cast<IACFComponentDefinition*> (&version);
    EXPECT_EQ (ACFRegisterComponent (nullptr, 0, &definition), ACF_OK);
    EXPECT_EQ (definition, nullptr);
    EXPECT_EQ (ACFRegisterComponent (nullptr, 0, nullptr), ACF_E_INVALIDARG);

    void* factory = &version;
    // The factory entry offers nothing: it clears its output and answers unimplemented, and it
    // answers the same for a null output.
    EXPECT_EQ (ACFGetClassFactory (nullptr, IID_IACFUnknown, IID_IACFClassFactory, &factory), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (factory, nullptr);
    EXPECT_EQ (ACFGetClassFactory (nullptr, IID_IACFUnknown, IID_IACFClassFactory, nullptr), AAX_ERROR_UNIMPLEMENTED);
}

TEST_F (EntryPoints, StartupMakesTheServicesOnceAndNullOrShutdownGivesThemBack)
{
    // Shutdown before any startup is accepted.
    EXPECT_EQ (ACFShutdown (nullptr), ACF_OK);

    MockHostServices host ({ 1, 2, 3 });
    EXPECT_EQ (ACFStartup (host.unknown()), ACF_OK);
    // A second startup on the same host does not create the services again.
    EXPECT_EQ (ACFStartup (host.unknown()), ACF_OK);
    EXPECT_EQ (host.creations, 3);

    // Startup with null gives back every reference to the host, and so does a later shutdown.
    EXPECT_EQ (ACFStartup (nullptr), ACF_OK);
    EXPECT_EQ (host.references, 0);

    EXPECT_EQ (ACFStartup (host.unknown()), ACF_OK);
    EXPECT_EQ (ACFShutdown (nullptr), ACF_OK);
    EXPECT_EQ (host.references, 0);
    // With no services installed, Trace still succeeds and reaches no host.
    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "after"), AAX_SUCCESS);
    EXPECT_TRUE (host.traces.empty());
}

TEST_F (EntryPoints, StartupOnAHostThatBreaksTheProtocolFailsWithoutThrowing)
{
    // The mock's factory reports success but hands back null. Startup then answers unexpected,
    // creates nothing, and leaves Trace working without a host.
    MockHostServices host ({ 1, 2, 3 }, MockHostServices::Factory::offeredButNull);

    EXPECT_EQ (ACFStartup (host.unknown()), ACF_E_UNEXPECTED);
    EXPECT_EQ (AAX_CHostServices::Trace (AAX_eTracePriorityHost_Normal, "x"), AAX_SUCCESS);
    EXPECT_EQ (host.creations, 0);
}

TEST_F (EntryPoints, CanUnloadCountsEveryLiveObject)
{
    // The count is the number of live objects. An effect and a GUI add one each, and the count
    // falls back to the baseline when both go; that baseline must be zero.
    const auto before = ACFCanUnloadNow (nullptr);

    {
        auto effect = TestEffect::create();
        auto gui = TestGUI::create();
        EXPECT_EQ (ACFCanUnloadNow (nullptr), before + 2);
    }

    EXPECT_EQ (ACFCanUnloadNow (nullptr), before);
    EXPECT_EQ (before, 0);
}

//==============================================================================
TEST (ComponentModel, QueriesAnswerTheObjectOrItsOwnUnknown)
{
    const auto destroyedBefore = TestEffect::destroyed;
    // Each effect-parameters interface version answers with the same interface pointer, and each
    // query adds a reference.
    auto* effect = new TestEffect();
    auto* start = static_cast<AAX_IEffectParameters*> (effect);

    for (const auto& iid :
         { IID_IAAXEffectParametersV1, IID_IAAXEffectParametersV2, IID_IAAXEffectParametersV3, IID_IAAXEffectParametersV4 })
    {
        void* out = nullptr;
        EXPECT_EQ (start->QueryInterface (iid, &out), ACF_OK);
        EXPECT_EQ (out, static_cast<void*> (start));
    }

    void* unknown = nullptr;
    // IACFUnknown yields the outer unknown, a different pointer from the interface. Its release
    // shares the one count, so dropping it last destroys the object.
    EXPECT_EQ (start->QueryInterface (IID_IACFUnknown, &unknown), ACF_OK);
    EXPECT_EQ (unknown, effect->GetOuterIUnknown());
    EXPECT_NE (unknown, static_cast<void*> (start));

    void* gui = start;
    // An unsupported interface clears the output, and a null output is invalid.
    EXPECT_EQ (start->QueryInterface (IID_IAAXEffectGUIV1, &gui), ACF_E_NOINTERFACE);
    EXPECT_EQ (gui, nullptr);
    EXPECT_EQ (start->QueryInterface (IID_IAAXEffectGUIV1, nullptr), ACF_E_INVALIDARG);

    // Five references now; the last Release deletes the object, once.
    for (uint32_t expected = 4; expected > 0; --expected)
        EXPECT_EQ (start->Release(), expected);

    EXPECT_EQ (TestEffect::destroyed, destroyedBefore);
    EXPECT_EQ (static_cast<IACFUnknown*> (unknown)->Release(), 0u);
    EXPECT_EQ (TestEffect::destroyed, destroyedBefore + 1);
}

// Clears the output and returns 42, a value distinct from every other result expected in the table
// below, so a case that reaches the creator can be recognised.
ACFRESULT countingCreator (IACFUnknown*, IACFUnknown*, const acfIID&, void** out)
{
    *out = nullptr;
    return 42;
}

TEST (ComponentModel, ClassFactoryChecksItsArgumentsInOrder)
{
    MockPageTable host ({ 1 });
    IACFUnknown* outer = &host;
    void* out = &host;

    struct Case
    {
        const char* name;
        CACFClassFactory::Creator creator;
        IACFUnknown* hostUnknown;
        IACFUnknown* outer;
        acfIID iid;
        void** out;
        ACFRESULT expected;
    };

    // The checks apply in order. A missing creator wins over everything, then a null host, then a
    // null output. Aggregation is refused unless the requested IID is IACFUnknown, and only cases
    // that pass every check reach the creator.
    const Case cases[] = { { "no creator", nullptr, nullptr, nullptr, IID_IACFUnknown, nullptr, ACF_E_UNEXPECTED },
                           { "no host", countingCreator, nullptr, nullptr, IID_IACFUnknown, &out, ACF_E_INVALIDARG },
                           { "no out pointer", countingCreator, &host, nullptr, IID_IACFUnknown, nullptr, ACF_E_INVALIDARG },
                           { "aggregation", countingCreator, &host, outer, IID_IAAXPageTableV1, &out, ACF_CLASS_E_NOAGGREGATION },
                           { "aggregated unknown", countingCreator, &host, outer, IID_IACFUnknown, &out, 42 },
                           { "plain", countingCreator, &host, nullptr, IID_IAAXPageTableV1, &out, 42 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each factory is made fresh and held only by the ACFPtr, so leaving the loop body
        // destroys it and the active object count returns to zero.
        auto factory = ACFPtr<IACFClassFactory>::query ((new CACFClassFactory (c.creator))->GetOuterIUnknown(), IID_IACFClassFactory);
        ASSERT_TRUE (factory);
        EXPECT_EQ (factory->CreateInstance (c.hostUnknown, c.outer, c.iid, c.out), c.expected);
    }

    EXPECT_EQ (CACFUnknown::GetActiveObjectCount(), 0);
}
} // namespace
