/*
 * Drives the module's registration entry point and the SDK's description wrappers against
 * MockRegistrationHost, which records each collection, descriptor, component and property map it
 * makes and counts the references still held. The Registration fixture installs describeEffect as
 * the routine the entry point runs, together with mock host services that collect traces; on
 * tear-down it clears the routine and checks that the module holds no objects. The remaining tests
 * call the wrappers directly with chosen host versions to check which operations reach the host,
 * what each answers when its version is missing, and how stem formats, pointer properties and the
 * host version are handled. Every host-backed case ends by checking that no references are left.
 */
#include "MockDescriptionHost.h"
#include "ModuleExports.h"
#include "TestEffect.h"

#include <AAX_CHostServices.h>
#include <AAX_Exception.h>
#include <AAX_ICollection.h>
#include <AAX_IComponentDescriptor.h>
#include <AAX_IDescriptionHost.h>
#include <AAX_IEffectDescriptor.h>
#include <AAX_IFeatureInfo.h>
#include <AAX_IPropertyMap.h>
#include <AAX_VCollection.h>
#include <AAX_VComponentDescriptor.h>
#include <AAX_VEffectDescriptor.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace aaxmock;
using namespace aaxtest;

namespace
{
// Only the member positions matter: AAX_FIELD_INDEX turns the four members into the indices 0 to 3
// that the registration test expects on each component.
struct Context
{
    void* inputs;
    void* outputs;
    void* bufferSize;
    void* bypass;
};

// Does nothing; registration only compares its address.
void AAX_CALLBACK processContexts (Context* const[], const void* const) {}

// Creators handed to the host as procedure pointers; the module counts the objects they make until
// those are released.
AAX_IEffectGUI* AAX_CALLBACK createGUI() { return new TestGUI(); }
AAX_CEffectParameters* AAX_CALLBACK createEffect() { return new TestEffect(); }

constexpr AAX_CPropertyValue manufacturerCode = 0x4D52564E; // MRVN
constexpr AAX_CPropertyValue productCode = 0x4B5A454C;      // KZEL

/** Describes the effect as the framework's wrapper does for a mono and a stereo layout. */
AAX_Result describeEffect (AAX_ICollection& collection)
{
    // Held in a unique_ptr, so an acquired feature is released when the routine returns, on the
    // early null return as well.
    std::unique_ptr<const AAX_IFeatureInfo> stemFormats;

    if (const auto* host = collection.DescriptionHost())
        stemFormats.reset (host->AcquireFeatureProperties (AAXATTR_ClientFeature_StemFormat));

    auto* descriptor = collection.NewDescriptor();

    // A null descriptor ends the description with the null-object code before anything is added.
    if (descriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    descriptor->AddName ("ZEL");
    descriptor->AddCategory (64);
    descriptor->AddProcPtr (reinterpret_cast<void*> (createGUI), kAAX_ProcPtrID_Create_EffectGUI);
    descriptor->AddProcPtr (reinterpret_cast<void*> (createEffect), kAAX_ProcPtrID_Create_EffectParameters);

    // One component per layout, each with the same four context fields and one native process
    // procedure whose map carries both codes and the layout as input and output format.
    for (const auto format : { AAX_eStemFormat_Mono, AAX_eStemFormat_Stereo })
    {
        auto* component = descriptor->NewComponentDescriptor();
        component->AddAudioIn (AAX_FIELD_INDEX (Context, inputs));
        component->AddAudioOut (AAX_FIELD_INDEX (Context, outputs));
        component->AddAudioBufferLength (AAX_FIELD_INDEX (Context, bufferSize));
        component->AddDataInPort (AAX_FIELD_INDEX (Context, bypass), sizeof (int32_t));

        // The map goes to the host with the procedure, and the registration test finds it again
        // among the host's recorded maps.
        auto* properties = component->NewPropertyMap();
        properties->AddProperty (AAX_eProperty_ManufacturerID, manufacturerCode);
        properties->AddProperty (AAX_eProperty_ProductID, productCode);
        properties->AddProperty (AAX_eProperty_InputStemFormat, format);
        properties->AddProperty (AAX_eProperty_OutputStemFormat, format);
        component->AddProcessProc_Native (processContexts, properties);
        descriptor->AddComponent (component);
    }

    // The effect is added only after both components, and the package name is added twice; the
    // test expects both entries to be kept.
    collection.AddEffect ("com.Morvane.ZEL", descriptor);
    collection.SetManufacturerName ("Morvane");
    collection.AddPackageName ("ZEL");
    collection.AddPackageName ("ZEL");
    collection.SetPackageVersion (66327);
    return AAX_SUCCESS;
}

class Registration : public testing::Test
{
protected:
    void SetUp() override { describe = describeEffect; }

    // Clearing describe makes GetEffectDescriptions fail with the null-object code for tests
    // outside this fixture; ACFCanUnloadNow returning 0 shows that every module object made during
    // the test was released.
    void TearDown() override
    {
        describe = nullptr;
        EXPECT_EQ (ACFCanUnloadNow (nullptr), 0);
    }

    // Only the message texts, in the order they were traced, so they compare directly with
    // expected lists.
    std::vector<std::string> traces() const
    {
        std::vector<std::string> messages;

        for (const auto& trace : services.traces)
            messages.push_back (trace.message);

        return messages;
    }

    // Declared before started, which takes it by reference, so the services exist for the whole
    // time they are installed and outlive their removal.
    MockHostServices services { { 1, 2, 3 } };
    ScopedHostServices started { services };
};

TEST_F (Registration, DescribesTheEffectIntoTheHostAndHandsOverItsDefinition)
{
    MockRegistrationHost host;
    IACFPluginDefinition* definition = nullptr;

    // Runs describeEffect into this host and returns, through definition, the collection object
    // the host made.
    ASSERT_EQ (ACFRegisterPlugin (host.unknown(), &definition), AAX_SUCCESS);

    ASSERT_EQ (host.collections.size(), 1u);
    const auto& collection = *host.collections[0];
    EXPECT_EQ (definition, static_cast<const IACFPluginDefinition*> (&collection));
    EXPECT_EQ (collection.manufacturer, "Morvane");
    EXPECT_EQ (collection.packageNames, (std::vector<std::string> { "ZEL", "ZEL" }));
    EXPECT_EQ (collection.packageVersion, 66327u);

    ASSERT_EQ (host.effectDescriptors.size(), 1u);
    auto& effect = *host.effectDescriptors[0];
    ASSERT_EQ (collection.effects.size(), 1u);
    EXPECT_EQ (collection.effects[0].first, "com.Morvane.ZEL");
    // The effect is registered under its identifier as the very descriptor the host made.
    EXPECT_EQ (collection.effects[0].second, static_cast<IACFUnknown*> (&effect));
    EXPECT_EQ (effect.names, (std::vector<std::string> { "ZEL" }));
    EXPECT_EQ (effect.procPtrs[kAAX_ProcPtrID_Create_EffectGUI], reinterpret_cast<void*> (createGUI));
    EXPECT_EQ (effect.procPtrs[kAAX_ProcPtrID_Create_EffectParameters], reinterpret_cast<void*> (createEffect));

    ASSERT_EQ (effect.components.size(), 2u);
    ASSERT_EQ (host.componentDescriptors.size(), 2u);

    // Components are recorded in the order described, mono first and then stereo.
    for (size_t i = 0; i < 2; ++i)
    {
        const auto& component = *host.componentDescriptors[i];
        EXPECT_EQ (effect.components[i], static_cast<const IACFUnknown*> (&component));
        EXPECT_EQ (component.fields, (std::vector<AAX_CFieldIndex> { 0, 1, 2, 3 }));
        ASSERT_EQ (component.nativeProcs.size(), 1u);
        EXPECT_EQ (component.nativeProcs[0].proc, reinterpret_cast<AAX_CProcessProc> (processContexts));

        // Looks up the map that came with the procedure among the host's recorded maps.
        const auto* properties = MockRegistrationHost::mockOf (host.propertyMaps, component.nativeProcs[0].properties);
        ASSERT_NE (properties, nullptr);
        const auto format = i == 0 ? AAX_eStemFormat_Mono : AAX_eStemFormat_Stereo;
        EXPECT_EQ (
            properties->values,
            (std::map<int32_t, AAX_CPropertyValue> { { 11, manufacturerCode }, { 12, productCode }, { 51, format }, { 52, format } }));
    }

    // Once the host gives the definition back, it holds no reference of ours.
    definition->Release();
    EXPECT_EQ (host.outstandingReferences(), 0);
    EXPECT_TRUE (traces().empty());
}

TEST_F (Registration, TheRegisteredCreatorsMakeObjectsTheModuleCounts)
{
    MockRegistrationHost host;
    IACFPluginDefinition* definition = nullptr;
    // The definition is released at once; the creators stay reachable through the effect
    // descriptor's recorded procedure pointers.
    ASSERT_EQ (ACFRegisterPlugin (host.unknown(), &definition), AAX_SUCCESS);
    definition->Release();

    auto& procs = host.effectDescriptors[0]->procPtrs;
    // Cast back to the creators' signatures so the test can call them as a host would.
    auto* makeEffect = reinterpret_cast<AAX_CEffectParameters* (*) ()> (procs[kAAX_ProcPtrID_Create_EffectParameters]);
    auto* makeGUI = reinterpret_cast<AAX_IEffectGUI* (*) ()> (procs[kAAX_ProcPtrID_Create_EffectGUI]);

    {
        // Each object is queried for its interface and held in an ACFPtr, so it is released when
        // the block ends.
        auto effect = ACFPtr<AAX_IACFEffectParameters>::query (makeEffect(), IID_IAAXEffectParametersV1);
        auto gui = ACFPtr<AAX_IACFEffectGUI>::query (makeGUI(), IID_IAAXEffectGUIV1);
        ASSERT_TRUE (effect && gui);
        // Two live objects give a count of 2, and once the block has released both the count is 0.
        EXPECT_EQ (ACFCanUnloadNow (nullptr), 2);
    }

    EXPECT_EQ (ACFCanUnloadNow (nullptr), 0);
}

TEST_F (Registration, AFailingDescriptionReturnsItsCodeAfterTwoTraces)
{
    MockRegistrationHost host;
    // This test alone replaces the fixture's routine with one that fails outright.
    describe = [] (AAX_ICollection&) { return AAX_Result (AAX_ERROR_NULL_OBJECT); };
    // The host's address serves as a recognizable non-null value, so the check after the call
    // shows that a failed registration leaves the out-parameter as it was.
    auto* untouched = reinterpret_cast<IACFPluginDefinition*> (&host);
    auto* definition = untouched;

    EXPECT_EQ (ACFRegisterPlugin (host.unknown(), &definition), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (definition, untouched);
    // One trace comes from the checked result as it throws and the second from the entry point's
    // catch, which is traced at high priority.
    EXPECT_EQ (traces(),
               (std::vector<std::string> { "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)",
                                           "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)" }));
    EXPECT_EQ (services.traces[1].priority, AAX_eTracePriorityHost_High);
    EXPECT_EQ (host.outstandingReferences(), 0);
}

TEST_F (Registration, EveryOtherFailureBecomesAResultAndATrace)
{
    struct Case
    {
        const char* name;
        MockRegistrationHost::Versions versions;
        MockHostServices::Factory factory;
        std::function<AAX_Result (AAX_ICollection&)> description;
        AAX_Result expected;
        const char* trace;
    };

    // One set of versions withholds the collection and the other the plug-in definition; both end
    // as null-object results.
    MockRegistrationHost::Versions noCollection;
    noCollection.collection = false;
    MockRegistrationHost::Versions noDefinition;
    noDefinition.pluginDefinition = false;

    // A null factory yields no code of its own and ends as the unknown-exception result, as do
    // exceptions thrown by the description, standard or SDK, whose message then appears in the
    // trace.
    const Case cases[] = {
        { "factory that is null",
          {},
          MockHostServices::Factory::offeredButNull,
          describeEffect,
          AAX_ERROR_UNKNOWN_EXCEPTION,
          "AAXRegisterPlugin exception caught: unknown" },
        { "no collection",
          noCollection,
          MockHostServices::Factory::offered,
          describeEffect,
          AAX_ERROR_NULL_OBJECT,
          "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)" },
        { "no plug-in definition",
          noDefinition,
          MockHostServices::Factory::offered,
          describeEffect,
          AAX_ERROR_NULL_OBJECT,
          "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)" },
        { "standard exception",
          {},
          MockHostServices::Factory::offered,
          [] (AAX_ICollection&) -> AAX_Result { throw std::runtime_error ("out of range"); },
          AAX_ERROR_UNKNOWN_EXCEPTION,
          "AAXRegisterPlugin exception caught: out of range" },
        { "library exception",
          {},
          MockHostServices::Factory::offered,
          [] (AAX_ICollection&) -> AAX_Result { throw AAX::Exception::Any ("bad description"); },
          AAX_ERROR_UNKNOWN_EXCEPTION,
          "AAXRegisterPlugin exception caught: bad description" },
    };

    for (const auto& c : cases)
    {
        // Traces are cleared and a fresh host is built for each case, so each row's first trace
        // and reference count are its own.
        SCOPED_TRACE (c.name);
        services.traces.clear();
        describe = c.description;
        MockRegistrationHost host (c.versions, c.factory);
        IACFPluginDefinition* definition = nullptr;

        EXPECT_EQ (ACFRegisterPlugin (host.unknown(), &definition), c.expected);
        // Every failure leaves the definition null.
        EXPECT_EQ (definition, nullptr);
        ASSERT_FALSE (traces().empty());
        EXPECT_EQ (traces()[0], c.trace);
        EXPECT_EQ (host.outstandingReferences(), 0);
    }

    // describe still holds the throwing routine from the last case, yet a null host and a null
    // out-parameter give the null-argument code, not the unknown-exception code that routine would
    // produce.
    EXPECT_EQ (ACFRegisterPlugin (nullptr, nullptr), AAX_ERROR_NULL_ARGUMENT);
}

//==============================================================================
struct StemCase
{
    const char* name;
    AAX_EProperty property;
    AAX_CPropertyValue value;
    // Whether the host offers description services; 7.0.2 passes only with them.
    bool withDescriptionHost;
    AAX_Result expected;
};

TEST (PropertyMap, StemFormatsTheHostCannotDescribeAreRefusedBeforeItSeesThem)
{
    // Without a description host, formats up to 7.1 DTS pass while 7.0.2, first-order ambisonics
    // and a negative index are refused; Any and None pass as special values.
    const StemCase cases[] = {
        { "mono", AAX_eProperty_InputStemFormat, AAX_eStemFormat_Mono, false, AAX_SUCCESS },
        { "7.1 DTS, the last classic layout", AAX_eProperty_OutputStemFormat, AAX_eStemFormat_7_1_DTS, false, AAX_SUCCESS },
        { "7.0.2 without a description host", AAX_eProperty_InputStemFormat, AAX_eStemFormat_7_0_2, false, AAX_ERROR_PROPERTY_UNDEFINED },
        { "ambisonics without a description host",
          AAX_eProperty_OutputStemFormat,
          AAX_eStemFormat_Ambi_1_ACN,
          false,
          AAX_ERROR_PROPERTY_UNDEFINED },
        { "any", AAX_eProperty_InputStemFormat, AAX_eStemFormat_Any, false, AAX_SUCCESS },
        { "none", AAX_eProperty_OutputStemFormat, AAX_eStemFormat_None, false, AAX_SUCCESS },
        { "negative index", AAX_eProperty_InputStemFormat, AAX_STEM_FORMAT (-2, 0), false, AAX_ERROR_PROPERTY_UNDEFINED },
        { "7.0.2 with a description host", AAX_eProperty_InputStemFormat, AAX_eStemFormat_7_0_2, true, AAX_SUCCESS },
        { "both through one property", AAX_eProperty_StemFormat, AAX_eStemFormat_Stereo, false, AAX_SUCCESS },
        { "other properties are not checked", AAX_eProperty_ProductID, AAX_eStemFormat_7_1_2, false, AAX_SUCCESS },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        MockRegistrationHost::Versions versions;
        versions.descriptionServices = c.withDescriptionHost;
        // Each case gets its own host, so the map created below is always the host's first.
        MockRegistrationHost host (versions);

        {
            // The map lives in an inner block, so its reference is gone before the count is
            // checked.
            auto map = AAX_VPropertyMap::Create (host.unknown());
            ASSERT_NE (map, nullptr);
            EXPECT_EQ (map->AddProperty (c.property, c.value), c.expected);

            const auto& stored = host.propertyMaps.at (0)->values;

            // A refused format never reaches the host's map; the combined stem property is stored
            // as two entries; any other property is stored under its own id, even with a stem
            // value.
            if (c.expected != AAX_SUCCESS)
                EXPECT_TRUE (stored.empty());
            else if (c.property == AAX_eProperty_StemFormat)
                EXPECT_EQ (stored, (std::map<int32_t, AAX_CPropertyValue> { { 51, c.value }, { 52, c.value } }));
            else
                EXPECT_EQ (stored, (std::map<int32_t, AAX_CPropertyValue> { { c.property, c.value } }));
        }

        EXPECT_EQ (host.outstandingReferences(), 0);
    }
}

TEST (PropertyMap, BothStemFormatsAreWrittenAndTheInputsFailureIsReported)
{
    MockRegistrationHost host;
    auto map = AAX_VPropertyMap::Create (host.unknown());
    auto& hostMap = *host.propertyMaps.at (0);
    // The host refuses the input stem format only.
    hostMap.refused = { AAX_eProperty_InputStemFormat };

    // The combined property still writes the entry the host accepts, while its result reports the
    // input's refusal.
    EXPECT_EQ (map->AddProperty (AAX_eProperty_StemFormat, AAX_eStemFormat_Stereo), AAX_ERROR_PROPERTY_UNDEFINED);
    EXPECT_EQ (hostMap.values, (std::map<int32_t, AAX_CPropertyValue> { { 52, AAX_eStemFormat_Stereo } }));
}

TEST (PropertyMap, PointersAreKeptHereWhenTheHostCannotHoldThem)
{
    // Versions 1 and 2 of the host's map cannot hold pointers; version 3 can.
    for (const bool hostHoldsPointers : { false, true })
    {
        SCOPED_TRACE (hostHoldsPointers ? "version 3" : "versions 1 and 2");
        MockRegistrationHost::Versions versions;
        versions.propertyMap = hostHoldsPointers ? std::set<int> { 1, 2, 3 } : std::set<int> { 1, 2 };
        MockRegistrationHost host (versions);
        auto map = AAX_VPropertyMap::Create (host.unknown());
        int marker = 0;

        // Pointers in the process-procedure range are accepted and read back either way, and
        // without version 3 the host's map receives none of them.
        for (int32_t property = AAX_eProperty_NativeProcessProc; property <= AAX_eProperty_TIBackgroundProc; ++property)
        {
            const void* read = nullptr;
            EXPECT_EQ (map->AddPointerProperty (AAX_EProperty (property), &marker), AAX_SUCCESS);
            EXPECT_TRUE (map->GetPointerProperty (AAX_EProperty (property), &read));
            EXPECT_EQ (read, &marker);
        }

        // Outside that range, without version 3, the pointer is refused as unimplemented; with it
        // the host holds this one too, eight pointers in all.
        EXPECT_EQ (map->AddPointerProperty (AAX_EProperty (43), &marker), hostHoldsPointers ? AAX_SUCCESS : AAX_ERROR_UNIMPLEMENTED);
        EXPECT_EQ (host.propertyMaps.at (0)->pointers.size(), hostHoldsPointers ? 8u : 0u);

        if (! hostHoldsPointers)
        {
            // With no output pointer the read fails.
            EXPECT_FALSE (map->GetPointerProperty (AAX_eProperty_NativeProcessProc, nullptr));
        }
        // Either way the wrapper exposes the host's map as its unknown.
        EXPECT_EQ (map->GetIUnknown(), static_cast<IACFUnknown*> (host.propertyMaps.at (0).get()));
    }
}

TEST (PropertyMap, WithoutTheHostsVersionsEveryOperationAnswersItsDefault)
{
    MockRegistrationHost::Versions versions;
    // An empty version set, so the wrapper finds no interface on the host's map.
    versions.propertyMap = {};
    MockRegistrationHost host (versions);
    auto map = AAX_VPropertyMap::Create (host.unknown());
    AAX_CPropertyValue value = 0;
    const AAX_SPlugInIdentifierTriad* ids = nullptr;
    uint32_t count = 0;

    // Reads answer false, writes answer the null-object code, the ID-array add answers
    // unimplemented, there is no unknown to hand out, and creating with a null host gives no map
    // at all.
    EXPECT_FALSE (map->GetProperty (AAX_eProperty_ProductID, &value));
    EXPECT_EQ (map->AddProperty (AAX_eProperty_ProductID, 1), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (map->RemoveProperty (AAX_eProperty_ProductID), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (map->AddPropertyWithIDArray (AAX_eProperty_ProductID, nullptr, 0), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_FALSE (map->GetPropertyWithIDArray (AAX_eProperty_ProductID, &ids, &count));
    EXPECT_EQ (map->GetIUnknown(), nullptr);
    EXPECT_EQ (AAX_VPropertyMap::Create (nullptr), nullptr);
}

//==============================================================================
/** A component descriptor on a host without version 3, whose maps describe the procedures. */
struct ManualHost
{
    // Leaving version 3 out of both sets makes the component descriptor register described
    // procedures itself, map by map.
    ManualHost()
    {
        versions.componentDescriptor = { 1, 2 };
        versions.propertyMap = { 1, 2 };
    }

    MockRegistrationHost::Versions versions;
};

TEST (ComponentDescriptor, WithoutVersion3EachDescribedProcedureIsRegisteredOnItsOwn)
{
    MockRegistrationHost host (ManualHost().versions);
    AAX_VComponentDescriptor descriptor (host.unknown());
    auto& hostDescriptor = *host.componentDescriptors.at (0);

    auto* properties = descriptor.NewPropertyMap();
    properties->AddProperty (AAX_eProperty_PlugInID_Native, 1);
    properties->AddProperty (AAX_eProperty_AudioBufferLength, AAX_eAudioBufferLength_64);
    properties->AddPointerProperty (AAX_eProperty_NativeProcessProc, reinterpret_cast<const void*> (&processContexts));

    // Both ids are seeded with 7 to show what the call writes: a one-entry buffer is too small and
    // is left as it was, while with two entries the first gets the host's procedure id and the
    // second is set to 0.
    AAX_CSelector ids[2] = { 7, 7 };
    EXPECT_EQ (descriptor.AddProcessProc (properties, ids, 1), AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW);
    EXPECT_EQ (ids[0], 7u);
    EXPECT_EQ (descriptor.AddProcessProc (properties, ids, 2), AAX_SUCCESS);
    EXPECT_EQ (ids[0], hostDescriptor.lastProcID);
    EXPECT_EQ (ids[1], 0u);

    // The procedure goes to the host with a copy of the map that leaves the block length out.
    ASSERT_EQ (hostDescriptor.nativeProcs.size(), 2u);
    EXPECT_EQ (hostDescriptor.nativeProcs[1].proc, reinterpret_cast<AAX_CProcessProc> (processContexts));
    const auto* copy = MockRegistrationHost::mockOf (host.propertyMaps, hostDescriptor.nativeProcs[1].properties);
    ASSERT_NE (copy, nullptr);
    // The copy is a separate host map, and only the plug-in id remains among its values; the
    // pointer property is not one of them.
    EXPECT_NE (copy, host.propertyMaps.at (0).get());
    EXPECT_EQ (copy->values, (std::map<int32_t, AAX_CPropertyValue> { { AAX_eProperty_PlugInID_Native, 1 } }));
}

TEST (ComponentDescriptor, ATIProcedureAndMissingPointersAreReportedNotPassedOn)
{
    // The installed services collect the traces checked at the end.
    MockHostServices services ({ 1, 2, 3 });
    const ScopedHostServices started (services);
    MockRegistrationHost host (ManualHost().versions);
    AAX_VComponentDescriptor descriptor (host.unknown());
    auto& hostDescriptor = *host.componentDescriptors.at (0);

    auto* native = descriptor.NewPropertyMap();
    native->AddProperty (AAX_eProperty_PlugInID_Native, 1);
    // A native map without its process pointer is refused with the null-argument code, and nothing
    // reaches the host.
    EXPECT_EQ (descriptor.AddProcessProc (native, nullptr, 0), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_TRUE (hostDescriptor.nativeProcs.empty());

    auto* ti = descriptor.NewPropertyMap();
    ti->AddProperty (AAX_eProperty_PlugInID_TI, 2);
    ti->AddPointerProperty (AAX_eProperty_TIDLLFileName, "zel.dll");
    // A TI map with only its DLL name is refused the same way; once the procedure name is added,
    // both strings are registered.
    EXPECT_EQ (descriptor.AddProcessProc (ti, nullptr, 0), AAX_ERROR_NULL_ARGUMENT);
    ti->AddPointerProperty (AAX_eProperty_TIProcessProc, "process");
    EXPECT_EQ (descriptor.AddProcessProc (ti, nullptr, 0), AAX_SUCCESS);
    ASSERT_EQ (hostDescriptor.tiProcs.size(), 1u);
    EXPECT_EQ (hostDescriptor.tiProcs[0].dll, "zel.dll");
    EXPECT_EQ (hostDescriptor.tiProcs[0].proc, "process");

    // One trace for each missing pointer, native first.
    ASSERT_EQ (services.traces.size(), 2u);
    EXPECT_EQ (services.traces[0].message,
               "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for AAX_eProperty_NativeProcessProc");
    EXPECT_EQ (services.traces[1].message,
               "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for AAX_eProperty_TIProcessProc");
}

TEST (ComponentDescriptor, DuplicateCopiesValuesAndPointers)
{
    MockRegistrationHost host (ManualHost().versions);
    AAX_VComponentDescriptor descriptor (host.unknown());
    auto* source = descriptor.NewPropertyMap();
    source->AddProperty (AAX_eProperty_ManufacturerID, manufacturerCode);
    source->AddProperty (AAX_eProperty_Meter_Orientation, 1);
    source->AddPointerProperty (AAX_eProperty_TIDLLFileName, "zel.dll");

    auto* copy = descriptor.DuplicatePropertyMap (source);
    AAX_CPropertyValue value = 0;
    const void* pointer = nullptr;

    ASSERT_NE (copy, nullptr);
    EXPECT_TRUE (copy->GetProperty (AAX_eProperty_ManufacturerID, &value) && value == manufacturerCode);
    EXPECT_TRUE (copy->GetProperty (AAX_eProperty_Meter_Orientation, &value) && value == 1);
    EXPECT_TRUE (copy->GetPointerProperty (AAX_eProperty_TIDLLFileName, &pointer));
    EXPECT_STREQ (static_cast<const char*> (pointer), "zel.dll");
    // The copy is the host's second map, and its values hold only the two numeric properties,
    // while the pointer is still read back through the copy.
    EXPECT_EQ (host.propertyMaps.at (1)->values.size(), 2u);
}

/** One operation of a description wrapper: the version it needs and what it answers without it. */
template <typename Wrapper>
struct VersionRow
{
    const char* operation;
    // The host interface version that carries the operation.
    int version;
    // The slot the mock records when the call is forwarded.
    int hostSlot;
    // What the wrapper answers when that version is not offered.
    AAX_Result absent;
    std::function<AAX_Result (Wrapper&)> call;
};

// For each offering (no versions, version 1 only, versions 1 to 3) and each row, builds a fresh
// host with that set for the wrapper's kind; the two member pointers choose which version set to
// fill and which recorded mocks to inspect.
template <typename Wrapper, typename Mock>
void checkVersionRows (const std::vector<VersionRow<Wrapper>>& rows,
                       std::set<int> MockRegistrationHost::Versions::*versionsOfKind,
                       std::vector<std::unique_ptr<Mock>> MockRegistrationHost::*madeOfKind)
{
    for (const auto& offered : { std::set<int> {}, std::set<int> { 1 }, std::set<int> { 1, 2, 3 } })
    {
        for (const auto& row : rows)
        {
            SCOPED_TRACE (std::string (row.operation) + " with " + std::to_string (offered.size()) + " versions");
            MockRegistrationHost::Versions versions;
            versions.*versionsOfKind = offered;
            MockRegistrationHost host (versions);

            {
                Wrapper wrapper (host.unknown());
                auto& mock = *(host.*madeOfKind).at (0);
                // 77 differs from every default in the rows, so seeing it proves the call was
                // forwarded.
                mock.object.noteResult = 77;
                const auto result = row.call (wrapper);

                // Forwarded only when the row's version is offered: AddControlMIDINode needs 2, so
                // with version 1 alone it answers unimplemented and the mock records nothing.
                if (offered.count (row.version) != 0)
                {
                    EXPECT_EQ (result, 77);
                    ASSERT_EQ (mock.object.calls.size(), 1u);
                    EXPECT_EQ (mock.object.calls[0].slot, row.hostSlot);
                }
                else
                {
                    EXPECT_EQ (result, row.absent);
                    EXPECT_TRUE (mock.object.calls.empty());
                }
            }

            // The wrapper's block has ended, so every reference it took must have been given back.
            EXPECT_EQ (host.outstandingReferences(), 0);
        }
    }
}

TEST (DescriptionWrappers, EveryOperationReachesItsVersionOrAnswersItsDefault)
{
    // Null arguments in these rows still reach the host when the version is offered, since only
    // forwarding is checked.
    constexpr auto nullObject = AAX_ERROR_NULL_OBJECT;
    constexpr auto unimplemented = AAX_ERROR_UNIMPLEMENTED;
    int marker = 0;
    const AAX_CTypeID meters[] = { 1 };

    // clang-format off
    checkVersionRows<AAX_VEffectDescriptor> ({
        { "AddComponent", 1, 3, nullObject, [] (AAX_VEffectDescriptor& d) { return d.AddComponent (nullptr); } },
        { "AddName", 1, 4, nullObject, [] (AAX_VEffectDescriptor& d) { return d.AddName ("ZEL"); } },
        { "AddCategory", 1, 5, nullObject, [] (AAX_VEffectDescriptor& d) { return d.AddCategory (64); } },
        { "AddCategoryBypassParameter", 1, 6, nullObject, [] (AAX_VEffectDescriptor& d) { return d.AddCategoryBypassParameter (64, "MasterBypassID"); } },
        { "AddProcPtr", 1, 7, nullObject, [&] (AAX_VEffectDescriptor& d) { return d.AddProcPtr (&marker, 0); } },
        { "SetProperties", 1, 8, nullObject, [] (AAX_VEffectDescriptor& d) { return d.SetProperties (nullptr); } },
        { "AddResourceInfo", 1, 9, nullObject, [] (AAX_VEffectDescriptor& d) { return d.AddResourceInfo (AAX_eResourceType_PageTable, "zel.xml"); } },
        { "AddMeterDescription", 1, 10, nullObject, [] (AAX_VEffectDescriptor& d) { return d.AddMeterDescription (1, "Input", nullptr); } },
        { "AddControlMIDINode", 2, 11, unimplemented, [] (AAX_VEffectDescriptor& d) { return d.AddControlMIDINode (1, AAX_eMIDINodeType_Global, "In", 0xFFFF); } },
    }, &MockRegistrationHost::Versions::effectDescriptor, &MockRegistrationHost::effectDescriptors);

    // Version-1 operations fall back to the null-object code and AddTemporaryData, a version-2
    // operation, to unimplemented; AddProcessProc needs version 3 and answers null-object without
    // it.
    checkVersionRows<AAX_VComponentDescriptor> ({
        { "Clear", 1, 3, nullObject, [] (AAX_VComponentDescriptor& d) { return d.Clear(); } },
        { "AddReservedField", 1, 4, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddReservedField (0, 1); } },
        { "AddAudioIn", 1, 5, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddAudioIn (0); } },
        { "AddAudioOut", 1, 6, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddAudioOut (1); } },
        { "AddAudioBufferLength", 1, 7, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddAudioBufferLength (2); } },
        { "AddSampleRate", 1, 8, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddSampleRate (2); } },
        { "AddClock", 1, 9, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddClock (2); } },
        { "AddSideChainIn", 1, 10, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddSideChainIn (2); } },
        { "AddDataInPort", 1, 11, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddDataInPort (3, 4); } },
        { "AddAuxOutputStem", 1, 12, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddAuxOutputStem (0, AAX_eStemFormat_Stereo, "Aux"); } },
        { "AddPrivateData", 1, 13, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddPrivateData (4, 8); } },
        { "AddDmaInstance", 1, 14, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddDmaInstance (4, 0); } },
        { "AddMeters", 1, 15, nullObject, [&] (AAX_VComponentDescriptor& d) { return d.AddMeters (6, meters, 1); } },
        { "AddMIDINode", 1, 16, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddMIDINode (4, AAX_eMIDINodeType_LocalInput, "In", 0xFFFF); } },
        { "AddProcessProc_Native", 1, 17, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddProcessProc_Native (processContexts, nullptr, nullptr, nullptr, nullptr); } },
        { "AddProcessProc_TI", 1, 18, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddProcessProc_TI ("zel.dll", "process", nullptr, nullptr, nullptr, nullptr); } },
        { "AddTemporaryData", 2, 19, unimplemented, [] (AAX_VComponentDescriptor& d) { return d.AddTemporaryData (5, 8); } },
        { "AddProcessProc", 3, 20, nullObject, [] (AAX_VComponentDescriptor& d) { return d.AddProcessProc (nullptr, nullptr, 0); } },
    }, &MockRegistrationHost::Versions::componentDescriptor, &MockRegistrationHost::componentDescriptors);
    // clang-format on
}

