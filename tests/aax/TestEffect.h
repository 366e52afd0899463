/*
 * Builds effect and view objects on the AAX SDK base classes for unit tests, along with helpers
 * that drive them the way a host does. TestEffect keeps its ParameterDefinitions until EffectInit,
 * which registers one float parameter per definition and ties the master bypass to bypassField
 * through the packet dispatcher. create and of move between the host's counted interface and the
 * concrete object, so tests can reach the protected base members published below.
 * InitialisedEffect pairs an instance with a mock controller. ChunkRecord and controlsChunkOf
 * fetch a controls chunk size-first, and TestGUI records the view calls its base makes.
 */
#pragma once

#include "MockHost.h"

#include <AAX_CEffectGUI.h>
#include <AAX_CEffectParameters.h>
#include <AAX_CLinearTaperDelegate.h>
#include <AAX_CNumberDisplayDelegate.h>
#include <ACFPtr.h>

#include <string>
#include <vector>

/* A plug-in's effect and view classes as the framework's wrapper builds them: float parameters
   from 0 to 1 with a number display, and the master bypass feeding the bypass field's packet.
*/
namespace aaxtest
{
struct ParameterDefinition
{
    std::string id;
    // Reaches AAX_CString unchanged, so a name may hold several newline-separated lines, as the
    // Drive entry does.
    std::string name;
    float defaultValue;
    uint32_t steps = 128;
    AAX_EParameterType type = AAX_eParameterType_Continuous;
};

/** The bypass field of the wrapper's algorithm context. */
constexpr AAX_CFieldIndex bypassField = 3;

// The master bypass entry is discrete with 2 steps, and its id cDefaultMasterBypassID is what
// makes EffectInit register the bypass packet.
inline std::vector<ParameterDefinition> defaultParameters()
{
    return { { "Gain", "Gain", 0.5f },
             { "Drive", "Drive\nDrv\nD", 0.25f },
             { cDefaultMasterBypassID, "Master Bypass", 0.0f, 2, AAX_eParameterType_Discrete } };
}

class TestEffect : public AAX_CEffectParameters
{
public:
    // Only stores the definitions; parameters are built in EffectInit, so a test can change
    // definitions or effectInitResult after create and before the host initialises the instance.
    explicit TestEffect (std::vector<ParameterDefinition> parametersToAdd = defaultParameters()) : definitions (std::move (parametersToAdd))
    {
    }
    // destroyed is static and only grows, so tests compare it before and after to see that the
    // last reference released the object.
    ~TestEffect() override { ++destroyed; }

    // Returns effectInitResult after every parameter is added, so a test can make initialisation
    // report failure with the parameters already registered.
    AAX_Result EffectInit() override
    {
        for (const auto& definition : definitions)
        {
            // Linear taper with no rounding, a three-decimal number display, and the final true
            // marks the parameter automatable.
            auto* parameter = new AAX_CParameter<float> (definition.id.c_str(),
                                                         AAX_CString (definition.name.c_str()),
                                                         definition.defaultValue,
                                                         AAX_CLinearTaperDelegate<float, 0>(),
                                                         AAX_CNumberDisplayDelegate<float, 3>(),
                                                         true);
            parameter->SetNumberOfSteps (definition.steps);
            parameter->SetType (definition.type);
            mParameterManager.AddParameter (parameter);

            // Only the master bypass gets a packet; no other parameter is posted to the algorithm
            // context.
            if (definition.id == cDefaultMasterBypassID)
                mPacketDispatcher.RegisterPacket (definition.id.c_str(), bypassField);
        }

        return effectInitResult;
    }

    /** The host's hold on a new instance: one reference, given back when it goes. */
    static ACFPtr<AAX_IACFEffectParameters_V4> create (std::vector<ParameterDefinition> parametersToAdd = defaultParameters())
    {
        auto* effect = new TestEffect (std::move (parametersToAdd));
        return ACFPtr<AAX_IACFEffectParameters_V4>::query (effect->GetOuterIUnknown(), IID_IAAXEffectParametersV4);
    }

    static TestEffect& of (AAX_IACFEffectParameters* host)
    {
        // Two unchecked downcasts, from the ACF interface to AAX_IEffectParameters and on to
        // TestEffect, valid only for an interface obtained from create.
        return static_cast<TestEffect&> (*static_cast<AAX_IEffectParameters*> (host));
    }

    using AAX_CEffectParameters::BuildChunkData;
    using AAX_CEffectParameters::FilterParameterIDOnSave;
    using AAX_CEffectParameters::mChunkParser;
    using AAX_CEffectParameters::mFilteredParameterIDs;
    using AAX_CEffectParameters::mNumChunkedParameters;
    using AAX_CEffectParameters::mNumPlugInChanges;
    using AAX_CEffectParameters::mPacketDispatcher;
    using AAX_CEffectParameters::mParameterManager;

