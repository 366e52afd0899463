/*
 * Implements the host-facing parameter interface of an effect. Each host call names a parameter by
 * ID, looks it up in mParameterManager, and answers through small helpers that check outputs,
 * finiteness and text conversion. Value updates from the host are clamped, counted in
 * mNumPlugInChanges and marked dirty in mPacketDispatcher, which GenerateCoefficients later
 * dispatches. Saved state is a single controls chunk: BuildChunkData writes each unfiltered
 * parameter's probed value into mChunkParser, while SetChunk and CompareActiveChunk load a chunk
 * and read it back, all under mChunkParserMutex. Initialize creates the controller, transport and
 * automation wrappers, and Uninitialize and the destructor tear them down.
 */
#include "AAX_CEffectParameters.h"

#include "AAX_Assert.h"
#include "AAX_CHostServices.h"
#include "AAX_CString.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_IParameter.h"
#include "AAX_UIDs.h"
#include "AAX_VAutomationDelegate.h"
#include "AAX_VController.h"
#include "AAX_VPageTable.h"
#include "AAX_VTransport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace
{
// Returned whenever a host-given ID or index matches no parameter.
constexpr AAX_Result unknownParameter = AAX_ERROR_INVALID_PARAMETER_ID;

/** The typed value a parameter answers, probed as float, int32, bool, double, then text. */
struct ProbedValue
{
    // Records which of the fields below holds the answer; only that field is meaningful.
    enum class Kind
    {
        none,
        floatValue,
        int32Value,
        boolValue,
        doubleValue,
        stringValue
    };

    // The first getter that succeeds wins, so a parameter answering both float and int32 is stored
    // and compared as float. If none succeeds, kind stays none and the chunk code skips the
    // parameter.
    explicit ProbedValue (const AAX_IParameter& parameter)
    {
        if (parameter.GetValueAsFloat (&floatValue))
            kind = Kind::floatValue;
        else if (parameter.GetValueAsInt32 (&int32Value))
            kind = Kind::int32Value;
        else if (parameter.GetValueAsBool (&boolValue))
            kind = Kind::boolValue;
        else if (parameter.GetValueAsDouble (&doubleValue))
            kind = Kind::doubleValue;
        else if (parameter.GetValueAsString (&stringValue))
            kind = Kind::stringValue;
    }

    Kind kind = Kind::none;
    float floatValue = 0;
    int32_t int32Value = 0;
    bool boolValue = false;
    double doubleValue = 0;
    AAX_CString stringValue;
};

/** A stored double as a float, when it is finite and within the float range. */
std::optional<float> narrowToFloat (double value)
{
    // Written as a negated <= so that NaN, whose comparisons are all false, is rejected along with
    // infinities and values such as 1e39 that exceed the float maximum of about 3.4e38.
    if (! (std::abs (value) <= static_cast<double> (std::numeric_limits<float>::max())))
        return std::nullopt;

    return static_cast<float> (value);
}

/** Runs an operation on the parameter the host names; an unknown one gives
    AAX_ERROR_INVALID_PARAMETER_ID.
*/
template <typename Manager, typename Operation>
AAX_Result onParameter (Manager& manager, AAX_CParamID parameterID, Operation&& operation)
{
    // The lookup comes before the operation, so an unknown ID reports the unknown-parameter error
    // even when the output pointer is also null.
    auto* parameter = manager.GetParameterByID (parameterID);
    return parameter != nullptr ? operation (*parameter) : unknownParameter;
}

/** Writes a result to the host's output, which must be there. */
template <typename T>
AAX_Result writeOut (T* output, T value)
{
    // A null output yields AAX_ERROR_NULL_ARGUMENT and nothing is written.
    if (output == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *output = value;
    return AAX_SUCCESS;
}

/** Writes a parameter's text to the host's output; no output, or no text, is a failed conversion. */
template <typename MakeText>
AAX_Result textOut (AAX_IString* output, MakeText&& makeText)
{
    // A missing output is reported as a failed conversion rather than a null argument, the same
    // result GetParameterNameOfLength gives.
    if (output == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    return AAX::CatchAll (
        [&]
        {
            // Text is built locally and copied to the host string only on success, so a failed
            // conversion does not write to the host's string.
            AAX_CString text;

            if (! makeText (text))
                return AAX_Result (AAX_ERROR_INVALID_STRING_CONVERSION);

            output->Set (text.Get());
            return AAX_Result (AAX_SUCCESS);
        });
}

/** Applies a value from the host only when it is finite. */
template <typename Apply>
AAX_Result ifFinite (double value, Apply&& apply)
{
    // NaN and infinities are refused before apply runs, so the parameter is never handed them.
    if (! std::isfinite (value))
        return AAX_ERROR_INVALID_ARGUMENT;

    apply();
    return AAX_SUCCESS;
}

/** Visits the parameters that the controls chunk holds, in index order, until visit returns false. */
template <typename Manager, typename Visit>
void visitChunkedParameters (
    Manager& manager, const std::set<std::string, std::less<>>& filtered, int32_t count, bool reportMissing, Visit&& visit)
{
    for (int32_t index = 0; index < count; ++index)
    {
        // Indices run from 0 to count-1 in the manager's order.
        auto* parameter = manager.GetParameter (index);

        // Saving and comparing assert that every index resolves; loading passes false, so a gap is
        // skipped without an assertion.
        if (reportMissing)
            AAX_ASSERT (NULL != parameter);

        // The set's transparent comparator lets a string_view be looked up without building a
        // std::string. Filtered IDs, such as the master bypass, are neither saved, loaded nor
        // compared.
        if (parameter == nullptr || filtered.count (std::string_view (parameter->Identifier())) != 0)
            continue;

        // Only the comparison visitor ever returns false, which ends the walk at the first
        // mismatch.
        if (! visit (*parameter))
            return;
    }
}

/** Chunk values are compared as the floats the parameters hold; a NaN equals nothing. */
bool sameAsFloat (double stored, double live)
{
    // Both sides narrow to float before comparing. A float parameter at 0.1f, saved as the double
    // 0.100000001490116, therefore matches on reload, and doubles that differ below float
    // precision also count as equal. A NaN or out-of-range side never matches.
    const auto a = narrowToFloat (stored), b = narrowToFloat (live);
    return a && b && *a == *b;
}
} // namespace

//==============================================================================
AAX_CEffectParameters::AAX_CEffectParameters() = default;

AAX_CEffectParameters::~AAX_CEffectParameters()
{
    // The parameters tell the automation delegate they go, so they go while it exists.
    mParameterManager.RemoveAllParameters();
}

ACFRESULT AAX_CEffectParameters::InternalQueryInterface (const acfIID& iid, void** ppOut)
{
    // All four interface versions are answered with this same object.
    return QueryComponentInterface<AAX_IEffectParameters> (
        this,
        iid,
        { IID_IAAXEffectParametersV1, IID_IAAXEffectParametersV2, IID_IAAXEffectParametersV3, IID_IAAXEffectParametersV4 },
        ppOut);
}

//==============================================================================
AAX_Result AAX_CEffectParameters::Initialize (IACFUnknown* controller)
{
    return AAX::CatchAll (
        [&]
        {
            // All three wrappers are built before any member changes, so a throw here leaves the
            // previous initialisation in place.
            auto newController = std::make_unique<AAX_VController> (controller);
            auto newAutomationDelegate = std::make_unique<AAX_VAutomationDelegate> (controller);
            auto newTransport = std::make_unique<AAX_VTransport> (controller);

            // Wrappers of an earlier initialisation go only after nothing points at them any more.
            mParameterManager.Initialize (newAutomationDelegate.get());
            // The dispatcher is given this object along with the new controller.
            mPacketDispatcher.Initialize (newController.get(), this);
            mController = std::move (newController);
            mAutomationDelegate = std::move (newAutomationDelegate);
            mTransport = std::move (newTransport);

            // EffectInit runs once the wrappers are in place, so Controller() and Transport() are
            // usable there, and parameters it adds are counted below. A failure skips the bypass
            // filtering and counting.
            if (const auto result = EffectInit(); result != AAX_SUCCESS)
                return result;

            AAX_CString bypassID;
            // Yields cDefaultMasterBypassID only when such a parameter exists, otherwise an empty
            // string, which FilterParameterIDOnSave ignores.
            GetMasterBypassParameter (&bypassID);
            FilterParameterIDOnSave (bypassID.Get());

            int32_t count = 0;

            if (CountParameters ("Initialize", count) == AAX_SUCCESS && count > 0)
            {
                // Example: 12 parameters with only the bypass filtered give 11 chunked parameters.
                mNumChunkedParameters = count - static_cast<int32_t> (mFilteredParameterIDs.size());
                AAX_ASSERT (mNumChunkedParameters >= 0);
            }

            return AAX_Result (AAX_SUCCESS);
        });
}

AAX_Result AAX_CEffectParameters::Uninitialize()
{
    // Parameters go first, while the automation delegate they report to still exists. Only then
    // are the manager and dispatcher detached and the wrappers released.
    mParameterManager.RemoveAllParameters();
    mParameterManager.Initialize (nullptr);
    mPacketDispatcher.Initialize (nullptr, this);
    mController.reset();
    mAutomationDelegate.reset();
    mTransport.reset();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size)
{
    // Only a payload that is there and large enough is read.
    if (type == AAX_eNotificationEvent_ASPreviewState && data != nullptr && size >= sizeof (int32_t))
    {
        // Acts only if a parameter with the ID PreviewID exists; otherwise the notification is
        // ignored but still reported as success.
        if (auto* preview = mParameterManager.GetParameterByID ("PreviewID"))
        {
            int32_t previewing = 0;
            // Copied rather than cast, so the payload need not be aligned for int32_t; any
            // non-zero value turns preview on.
            std::memcpy (&previewing, data, sizeof (previewing));
            preview->SetValueWithBool (previewing != 0);
        }
    }

    return AAX_SUCCESS;
}

//==============================================================================
AAX_Result AAX_CEffectParameters::GetNumberOfParameters (int32_t* numParameters) const
{
    if (numParameters == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *numParameters = mParameterManager.NumParameters();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetMasterBypassParameter (AAX_IString* parameterID) const
{
    if (parameterID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    parameterID->Set (mParameterManager.GetParameterByID (cDefaultMasterBypassID) != nullptr ? cDefaultMasterBypassID : "");
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIsAutomatable (AAX_CParamID parameterID, AAX_CBoolean* automatable) const
{
    // False is written first, so the output reads false even when the ID is unknown.
    if (automatable != nullptr)
        *automatable = false;

    return onParameter (mParameterManager,
                        parameterID,
                        [automatable] (const AAX_IParameter& p) { return writeOut (automatable, AAX_CBoolean (p.Automatable())); });
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps (AAX_CParamID parameterID, int32_t* numSteps) const
{
    return onParameter (mParameterManager,
                        parameterID,
                        [numSteps] (const AAX_IParameter& p)
                        {
                            const auto steps = p.GetNumberOfSteps();

                            // A step count above INT32_MAX, such as 0x80000000, cannot be returned
                            // as int32_t, so it is reported as overflow instead of wrapping
                            // negative.
                            if (steps > static_cast<uint32_t> (std::numeric_limits<int32_t>::max()))
                                return AAX_Result (AAX_ERROR_SIGNED_INT_OVERFLOW);

                            return writeOut (numSteps, static_cast<int32_t> (steps));
                        });
}

AAX_Result AAX_CEffectParameters::GetParameterName (AAX_CParamID parameterID, AAX_IString* name) const
{
    if (name == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // An unknown ID still succeeds, with an empty name.
    const auto* parameter = mParameterManager.GetParameterByID (parameterID);
    name->Set (parameter != nullptr ? parameter->Name().Get() : "");
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNameOfLength (AAX_CParamID parameterID, AAX_IString* name, int32_t length) const
{
    if (name == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    return AAX::CatchAll (
        [&]
        {
            const auto* parameter = mParameterManager.GetParameterByID (parameterID);

            if (parameter == nullptr)
            {
                name->Set ("");
                return AAX_Result (AAX_SUCCESS);
            }

            // ShortenedName may return several newline-separated variants; at most 255 characters
            // of them are examined.
            const std::string shortened (parameter->ShortenedName (length).Get());
            const auto copy = std::string_view (shortened).substr (0, 255);

            // The variants are separated by newlines; the first longest one that fits wins.
            std::string_view best;
            size_t start = 0;

            // Example with length 8 and the text "Gain Reduction\nGain Red\nGR": the first variant
            // is 14 long and too wide, "Gain Red" fits at 8 and becomes best, and "GR" is shorter
            // so it is ignored. The result is "Gain Red".
            for (;;)
            {
                const auto end = copy.find ('\n', start);
                const auto variant = copy.substr (start, end == std::string_view::npos ? std::string_view::npos : end - start);

                // The int64_t cast keeps the comparison signed, so a negative length admits no
                // variant. Ties keep the earlier variant because the size must be strictly
                // greater.
                if (! variant.empty() && static_cast<int64_t> (variant.size()) <= length && variant.size() > best.size())
                    best = variant;

                if (end == std::string_view::npos)
                    break;

                start = end + 1;
            }

            if (! best.empty())
                name->Set (std::string (best).c_str());
            else
                name->Set (length < 1 ? "" : shortened.substr (0, static_cast<size_t> (length)).c_str());

            return AAX_Result (AAX_SUCCESS);
        });
}

AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue (AAX_CParamID parameterID, double* value) const
{
    return onParameter (mParameterManager,
                        parameterID,
                        [value] (const AAX_IParameter& p) { return writeOut (value, p.GetNormalizedDefaultValue()); });
}

AAX_Result AAX_CEffectParameters::SetParameterDefaultNormalizedValue (AAX_CParamID parameterID, double value)
{
    return onParameter (mParameterManager,
                        parameterID,
                        [value] (AAX_IParameter& p) { return ifFinite (value, [&] { p.SetNormalizedDefaultValue (value); }); });
}

AAX_Result AAX_CEffectParameters::GetParameterType (AAX_CParamID parameterID, AAX_EParameterType* type) const
{
    return onParameter (mParameterManager, parameterID, [type] (const AAX_IParameter& p) { return writeOut (type, p.GetType()); });
}

AAX_Result AAX_CEffectParameters::GetParameterOrientation (AAX_CParamID parameterID, AAX_EParameterOrientation* orientation) const
{
    return onParameter (mParameterManager,
                        parameterID,
                        [orientation] (const AAX_IParameter& p) { return writeOut (orientation, p.GetOrientation()); });
}

// For an unknown ID the output is overwritten with null, so callers can test either the pointer or
// the result.
AAX_Result AAX_CEffectParameters::GetParameter (AAX_CParamID parameterID, AAX_IParameter** parameter)
{
    if (parameter == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *parameter = mParameterManager.GetParameterByID (parameterID);
    return *parameter != nullptr ? AAX_SUCCESS : unknownParameter;
}

AAX_Result AAX_CEffectParameters::GetParameterIndex (AAX_CParamID parameterID, int32_t* index) const
{
    if (index == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *index = mParameterManager.GetParameterIndex (parameterID);
    // The manager signals an unknown ID with a negative index.
    return *index >= 0 ? AAX_SUCCESS : unknownParameter;
}

AAX_Result AAX_CEffectParameters::GetParameterIDFromIndex (int32_t index, AAX_IString* parameterID) const
{
    if (parameterID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const auto* parameter = mParameterManager.GetParameter (index);
    parameterID->Set (parameter != nullptr ? parameter->Identifier() : "");
    // An out-of-range index sets an empty ID and returns the unknown-parameter error.
    return parameter != nullptr ? AAX_SUCCESS : unknownParameter;
}

AAX_Result AAX_CEffectParameters::GetParameterValueInfo (AAX_CParamID, int32_t, int32_t* value) const
{
    // The output is zeroed, so callers see a defined value alongside the unimplemented result.
    if (value != nullptr)
        *value = 0;

    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetParameterValueFromString (AAX_CParamID parameterID, double* value, const AAX_IString& text) const
{
    const auto* parameter = mParameterManager.GetParameterByID (parameterID);

    // The ID is checked before the output pointer, so an unknown ID takes precedence over a null
    // output.
    if (parameter == nullptr)
        return unknownParameter;

    if (value == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    return AAX::CatchAll (
        [&]
        {
            // The host text is copied into an AAX_CString for the parameter, which writes the
            // normalized value into the output on success.
            return parameter->GetNormalizedValueFromString (AAX_CString (text), value) ? AAX_Result (AAX_SUCCESS)
                                                                                       : AAX_Result (AAX_ERROR_INVALID_STRING_CONVERSION);
        });
}

AAX_Result
    AAX_CEffectParameters::GetParameterStringFromValue (AAX_CParamID parameterID, double value, AAX_IString* text, int32_t maxLength) const
{
    // The value is normalized; the parameter formats it within maxLength characters, and textOut
    // delivers it.
    return onParameter (
        mParameterManager,
        parameterID,
        [&] (const AAX_IParameter& p)
        { return textOut (text, [&] (AAX_CString& result) { return p.GetStringFromNormalizedValue (value, maxLength, result); }); });
}

AAX_Result AAX_CEffectParameters::GetParameterValueString (AAX_CParamID parameterID, AAX_IString* text, int32_t maxLength) const
{
    return onParameter (mParameterManager,
                        parameterID,
                        [&] (const AAX_IParameter& p)
                        { return textOut (text, [&] (AAX_CString& result) { return p.GetValueString (maxLength, &result); }); });
}

AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue (AAX_CParamID parameterID, double* value) const
{
    return onParameter (mParameterManager,
                        parameterID,
                        [value] (const AAX_IParameter& p) { return writeOut (value, p.GetNormalizedValue()); });
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue (AAX_CParamID parameterID, double value)
{
    return onParameter (mParameterManager,
                        parameterID,
                        [value] (AAX_IParameter& p) { return ifFinite (value, [&] { p.SetNormalizedValue (value); }); });
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedRelative (AAX_CParamID parameterID, double delta)
{
    if (! std::isfinite (delta))
        return AAX_ERROR_INVALID_ARGUMENT;

    double current = 0;

    if (const auto result = GetParameterNormalizedValue (parameterID, &current); result != AAX_SUCCESS)
        return result;

    // Example: a current value of 0.9 and a delta of 0.25 set 1.0, not 1.15. A failed read returns
    // its error before anything is set.
    return SetParameterNormalizedValue (parameterID, std::clamp (current + delta, 0.0, 1.0));
}

AAX_Result AAX_CEffectParameters::TouchParameter (AAX_CParamID parameterID)
{
    return onParameter (mParameterManager,
                        parameterID,
                        [] (AAX_IParameter& p)
                        {
                            p.Touch();
                            return AAX_Result (AAX_SUCCESS);
                        });
}

AAX_Result AAX_CEffectParameters::ReleaseParameter (AAX_CParamID parameterID)
{
    return onParameter (mParameterManager,
                        parameterID,
                        [] (AAX_IParameter& p)
                        {
                            p.Release();
                            return AAX_Result (AAX_SUCCESS);
                        });
}

// Touch state from the host is accepted and ignored.
AAX_Result AAX_CEffectParameters::UpdateParameterTouch (AAX_CParamID, AAX_CBoolean) { return AAX_SUCCESS; }

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID parameterID, double value, AAX_EUpdateSource)
{
    auto* parameter = mParameterManager.GetParameterByID (parameterID);

    if (parameter == nullptr)
        return unknownParameter;

    if (! std::isfinite (value))
        return AAX_ERROR_INVALID_ARGUMENT;

    // Clamped to the normalized range, so 1.3 is applied as 1.0.
    const auto newValue = std::clamp (value, 0.0, 1.0);
    const auto oldValue = parameter->GetNormalizedValue();
    parameter->UpdateNormalizedValue (newValue);
    // Marks this ID dirty in the dispatcher that GenerateCoefficients runs. Its result is what the
    // call returns, even though the value has already been updated by then.
    const auto result = mPacketDispatcher.SetDirty (parameterID);

    // Only an actual change, or replacing a NaN, increments the counter that GetNumberOfChanges
    // reads; re-sending the same value does not.
    if (oldValue != newValue || std::isnan (oldValue))
        ++mNumPlugInChanges;

    return result;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedRelative (AAX_CParamID parameterID, double delta)
{
    if (! std::isfinite (delta))
        return AAX_ERROR_INVALID_ARGUMENT;

    double current = 0;

    if (const auto result = GetParameterNormalizedValue (parameterID, &current); result != AAX_SUCCESS)
        return result;

    // Goes through UpdateParameterNormalizedValue, so a relative change is clamped, counted and
    // marked dirty just like an absolute one.
    return UpdateParameterNormalizedValue (parameterID, std::clamp (current + delta, 0.0, 1.0), AAX_eUpdateSource_Unknown);
}

AAX_Result AAX_CEffectParameters::GenerateCoefficients()
{
    // Runs the packet dispatcher that UpdateParameterNormalizedValue marks dirty, wrapped in
    // AAX::CatchAll like the other calls here that can throw.
    return AAX::CatchAll ([this] { return mPacketDispatcher.Dispatch(); });
}

AAX_Result AAX_CEffectParameters::ResetFieldData (AAX_CFieldIndex, void* data, uint32_t dataSize) const
{
    // A null buffer is accepted only when there is nothing to clear.
    if (data == nullptr)
        return dataSize == 0 ? AAX_SUCCESS : AAX_ERROR_NULL_ARGUMENT;

    // Every field is reset to all-zero bytes, whatever its index.
    std::memset (data, 0, dataSize);
    return AAX_SUCCESS;
}

//==============================================================================
AAX_Result AAX_CEffectParameters::GetNumberOfChunks (int32_t* numChunks) const
{
    // Exactly one chunk, the controls chunk, is reported.
    if (numChunks == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *numChunks = 1;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const
{
    if (chunkID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *chunkID = index == 0 ? cControlsChunkID : 0;
    // Any index other than 0 yields chunk ID 0 and an error.
    return index == 0 ? AAX_SUCCESS : AAX_ERROR_INVALID_CHUNK_INDEX;
}

AAX_Result AAX_CEffectParameters::GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) const
{
    if (size == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (chunkID != cControlsChunkID)
    {
        *size = 0;
        return AAX_ERROR_INVALID_CHUNK_ID;
    }

    return AAX::CatchAll (
        [&]
        {
            // Building the chunk changes mChunkParser even from const methods, so the same mutex
            // guards every use of it.
            const AAX_StLock_Guard guard (mChunkParserMutex);
            BuildChunkData();
            // The size is remembered in mChunkSize so that GetChunk can check that its rebuilt
            // data still has the size the host was given.
            mChunkSize = mChunkParser.GetChunkDataSize();

            if (mChunkSize < 0)
                return AAX_Result (AAX_ERROR_INCORRECT_CHUNK_SIZE);

            *size = static_cast<uint32_t> (mChunkSize);
            return AAX_Result (AAX_SUCCESS);
        });
}

AAX_Result AAX_CEffectParameters::GetChunk (AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const
{
    if (chunkID != cControlsChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;

    if (chunk == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    return AAX::CatchAll (
        [&]
        {
            const AAX_StLock_Guard guard (mChunkParserMutex);
            // The chunk is rebuilt from current values; if its size differs from the one last
            // reported, or that size is zero, nothing is written.
            BuildChunkData();

            // The host allocated the data area for the size it was last told.
            if (mChunkSize == 0 || mChunkParser.GetChunkDataSize() != mChunkSize)
                return AAX_Result (AAX_ERROR_INCORRECT_CHUNK_SIZE);

            // fName is zeroed and copied with one byte to spare, so the name always ends in a
            // terminator even if cControlsChunkName is too long.
            chunk->fVersion = mChunkParser.GetChunkVersion();
            std::memset (chunk->fName, 0, sizeof (chunk->fName));
            std::strncpy (chunk->fName, cControlsChunkName, sizeof (chunk->fName) - 1);
            return mChunkParser.GetChunkData (chunk);
        });
}

AAX_Result AAX_CEffectParameters::SetChunk (AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk)
{
    if (chunkID != cControlsChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;

    if (chunk == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    return AAX::CatchAll (
        [&]
        {
            const AAX_StLock_Guard guard (mChunkParserMutex);
            // The incoming chunk replaces the parser's contents; GetChunkSize and GetChunk rebuild
            // from the parameters before reading it again.
            mChunkParser.LoadChunk (chunk);
            int32_t count = 0;

            if (const auto result = CountParameters ("SetChunk", count); result != AAX_SUCCESS)
                return result;

            visitChunkedParameters (mParameterManager,
                                    mFilteredParameterIDs,
                                    count,
                                    false,
                                    [this] (AAX_IParameter& parameter)
                                    {
                                        const auto* identifier = parameter.Identifier();
                                        double doubleValue = 0;
                                        int32_t int32Value = 0;
                                        AAX_CString text;

                                        // The parameter's own probed type, not the stored entry,
                                        // decides which lookup is tried. A missing or
                                        // unconvertible entry leaves the parameter unchanged.
                                        switch (ProbedValue (parameter).kind)
                                        {
                                            case ProbedValue::Kind::floatValue:
                                                // Floats are saved as doubles, so they are read as
                                                // doubles and narrowed; an out-of-range or NaN entry
                                                // is skipped.
                                                if (mChunkParser.FindDouble (identifier, &doubleValue))
                                                    if (const auto narrowed = narrowToFloat (doubleValue))
                                                        parameter.SetValueWithFloat (*narrowed);
                                                break;
                                            case ProbedValue::Kind::int32Value:
                                                if (mChunkParser.FindInt32 (identifier, &int32Value))
                                                    parameter.SetValueWithInt32 (int32Value);
                                                break;
                                            case ProbedValue::Kind::boolValue:
                                                // Bools are stored as int32 1 or 0, and any non-zero
                                                // value reads back as true.
                                                if (mChunkParser.FindInt32 (identifier, &int32Value))
                                                    parameter.SetValueWithBool (int32Value != 0);
                                                break;
                                            case ProbedValue::Kind::doubleValue:
                                                if (mChunkParser.FindDouble (identifier, &doubleValue) && std::isfinite (doubleValue))
                                                    parameter.SetValueWithDouble (doubleValue);
                                                break;
                                            case ProbedValue::Kind::stringValue:
                                                if (mChunkParser.FindString (identifier, &text))
                                                    parameter.SetValueWithString (text);
                                                break;
                                            case ProbedValue::Kind::none:
                                                break;
                                        }

                                        // Always continues, so one bad entry does not stop the
                                        // others from loading.
                                        return true;
                                    });

            return AAX_Result (AAX_SUCCESS);
        });
}

AAX_Result AAX_CEffectParameters::CompareActiveChunk (const AAX_SPlugInChunk* chunk, AAX_CBoolean* isEqual) const
{
    if (chunk == nullptr || isEqual == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // A chunk with any other ID is reported as matching.
    if (chunk->fChunkID != cControlsChunkID)
    {
        *isEqual = true;
        return AAX_SUCCESS;
    }

    *isEqual = false;

    return AAX::CatchAll (
        [&]
        {
            const AAX_StLock_Guard guard (mChunkParserMutex);
            mChunkParser.LoadChunk (chunk);
            int32_t count = 0;

            if (const auto result = CountParameters ("CompareActiveChunk", count); result != AAX_SUCCESS)
                return result;

            // A parameter with no probed type leaves allMatch unchanged and so counts as matching.
            bool allMatch = true;

            visitChunkedParameters (
                mParameterManager,
                mFilteredParameterIDs,
                count,
                true,
                [this, &allMatch] (const AAX_IParameter& parameter)
                {
                    const auto* identifier = parameter.Identifier();
                    const ProbedValue current (parameter);
                    double doubleValue = 0;
                    int32_t int32Value = 0;
                    AAX_CString text;

                    switch (current.kind)
                    {
                        case ProbedValue::Kind::floatValue:
                            // A missing entry counts as a mismatch; returning false then ends the
                            // walk, so allMatch stays false from the first differing parameter.
                            allMatch = mChunkParser.FindDouble (identifier, &doubleValue) && sameAsFloat (doubleValue, current.floatValue);
                            break;
                        case ProbedValue::Kind::int32Value:
                            allMatch = mChunkParser.FindInt32 (identifier, &int32Value) && int32Value == current.int32Value;
                            break;
                        case ProbedValue::Kind::boolValue:
                            allMatch = mChunkParser.FindInt32 (identifier, &int32Value) && (int32Value != 0) == current.boolValue;
                            break;
                        case ProbedValue::Kind::doubleValue:
                            allMatch = mChunkParser.FindDouble (identifier, &doubleValue) && sameAsFloat (doubleValue, current.doubleValue);
                            break;
                        case ProbedValue::Kind::stringValue:
                            allMatch = mChunkParser.FindString (identifier, &text) && text == current.stringValue;
                            break;
                        case ProbedValue::Kind::none:
                            break;
                    }

                    return allMatch;
                });

            *isEqual = allMatch;
            return AAX_Result (AAX_SUCCESS);
        });
}

AAX_Result AAX_CEffectParameters::GetNumberOfChanges (int32_t* numChanges) const
{
    if (numChanges == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // The atomic counter of value changes made through UpdateParameterNormalizedValue is read
    // once.
    if (const auto changes = mNumPlugInChanges.load(); changes >= 0)
        *numChanges = changes;

    return AAX_SUCCESS;
}

//==============================================================================
AAX_Result AAX_CEffectParameters::TimerWakeup() { return AAX_SUCCESS; }

// Curve display is reported as unimplemented by default.
AAX_Result AAX_CEffectParameters::GetCurveData (AAX_CTypeID, const float*, uint32_t, float*) const { return AAX_ERROR_UNIMPLEMENTED; }

// Reports that no custom data was written.
AAX_Result AAX_CEffectParameters::GetCustomData (AAX_CTypeID, uint32_t, void*, uint32_t* bytesWritten) const
{
    if (bytesWritten != nullptr)
        *bytesWritten = 0;

    return AAX_SUCCESS;
}

// Custom data, MIDI transfers and MIDI node updates are accepted and ignored by default.
AAX_Result AAX_CEffectParameters::SetCustomData (AAX_CTypeID, uint32_t, const void*) { return AAX_SUCCESS; }

AAX_Result AAX_CEffectParameters::DoMIDITransfers() { return AAX_SUCCESS; }

// Hybrid rendering is reported as unimplemented.
AAX_Result AAX_CEffectParameters::RenderAudio_Hybrid (AAX_SHybridRenderInfo*) { return AAX_ERROR_UNIMPLEMENTED; }

AAX_Result AAX_CEffectParameters::UpdateMIDINodes (AAX_CFieldIndex, AAX_CMidiPacket&) { return AAX_SUCCESS; }

AAX_Result AAX_CEffectParameters::UpdateControlMIDINodes (AAX_CTypeID, AAX_CMidiPacket&) { return AAX_SUCCESS; }

AAX_Result AAX_CEffectParameters::GetCurveDataMeterIds (AAX_CTypeID, uint32_t*, uint32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }

AAX_Result AAX_CEffectParameters::GetCurveDataDisplayRange (AAX_CTypeID, float*, float*, float*, float*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

// Wraps the host's page table; when the wrapper reports it unsupported, the call succeeds without
// reaching the overload below.
AAX_Result AAX_CEffectParameters::UpdatePageTable (uint32_t tableType, int32_t tablePageSize, IACFUnknown*, IACFUnknown* pageTable)
{
    return AAX::CatchAll (
        [&]
        {
            AAX_VPageTable table (pageTable);
            return table.IsSupported() ? UpdatePageTable (tableType, tablePageSize, table) : AAX_Result (AAX_SUCCESS);
        });
}

// The overload a derived class overrides; the default reports unimplemented.
AAX_Result AAX_CEffectParameters::UpdatePageTable (uint32_t, int32_t, AAX_IPageTable&) { return AAX_ERROR_UNIMPLEMENTED; }

// Hook run by Initialize after the wrappers exist; a failure here becomes Initialize's result.
AAX_Result AAX_CEffectParameters::EffectInit() { return AAX_SUCCESS; }

//==============================================================================
AAX_IController* AAX_CEffectParameters::Controller() { return mController.get(); }

// These return null until Initialize has run, and again after Uninitialize.
const AAX_IController* AAX_CEffectParameters::Controller() const { return mController.get(); }

AAX_ITransport* AAX_CEffectParameters::Transport() { return mTransport.get(); }

const AAX_ITransport* AAX_CEffectParameters::Transport() const { return mTransport.get(); }

void AAX_CEffectParameters::FilterParameterIDOnSave (AAX_CParamID parameterID)
{
    // Null and empty IDs are ignored, and the set holds each ID only once.
    if (parameterID != nullptr && *parameterID != '\0')
        mFilteredParameterIDs.insert (parameterID);
}

AAX_Result AAX_CEffectParameters::CountParameters (const char* caller, int32_t& count) const
{
    // Only failures are traced, tagged with the caller's name.
    const auto result = GetNumberOfParameters (&count);

    if (result != AAX_SUCCESS)
        AAX_CHostServices::Trace (AAX_eTracePriorityHost_Critical,
                                  "AAX_CEffectParameters::%s - error getting the number of parameters",
                                  caller);

    return result;
}

void AAX_CEffectParameters::BuildChunkData() const
{
    // Cleared first so that parameters removed since the last build leave no stale entries.
    mChunkParser.Clear();
    int32_t count = 0;

    if (CountParameters ("BuildChunkData", count) != AAX_SUCCESS)
        return;

    visitChunkedParameters (mParameterManager,
                            mFilteredParameterIDs,
                            count,
                            true,
                            [this] (const AAX_IParameter& parameter)
                            {
                                const auto* identifier = parameter.Identifier();
                                const ProbedValue value (parameter);

                                switch (value.kind)
                                {
                                    case ProbedValue::Kind::floatValue:
                                        // Float values are widened to double, which is why loading
                                        // and comparing read them with FindDouble and narrow them
                                        // back.
                                        mChunkParser.AddDouble (identifier, value.floatValue);
                                        break;
                                    case ProbedValue::Kind::int32Value:
                                        mChunkParser.AddInt32 (identifier, value.int32Value);
                                        break;
                                    case ProbedValue::Kind::boolValue:
                                        // Stored as an int32 of 1 or 0.
                                        mChunkParser.AddInt32 (identifier, value.boolValue ? 1 : 0);
                                        break;
                                    case ProbedValue::Kind::doubleValue:
                                        mChunkParser.AddDouble (identifier, value.doubleValue);
                                        break;
                                    case ProbedValue::Kind::stringValue:
                                        mChunkParser.AddString (identifier, value.stringValue);
                                        break;
                                    case ProbedValue::Kind::none:
                                        break;
                                }

                                return true;
                            });
}
