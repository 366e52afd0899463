/*
 * Tests the effect GUI component through its host-facing interface, and two smaller components: a
 * host processor and an effect direct-data object. ViewOfInstance ties a view to an initialised
 * test effect through the mock controller. The view finds its instance in Initialize, and attaches
 * to and detaches from view containers through SetViewContainer. Uninitialize releases what it
 * holds. The tests check call results, callback counts and reference counts on the mocks.
 */
#include "TestEffect.h"

#include <AAX_CEffectDirectData.h>
#include <AAX_CHostProcessor.h>
#include <AAX_IPrivateDataAccess.h>

#include <gtest/gtest.h>

using namespace aaxmock;
using namespace aaxtest;

namespace
{
/** A view and the instance it belongs to, reached through the host's controller. */
struct ViewOfInstance
{
    // The controller hands out the instance's host-side object, which is how the view's Initialize
    // finds the effect.
    ViewOfInstance() { controller.effectParameters = instance.host.get(); }

    InitialisedEffect instance;
    // Declared after instance, so that it refers to the controller of an already constructed
    // instance.
    MockController& controller = instance.controller;
    ACFPtr<AAX_IACFEffectGUI_V2> view = TestGUI::create();
    // Gives the test the concrete view behind the interface pointer, so its counters can be read.
    TestGUI& gui = TestGUI::of (view.get());
};

TEST (EffectGUI, InitialiseFindsTheInstanceAndBuildsTheContents)
{
    ViewOfInstance v;

    EXPECT_EQ (v.view->Initialize (v.controller.unknown()), AAX_SUCCESS);
    EXPECT_EQ (v.gui.contentsCreated, 1);
    // The view reaches the effect through the controller, not through any direct link.
    EXPECT_EQ (v.gui.GetEffectParameters(), static_cast<AAX_IEffectParameters*> (&v.instance.effect()));

    EXPECT_EQ (v.view->Uninitialize(), AAX_SUCCESS);
    EXPECT_EQ (v.gui.GetEffectParameters(), nullptr);
    // A second Uninitialize is harmless and still reports success.
    EXPECT_EQ (v.view->Uninitialize(), AAX_SUCCESS);
}

TEST (EffectGUI, InitialiseWithoutAControllerFails)
{
    ViewOfInstance v;

    EXPECT_EQ (v.view->Initialize (nullptr), AAX_ERROR_NOT_INITIALIZED);
    // A failed Initialize creates no contents.
    EXPECT_EQ (v.gui.contentsCreated, 0);
}

TEST (EffectGUI, AttachingAContainerReportsEveryParameterOnce)
{
    ViewOfInstance v;
    MockViewContainer first ({ 1, 2, 3 }), second ({ 1 });
    ASSERT_EQ (v.view->Initialize (v.controller.unknown()), AAX_SUCCESS);

    EXPECT_EQ (v.view->SetViewContainer (&first), AAX_SUCCESS);
    EXPECT_EQ (v.gui.attachedTo, &first.nativeView);
    // The container type is whatever the mock container reports.
    EXPECT_EQ (v.gui.GetViewContainerType(), hostResult (3));

    // Cleared so that only the updates caused by the second attach are counted.
    v.gui.updatedParameters.clear();
    EXPECT_EQ (v.view->SetViewContainer (&second), AAX_SUCCESS);
    // Each attach creates a container, including the replacement for the first.
    EXPECT_EQ (v.gui.containersCreated, 2);
    EXPECT_EQ (v.gui.attachedTo, &second.nativeView);
    // Every parameter is updated once, in the effect's parameter order.
    EXPECT_EQ (v.gui.updatedParameters, (std::vector<std::string> { "Gain", "Drive", cDefaultMasterBypassID }));

    EXPECT_EQ (v.view->SetViewContainer (nullptr), AAX_SUCCESS);
    EXPECT_EQ (v.gui.containersDeleted, 1);
    EXPECT_EQ (v.gui.GetViewContainerPtr(), nullptr);
    // Detaching clears both the container pointer and its type.
    EXPECT_EQ (v.gui.GetViewContainerType(), 0);

    // Detaching when nothing is attached still asks the view to detach.
    EXPECT_EQ (v.view->SetViewContainer (nullptr), AAX_SUCCESS);
    EXPECT_EQ (v.gui.containersDeleted, 2);
}

TEST (EffectGUI, UninitialiseDetachesAndGivesEveryReferenceBack)
{
    ViewOfInstance v;
    MockViewContainer container ({ 1 });
    const auto instanceReferences = v.controller.object.references;
    ASSERT_EQ (v.view->Initialize (v.controller.unknown()), AAX_SUCCESS);
    ASSERT_EQ (v.view->SetViewContainer (&container), AAX_SUCCESS);

    const auto deletedBefore = v.gui.containersDeleted;
    EXPECT_EQ (v.view->Uninitialize(), AAX_SUCCESS);
    // Uninitialize detaches the container before releasing anything else.
    EXPECT_EQ (v.gui.containersDeleted, deletedBefore + 1);
    EXPECT_EQ (v.gui.GetViewContainer(), nullptr);
    // The controller's reference count returns to what it was before Initialize, so the view holds
    // nothing more on it.
    EXPECT_EQ (v.controller.object.references, instanceReferences);

    AAX_CString label;
    // With the effect released, the view has no instance to ask for a label, so the call fails.
    EXPECT_EQ (v.view->GetCustomLabel (AAX_ePlugInStrings_Analysis, &label), AAX_ERROR_NULL_OBJECT);
}

TEST (EffectGUI, ViewsAndInstancesAreCountedUntilTheHostLetsGo)
{
    const auto before = CACFUnknown::GetActiveObjectCount();

    {
        ViewOfInstance v;
        // The instance and the view each count as one live object.
        EXPECT_EQ (CACFUnknown::GetActiveObjectCount(), before + 2);
        ASSERT_EQ (v.view->Initialize (v.controller.unknown()), AAX_SUCCESS);

        // The view's hold keeps the instance after the host lets go of it.
        v.instance.host->Uninitialize();
        v.instance.host.reset();
        // The view's hold keeps the count at two, even though the host has released the instance.
        EXPECT_EQ (CACFUnknown::GetActiveObjectCount(), before + 2);
        v.view->Uninitialize();
        // Uninitializing the view releases the instance, leaving only the view alive.
        EXPECT_EQ (CACFUnknown::GetActiveObjectCount(), before + 1);
    }

    EXPECT_EQ (CACFUnknown::GetActiveObjectCount(), before);
}

//==============================================================================
class TestHostProcessor : public AAX_CHostProcessor
{
public:
    AAX_Result TranslateOutputBounds (int64_t start, int64_t end, int64_t& outStart, int64_t& outEnd) override
    {
        // Doubles both bounds, so the tests can tell translated bounds apart from the input.
        outStart = start * 2;
        outEnd = end * 2;
        return AAX_SUCCESS;
    }

