#pragma once

#include "AAX_CChunkDataParser.h"
#include "AAX_CMutex.h"
#include "AAX_CPacketDispatcher.h"
#include "AAX_CParameter.h"
#include "AAX_CParameterManager.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_ITransport.h"
#include "CACFUnknown.h"

#include <atomic>
#include <memory>
#include <set>
#include <string>

class AAX_IPageTable;
class AAX_VAutomationDelegate;
class AAX_VController;
class AAX_VTransport;

/** The identifier of the master bypass parameter. */
inline constexpr const char* cDefaultMasterBypassID = "MasterBypassID";

/** The chunk that holds the value of every parameter but the master bypass. */
inline constexpr AAX_CTypeID cControlsChunkID = AAX_MakeTypeID ('e', 'l', 'c', 'k');
inline constexpr const char* cControlsChunkName = "Complete Controls State";

/** The data model of one effect instance: the base of the plug-in's own effect class.

    It keeps the parameters, posts the packets that parameters feed, offers the controls chunk
    and answers every host call that the derived class leaves alone. Values the host delivers are
    checked where they enter: one that is not finite is refused with AAX_ERROR_INVALID_ARGUMENT
    and a normalised value is limited to 0..1. No exception leaves a host call, and null output
    pointers give an error result.
*/
class AAX_CEffectParameters : public AAX_IEffectParameters, public CACFUnknown
{
public:
    AAX_CEffectParameters();
    ~AAX_CEffectParameters() override;

    ACF_DECLARE_STANDARD_UNKNOWN()

    ACFRESULT InternalQueryInterface (const acfIID& iid, void** ppOut) override;