TEST (DescriptionWrappers, NullProceduresNeverReachTheHost)
{
    MockRegistrationHost host;
    AAX_VCollection collection (host.unknown());
    auto* effect = collection.NewDescriptor();
    auto* component = effect->NewComponentDescriptor();

    // Unlike the null arguments forwarded in the version rows, null procedures are refused with
    // the null-argument code and nothing is recorded; adding an effect with no descriptor gives
    // the null-object code.
    EXPECT_EQ (effect->AddProcPtr (nullptr, kAAX_ProcPtrID_Create_EffectParameters), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (component->AddProcessProc_Native (AAX_CProcessProc (nullptr)), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (component->AddProcessProc_TI (nullptr, "process", nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_TRUE (host.effectDescriptors.at (0)->procPtrs.empty());
    EXPECT_TRUE (host.componentDescriptors.at (0)->object.calls.empty());
    EXPECT_EQ (collection.AddEffect ("com.Morvane.ZEL", nullptr), AAX_ERROR_NULL_OBJECT);
}

TEST (DescriptionWrappers, HostVersionNeedsAFourByteAttribute)
{
    struct Case
    {
        const char* name;
        bool definitionOffered;
        uint32_t size;
        AAX_Result expected;
    };

    // The host version is read only through the description services and only from a four-byte
    // attribute; a two-byte one is invalid, and the version stays 0.
    const Case cases[] = { { "four bytes", true, 4, AAX_SUCCESS },
                           { "two bytes", true, 2, AAX_ERROR_INVALID_ARGUMENT },
                           { "no definition", false, 4, AAX_ERROR_NULL_OBJECT } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        MockRegistrationHost::Versions versions;
        versions.descriptionServices = c.definitionOffered;
        MockRegistrationHost host (versions);
        // The size the mock reports for its host-version attribute.
        host.services.hostVersionSize = c.size;

        {
            AAX_VCollection collection (host.unknown());
            uint32_t version = 0;
            EXPECT_EQ (collection.GetHostVersion (&version), c.expected);
            EXPECT_EQ (version, c.expected == AAX_SUCCESS ? host.services.hostVersion : 0u);
            // A null output is refused in every case.
            EXPECT_EQ (collection.GetHostVersion (nullptr), AAX_ERROR_NULL_ARGUMENT);
            EXPECT_EQ (collection.DescriptionHost() != nullptr, c.definitionOffered);
        }

        EXPECT_EQ (host.outstandingReferences(), 0);
    }
}

TEST (DescriptionWrappers, TheStemFormatFeatureTellsItsLevelAndLendsItsProperties)
{
    MockRegistrationHost host;
    // The mock's stem-format feature marks 7.0.2 as supported in its property map.
    host.services.stemFormat.properties.values[AAX_eStemFormat_7_0_2] = AAX_eSupportLevel_Supported;

    {
        AAX_VCollection collection (host.unknown());
        std::unique_ptr<const AAX_IFeatureInfo> feature (
            collection.DescriptionHost()->AcquireFeatureProperties (AAXATTR_ClientFeature_StemFormat));
        ASSERT_NE (feature, nullptr);
        EXPECT_EQ (feature->ID(), AAXATTR_ClientFeature_StemFormat);

        AAX_ESupportLevel level = AAX_eSupportLevel_Uninitialized;
        EXPECT_EQ (feature->SupportLevel (level), AAX_SUCCESS);
        // The feature as a whole reports ByProperty, so each format's level is read from the map
        // acquired next.
        EXPECT_EQ (level, AAX_eSupportLevel_ByProperty);

        std::unique_ptr<const AAX_IPropertyMap> properties (feature->AcquireProperties());
        AAX_CPropertyValue value = 0;
        ASSERT_NE (properties, nullptr);
        EXPECT_TRUE (properties->GetProperty (AAX_EProperty (AAX_eStemFormat_7_0_2), &value));
        EXPECT_EQ (value, AAX_eSupportLevel_Supported);

        const auto otherFeature = makeAcfUID ("{11111111-2222-3333-4444-555555555555}");
        // An ID the mock does not know gives no feature.
        EXPECT_EQ (collection.DescriptionHost()->AcquireFeatureProperties (otherFeature), nullptr);
    }

    // The feature and its map were released by their unique_ptrs when the block ended.
    EXPECT_EQ (host.outstandingReferences(), 0);
}
} // namespace