    // Exposes the protected GetAudio, so the test can check that it reaches the delegate.
    AAX_Result audio (float* const buffers[], int32_t count, int64_t location, int32_t* samples)
    {
        return GetAudio (buffers, count, location, samples);
    }

    using AAX_CHostProcessor::mDestinationEnd;
    using AAX_CHostProcessor::mDestinationStart;
    using AAX_CHostProcessor::mSourceEnd;
    using AAX_CHostProcessor::mSourceStart;
};

TEST (OtherComponents, HostProcessorKeepsItsBoundsAndReachesTheHostsAudio)
{
    MockHostProcessorDelegate delegate ({ 1 });
    auto* processor = new TestHostProcessor();
    auto host = ACFPtr<AAX_IACFHostProcessor_V2>::query (processor->GetOuterIUnknown(), IID_IAAXHostProcessorV2);
    int64_t start = 0, end = 0;

    // Initialize rejects a null delegate.
    EXPECT_EQ (host->Initialize (nullptr), AAX_ERROR_NOT_INITIALIZED);
    EXPECT_EQ (host->Initialize (&delegate), AAX_SUCCESS);
    // A null output pointer is refused before anything is stored.
    EXPECT_EQ (host->InitOutputBounds (10, 20, &start, nullptr), AAX_ERROR_PLUGIN_NULL_PARAMETER);
    EXPECT_EQ (host->InitOutputBounds (10, 20, &start, &end), AAX_SUCCESS);
    EXPECT_EQ (start, 20);
    EXPECT_EQ (end, 40);
    // 90 matches the source bounds 10 and 20 plus the translated destination bounds 20 and 40.
    EXPECT_EQ (processor->mSourceStart + processor->mSourceEnd + processor->mDestinationStart + processor->mDestinationEnd, 90);
    EXPECT_EQ (processor->audio (nullptr, 0, 0, nullptr), hostResult (3));
    // RenderAudio is not overridden, so the base class answers unimplemented.
    EXPECT_EQ (host->RenderAudio (nullptr, 0, nullptr, 0, nullptr), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (host->PreRender (1, 1, 64), AAX_SUCCESS);

    EXPECT_EQ (host->Uninitialize(), AAX_SUCCESS);
    // Uninitialize gives back the reference taken on the delegate.
    EXPECT_EQ (delegate.object.references, 0);
}

class TestDirectData : public AAX_CEffectDirectData
{
public:
    // The ports passed in are the ones the host lends to TimerWakeup, so this call's result
    // reaches the test.
    AAX_Result TimerWakeup_PrivateDataAccess (AAX_IPrivateDataAccess* ports) override { return ports->WritePortDirect (3, 0, 0, nullptr); }
};

TEST (OtherComponents, DirectDataLendsThePortsToItsTimerHook)
{
    MockController controller ({ 1 });
    MockPrivateDataAccess ports ({ 1 });
    auto host = ACFPtr<AAX_IACFEffectDirectData_V2>::query ((new TestDirectData())->GetOuterIUnknown(), IID_IAAXEffectDirectDataV2);

    EXPECT_EQ (host->Initialize (nullptr), AAX_ERROR_NOT_INITIALIZED);
    EXPECT_EQ (host->Initialize (controller.unknown()), AAX_SUCCESS);
    // TimerWakeup forwards the ports to the hook and returns its result.
    EXPECT_EQ (host->TimerWakeup (&ports), hostResult (4));
    // No reference on the ports is kept once the timer call returns.
    EXPECT_EQ (ports.object.references, 0);
    EXPECT_EQ (host->Uninitialize(), AAX_SUCCESS);
    // Uninitialize gives back the controller reference taken in Initialize.
    EXPECT_EQ (controller.object.references, 0);
}
} // namespace