    std::vector<ParameterDefinition> definitions;
    // Set before the host calls Initialize to choose what EffectInit reports.
    AAX_Result effectInitResult = AAX_SUCCESS;
    static inline int destroyed = 0;
};

/** An instance initialised with a mock controller that offers automation. */
struct InitialisedEffect
{
    // controller is declared before host, so it exists when Initialize receives it and is
    // destroyed only after the destructor has uninitialised the instance.
    explicit InitialisedEffect (std::vector<ParameterDefinition> definitions = defaultParameters()) :
        host (TestEffect::create (std::move (definitions)))
    {
        initResult = host->Initialize (controller.unknown());
    }

    ~InitialisedEffect()
    {
        // Skipped when host holds no interface.
        if (host)
            host->Uninitialize();
    }

    TestEffect& effect() { return TestEffect::of (host.get()); }

    float value (const char* id)
    {
        // -1 lies outside every parameter's 0 to 1 range, so a read that leaves v untouched is
        // visible in the result.
        float v = -1;
        effect().mParameterManager.GetParameterByID (id)->GetValueAsFloat (&v);
        return v;
    }

    aaxmock::MockController controller { { 1, 2, aaxmock::MockController::factory, aaxmock::MockController::automation } };
    ACFPtr<AAX_IACFEffectParameters_V4> host;
    // Overwritten by the constructor with what Initialize returned.
    AAX_Result initResult = AAX_ERROR_NOT_INITIALIZED;
};

/** A chunk record with exactly the header and the data bytes, so a read past them is caught. */
class ChunkRecord
{
public:
    // Zero-filled storage of the header up to fData plus at least 4 data bytes, while fSize
    // records the real count; 2 data bytes give offsetof(fData) + 4 bytes and fSize 2.
    explicit ChunkRecord (const std::vector<uint8_t>& data, AAX_CTypeID chunkID = cControlsChunkID) :
        storage (offsetof (AAX_SPlugInChunk, fData) + std::max<size_t> (data.size(), 4), 0)
    {
        get()->fSize = static_cast<int32_t> (data.size());
        get()->fChunkID = chunkID;
        std::copy (data.begin(), data.end(), storage.begin() + offsetof (AAX_SPlugInChunk, fData));
    }

    /** An empty record with room for size data bytes. */
    static ChunkRecord withRoomFor (uint32_t size) { return ChunkRecord (std::vector<uint8_t> (size, 0xEE)); }

    // Points into storage, which is never resized after construction, so the pointer stays valid
    // for the record's life.
    AAX_SPlugInChunk* get() { return reinterpret_cast<AAX_SPlugInChunk*> (storage.data()); }

    std::vector<uint8_t> data() const
    {
        const auto* chunk = reinterpret_cast<const AAX_SPlugInChunk*> (storage.data());
        const auto* begin = storage.data() + offsetof (AAX_SPlugInChunk, fData);
        // Reads fSize back, so after GetChunk the result has as many bytes as the chunk reports
        // writing.
        return { begin, begin + chunk->fSize };
    }

private:
    std::vector<uint8_t> storage;
};

/** The controls chunk of an instance, asked for as a host does: size, then the chunk. */
inline std::vector<uint8_t> controlsChunkOf (AAX_IACFEffectParameters& host)
{
    uint32_t size = 0;

    // Every failure returns an empty vector, so a failed call and an empty chunk look alike.
    if (host.GetChunkSize (cControlsChunkID, &size) != AAX_SUCCESS)
        return {};

    // withRoomFor fills the data with a non-zero byte, so bytes GetChunk leaves unwritten are not
    // mistaken for zeros.
    auto record = ChunkRecord::withRoomFor (size);

    if (host.GetChunk (cControlsChunkID, record.get()) != AAX_SUCCESS)
        return {};

    return record.data();
}

//==============================================================================
/** A view that counts what the base asks of it. */
class TestGUI : public AAX_CEffectGUI
{
public:
    // Counts one more deletion when the view is destroyed, so tests read containersDeleted while
    // the view still exists.
    ~TestGUI() override { DeleteViewContainer(); }

    void CreateViewContents() override { ++contentsCreated; }

    void CreateViewContainer() override
    {
        ++containersCreated;
        // Records the container pointer the base holds at this moment, so tests can check what the
        // view was attached to.
        attachedTo = GetViewContainerPtr();
    }

    void DeleteViewContainer() override
    {
        ++containersDeleted;
        attachedTo = nullptr;
    }

    AAX_Result ParameterUpdated (AAX_CParamID id) override
    {
        // Ids are kept in call order and duplicates are kept; the new value is not read.
        updatedParameters.push_back (id);
        return AAX_SUCCESS;
    }

    static ACFPtr<AAX_IACFEffectGUI_V2> create()
    {
        auto* gui = new TestGUI();
        return ACFPtr<AAX_IACFEffectGUI_V2>::query (gui->GetOuterIUnknown(), IID_IAAXEffectGUIV2);
    }

    static TestGUI& of (AAX_IACFEffectGUI* host) { return static_cast<TestGUI&> (*static_cast<AAX_IEffectGUI*> (host)); }

    int contentsCreated = 0, containersCreated = 0, containersDeleted = 0;
    void* attachedTo = nullptr;
    std::vector<std::string> updatedParameters;
};
} // namespace aaxtest