    //==============================================================================
    /** Makes the controller, automation and transport wrappers, calls EffectInit and leaves the
        master bypass out of the controls chunk.
    */
    AAX_Result Initialize (IACFUnknown* controller) override;
    AAX_Result Uninitialize() override;
    /** A preview start or stop sets the parameter "PreviewID", when there is one. */
    AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) override;

    AAX_Result GetNumberOfParameters (int32_t* numParameters) const override;
    AAX_Result GetMasterBypassParameter (AAX_IString* parameterID) const override;
    AAX_Result GetParameterIsAutomatable (AAX_CParamID parameterID, AAX_CBoolean* automatable) const override;
    AAX_Result GetParameterNumberOfSteps (AAX_CParamID parameterID, int32_t* numSteps) const override;
    AAX_Result GetParameterName (AAX_CParamID parameterID, AAX_IString* name) const override;
    /** The longest of the newline-separated variants of the shortened name that fits. */
    AAX_Result GetParameterNameOfLength (AAX_CParamID parameterID, AAX_IString* name, int32_t length) const override;
    AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID parameterID, double* value) const override;
    AAX_Result SetParameterDefaultNormalizedValue (AAX_CParamID parameterID, double value) override;
    AAX_Result GetParameterType (AAX_CParamID parameterID, AAX_EParameterType* type) const override;
    AAX_Result GetParameterOrientation (AAX_CParamID parameterID, AAX_EParameterOrientation* orientation) const override;
    AAX_Result GetParameter (AAX_CParamID parameterID, AAX_IParameter** parameter) override;
    AAX_Result GetParameterIndex (AAX_CParamID parameterID, int32_t* index) const override;
    AAX_Result GetParameterIDFromIndex (int32_t index, AAX_IString* parameterID) const override;
    AAX_Result GetParameterValueInfo (AAX_CParamID parameterID, int32_t selector, int32_t* value) const override;
    AAX_Result GetParameterValueFromString (AAX_CParamID parameterID, double* value, const AAX_IString& text) const override;
    AAX_Result GetParameterStringFromValue (AAX_CParamID parameterID, double value, AAX_IString* text, int32_t maxLength) const override;
    AAX_Result GetParameterValueString (AAX_CParamID parameterID, AAX_IString* text, int32_t maxLength) const override;
    AAX_Result GetParameterNormalizedValue (AAX_CParamID parameterID, double* value) const override;
    AAX_Result SetParameterNormalizedValue (AAX_CParamID parameterID, double value) override;
    AAX_Result SetParameterNormalizedRelative (AAX_CParamID parameterID, double delta) override;
    AAX_Result TouchParameter (AAX_CParamID parameterID) override;
    AAX_Result ReleaseParameter (AAX_CParamID parameterID) override;
    AAX_Result UpdateParameterTouch (AAX_CParamID parameterID, AAX_CBoolean touched) override;
    /** Stores a value from the host, marks its packets dirty and counts the change. */
    AAX_Result UpdateParameterNormalizedValue (AAX_CParamID parameterID, double value, AAX_EUpdateSource source) override;
    AAX_Result UpdateParameterNormalizedRelative (AAX_CParamID parameterID, double delta) override;
    /** Posts the packets that changed since the last call. */
    AAX_Result GenerateCoefficients() override;
    AAX_Result ResetFieldData (AAX_CFieldIndex fieldIndex, void* data, uint32_t dataSize) const override;

    /** One chunk of its own: the controls chunk. */
    AAX_Result GetNumberOfChunks (int32_t* numChunks) const override;
    AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const override;
    AAX_Result GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) const override;
    /** Needs the size that the last GetChunkSize reported, and the host's data area of that size. */
    AAX_Result GetChunk (AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const override;
    /** Applies every value the chunk holds whole; a short or damaged chunk changes nothing it
        cannot read.
    */
    AAX_Result SetChunk (AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk) override;
    /** A chunk other than the controls chunk counts as equal. */
    AAX_Result CompareActiveChunk (const AAX_SPlugInChunk* chunk, AAX_CBoolean* isEqual) const override;
    AAX_Result GetNumberOfChanges (int32_t* numChanges) const override;

    AAX_Result TimerWakeup() override;
    AAX_Result GetCurveData (AAX_CTypeID curveType, const float* values, uint32_t numValues, float* outValues) const override;
    AAX_Result GetCustomData (AAX_CTypeID dataBlockID, uint32_t size, void* data, uint32_t* bytesWritten) const override;
    AAX_Result SetCustomData (AAX_CTypeID dataBlockID, uint32_t size, const void* data) override;
    AAX_Result DoMIDITransfers() override;
    AAX_Result RenderAudio_Hybrid (AAX_SHybridRenderInfo* renderInfo) override;
    AAX_Result UpdateMIDINodes (AAX_CFieldIndex fieldIndex, AAX_CMidiPacket& packet) override;
    AAX_Result UpdateControlMIDINodes (AAX_CTypeID nodeID, AAX_CMidiPacket& packet) override;
    AAX_Result GetCurveDataMeterIds (AAX_CTypeID curveType, uint32_t* xMeterID, uint32_t* yMeterID) const override;
    AAX_Result GetCurveDataDisplayRange (AAX_CTypeID curveType, float* xMin, float* xMax, float* yMin, float* yMax) const override;
    /** Hands the host's page table to the page-table hook. */
    AAX_Result UpdatePageTable (uint32_t tableType, int32_t tablePageSize, IACFUnknown* hostUnknown, IACFUnknown* pageTable) override;

    //==============================================================================
    /** The host controller and transport of this instance; null before Initialize. */
    AAX_IController* Controller();
    const AAX_IController* Controller() const;
    AAX_ITransport* Transport();
    const AAX_ITransport* Transport() const;

protected:
    /** Called by Initialize once the host wrappers exist: the place to add the parameters. */
    virtual AAX_Result EffectInit();
    /** Fills a page table; the base fills none. */
    virtual AAX_Result UpdatePageTable (uint32_t tableType, int32_t tablePageSize, AAX_IPageTable& pageTable);

    /** Leaves a parameter out of the controls chunk. */
    void FilterParameterIDOnSave (AAX_CParamID parameterID);
    /** Fills the chunk parser with every parameter that the controls chunk holds. */
    void BuildChunkData() const;

    /** Parameter changes that were not the host's own, counted for the host. */
    std::atomic<int32_t> mNumPlugInChanges { 0 };
    /** The size that the last GetChunkSize reported for the controls chunk. */
    mutable int32_t mChunkSize = 0;
    mutable AAX_CChunkDataParser mChunkParser;
    int32_t mNumChunkedParameters = 0;
    AAX_CPacketDispatcher mPacketDispatcher;
    AAX_CParameterManager mParameterManager;
    std::set<std::string, std::less<>> mFilteredParameterIDs;

private:
    /** The parameter count; a failure is traced as the caller's and returned. */
    AAX_Result CountParameters (const char* caller, int32_t& count) const;

    std::unique_ptr<AAX_VController> mController;
    std::unique_ptr<AAX_VTransport> mTransport;
    std::unique_ptr<AAX_VAutomationDelegate> mAutomationDelegate;
    /** Keeps the chunk parser to one thread at a time. */
    mutable AAX_CMutex mChunkParserMutex;
};
