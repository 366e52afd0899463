/*
 * Holds a typed parameter value, a set of shortened names chosen by the width the host allows, and
 * a parameter that converts between real values and normalised 0..1 values through a taper
 * delegate and formats text through a display delegate. Normalised input from the host passes
 * through acceptNormalized. With an automation delegate attached, SetValue only sends a request,
 * and the real change arrives later through UpdateNormalizedValue, which stores the value and
 * reports it back. With no delegate the change is stored at once. needNotify forces the next
 * update to store and report even an unchanged value.
 */
#include "AAX_CParameter.h"

#include "AAX_Assert.h"
#include "AAX_IAutomationDelegate.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace
{
/** A normalised value from the host: refused when it is not finite, else limited to 0..1. */
std::optional<double> acceptNormalized (double normalizedValue)
{
    // NaN and infinities yield nothing, and callers then ignore the call. Otherwise, for example,
    // 1.3 becomes 1.0 and -0.2 becomes 0.0.
    if (! std::isfinite (normalizedValue))
        return std::nullopt;

    return std::clamp (normalizedValue, 0.0, 1.0);
}
} // namespace

//==============================================================================
template <typename T>
AAX_CParameterValue<T>::AAX_CParameterValue (AAX_CParamID identifier, T initialValue) : value (initialValue)
{
    SetIdentifier (identifier);
}

template <typename T>
AAX_CParameterValue<T>* AAX_CParameterValue<T>::Clone() const
{
    return new AAX_CParameterValue (*this);
}

template <typename T>
template <typename Wanted>
bool AAX_CParameterValue<T>::getAs (Wanted* result) const
{
    // Succeeds only when the requested type is exactly the stored type. A float value answers
    // GetValueAsFloat but returns false for GetValueAsDouble, with no conversion. A null result
    // pointer also gives false.
    if constexpr (std::is_same_v<T, Wanted>)
    {
        if (result != nullptr)
        {
            *result = value;
            return true;
        }
    }

    return false;
}

template <typename T>
bool AAX_CParameterValue<T>::GetValueAsBool (bool* result) const
{
    return getAs (result);
}

template <typename T>
bool AAX_CParameterValue<T>::GetValueAsInt32 (int32_t* result) const
{
    return getAs (result);
}

template <typename T>
bool AAX_CParameterValue<T>::GetValueAsFloat (float* result) const
{
    return getAs (result);
}

template <typename T>
bool AAX_CParameterValue<T>::GetValueAsDouble (double* result) const
{
    return getAs (result);
}

template <typename T>
bool AAX_CParameterValue<T>::GetValueAsString (AAX_IString*) const
{
    return false;
}

template <typename T>
void AAX_CParameterValue<T>::SetIdentifier (AAX_CParamID identifier)
{
    // Read no further than the field can hold, so an unterminated text is never overrun.
    size_t len = 0;

    while (identifier != nullptr && len < eParameterDefaultMaxIdentifierSize && identifier[len] != '\0')
        ++len;

    // An identifier that fills the field is cut to one byte less than the field, leaving room for
    // the terminator. A null identifier yields an empty field.
    AAX_ASSERT (len < eParameterDefaultMaxIdentifierSize);

    const auto copied = std::min<size_t> (len, eParameterDefaultMaxIdentifierSize - 1);
    std::copy (identifier, identifier + copied, identifierField);
    identifierField[copied] = '\0';
}

//==============================================================================
void AAX_CStringAbbreviations::Add (const AAX_CString& abbreviation)
{
    // Keyed by length, so a second abbreviation of the same length replaces the first.
    abbreviations[static_cast<int32_t> (abbreviation.Length())] = abbreviation;
}

const AAX_CString& AAX_CStringAbbreviations::Get (int32_t numCharacters) const
{
    // Example: primary "Frequency" (9), abbreviations "Freq" (4) and "Fq" (2). Get(5) finds
    // nothing longer than 5 and steps back to "Freq". Get(3) finds "Freq" and steps back to "Fq".
    // Get(9) or more returns the primary.
    if (numCharacters < 0 || abbreviations.empty() || static_cast<int64_t> (numCharacters) >= static_cast<int64_t> (primary.Length()))
        return primary;

    auto longer = abbreviations.upper_bound (numCharacters);

    // When every abbreviation is longer than asked, the shortest one is returned even though it
    // exceeds the width. Get(1) gives "Fq".
    if (longer == abbreviations.begin())
        return longer->second;

    return std::prev (longer)->second;
}

//==============================================================================
template <typename T>
AAX_CParameter<T>::AAX_CParameter (AAX_CParamID identifier,
                                   const AAX_IString& name,
                                   T defaultRealValue,
                                   const AAX_ITaperDelegate<T>& taperDelegate,
                                   const AAX_IDisplayDelegate<T>& displayDelegate,
                                   bool isAutomatable) :
    names (name),
    automatable (isAutomatable), taper (taperDelegate.Clone()), display (displayDelegate.Clone()), value (identifier, defaultRealValue),
    defaultValue (defaultRealValue)
{
    // A step count of zero takes a default by type: 2 for discrete, 128 for continuous. Other
    // types trip the assertion.
    if (numberOfSteps == 0)
    {
        if (type == AAX_eParameterType_Discrete)
            numberOfSteps = 2;
        else if (type == AAX_eParameterType_Continuous)
            numberOfSteps = 128;
        else
            AAX_ASSERT (0);
    }

    // No automation delegate yet, so the constrained default is stored at once.
    needNotify = true;
    UpdateNormalizedValue (taper->RealToNormalized (defaultValue));
}

template <typename T>
AAX_CParameter<T>::~AAX_CParameter()
{
    // Unregisters from the delegate before the pointer is dropped.
    post ([this] (AAX_IAutomationDelegate& d) { d.UnregisterParameter (Identifier()); });
    automation = nullptr;
}

template <typename T>
template <typename Operation>
void AAX_CParameter<T>::post (Operation&& operation) const
{
    // Every delegate notification passes through here, so nothing is sent while no delegate is
    // attached.
    if (automation != nullptr)
        operation (*automation);
}

template <typename T>
AAX_IParameterValue* AAX_CParameter<T>::CloneValue() const
{
    return value.Clone();
}

template <typename T>
void AAX_CParameter<T>::SetName (const AAX_CString& name)
{
    // Passing the names' own primary skips the copy. The rename is reported even when the name is
    // unchanged.
    if (&name != &names.Primary())
        names.SetPrimary (name);

    post ([this] (AAX_IAutomationDelegate& d) { d.ParameterNameChanged (Identifier()); });
}

template <typename T>
void AAX_CParameter<T>::AddShortenedName (const AAX_CString& name)
{
    names.Add (name);
}

template <typename T>
void AAX_CParameter<T>::SetAutomationDelegate (AAX_IAutomationDelegate* automationDelegate)
{
    // Unregisters from the old delegate and registers with the new one. A null delegate on either
    // side skips that half, and passing the same delegate registers it again.
    post ([this] (AAX_IAutomationDelegate& d) { d.UnregisterParameter (Identifier()); });
    automation = automationDelegate;
    post ([this] (AAX_IAutomationDelegate& d) { d.RegisterParameter (Identifier()); });
}

template <typename T>
void AAX_CParameter<T>::Touch()
{
    post ([this] (AAX_IAutomationDelegate& d) { d.PostTouchRequest (Identifier()); });
}

template <typename T>
void AAX_CParameter<T>::Release()
{
    post ([this] (AAX_IAutomationDelegate& d) { d.PostReleaseRequest (Identifier()); });
}

//==============================================================================
template <typename T>
void AAX_CParameter<T>::SetValue (T newValue)
{
    // Non-finite values, or calls made with no taper, are dropped without effect.
    if (taper == nullptr || ! std::isfinite (newValue))
        return;

    const auto normalized = taper->RealToNormalized (newValue);

    if (automation != nullptr)
    {
        // The host answers with UpdateNormalizedValue; only then does the value change.
        Touch();
        // Touch and Release bracket the request as one gesture.
        automation->PostSetValueRequest (Identifier(), normalized);
        Release();
        return;
    }

    // Forces the store and report even when the value equals the current one.
    needNotify = true;
    UpdateNormalizedValue (normalized);
}

template <typename T>
void AAX_CParameter<T>::UpdateNormalizedValue (double normalizedValue)
{
    const auto accepted = acceptNormalized (normalizedValue);

    if (taper == nullptr || ! accepted)
        return;

    const auto real = taper->NormalizedToReal (*accepted);

    // An unchanged value is neither stored nor reported unless needNotify is set, so the host's
    // echo of a value already held is silent.
    if (! needNotify && real == value.Get())
        return;

    value.Set (real);
    // Reports the clamped normalised value that was received, not one recomputed from the stored
    // real value.
    post ([this, accepted] (AAX_IAutomationDelegate& d) { d.PostCurrentValue (Identifier(), *accepted); });
    needNotify = false;
}

template <typename T>
void AAX_CParameter<T>::SetNormalizedValue (double normalizedValue)
{
    // Goes through SetValue, so with a delegate this also becomes a request rather than a direct
    // change.
    if (const auto accepted = acceptNormalized (normalizedValue); accepted && taper != nullptr)
        SetValue (taper->NormalizedToReal (*accepted));
}

template <typename T>
double AAX_CParameter<T>::GetNormalizedValue() const
{
    return taper != nullptr ? taper->RealToNormalized (value.Get()) : 0.0;
}

template <typename T>
void AAX_CParameter<T>::SetNormalizedDefaultValue (double normalizedDefault)
{
    // The default is kept as a constrained real value. Rejected input leaves it unchanged.
    if (const auto accepted = acceptNormalized (normalizedDefault); accepted && taper != nullptr)
        defaultValue = taper->ConstrainRealValue (taper->NormalizedToReal (*accepted));
}

template <typename T>
double AAX_CParameter<T>::GetNormalizedDefaultValue() const
{
    return taper != nullptr ? taper->RealToNormalized (defaultValue) : 0.0;
}

//==============================================================================
template <typename T>
void AAX_CParameter<T>::SetNumberOfSteps (uint32_t numSteps)
{
    AAX_ASSERT (0 < numSteps);

    // Zero is refused. Debug builds assert, and release builds keep the old count.
    if (numSteps > 0)
        numberOfSteps = numSteps;
}

template <typename T>
double AAX_CParameter<T>::GetNormalizedValueFromStep (uint32_t step) const
{
    const auto steps = static_cast<double> (numberOfSteps);

    if (steps < 2.0)
        return 0.0;

    // Example with 5 steps: each step is 0.25, so step 2 gives 0.5 and step 9 would give 2.25,
    // which is capped at 1.0. Fewer than 2 steps always gives 0.
    return std::min (1.0, (1.0 / (steps - 1.0)) * static_cast<double> (step));
}

template <typename T>
uint32_t AAX_CParameter<T>::GetStepValueFromNormalizedValue (double normalizedValue) const
{
    const auto steps = static_cast<double> (numberOfSteps);

    if (steps < 2.0)
        return 0;

    // Adding 0.5 before truncation rounds to the nearest step. With 5 steps, 0.6 gives 2.4 + 0.5 =
    // 2.9, which becomes 2, and 0.7 gives 3.3, which becomes 3. Non-finite input counts as 0, and
    // the result never exceeds steps - 1.
    const auto step = acceptNormalized (normalizedValue).value_or (0.0) / (1.0 / (steps - 1.0)) + 0.5;
    return static_cast<uint32_t> (std::clamp (step, 0.0, steps - 1.0));
}

template <typename T>
void AAX_CParameter<T>::SetStepValue (uint32_t step)
{
    // Goes through SetNormalizedValue and SetValue, so the automation rules apply. Fewer than 2
    // steps ignores the call.
    if (numberOfSteps >= 2)
        SetNormalizedValue (GetNormalizedValueFromStep (step));
}

//==============================================================================
template <typename T>
bool AAX_CParameter<T>::GetValueString (int32_t maxNumChars, AAX_CString* valueString) const
{
    return display != nullptr && display->ValueToString (value.Get(), maxNumChars, valueString);
}

template <typename T>
bool AAX_CParameter<T>::GetValueString (AAX_CString* valueString) const
{
    return display != nullptr && display->ValueToString (value.Get(), valueString);
}

template <typename T>
bool AAX_CParameter<T>::GetNormalizedValueFromFloat (float realValue, double* normalizedValue) const
{
    if (taper == nullptr || normalizedValue == nullptr || ! std::isfinite (realValue))
        return false;

    *normalizedValue = taper->RealToNormalized (realValue);
    return true;
}

template <typename T>
bool AAX_CParameter<T>::GetNormalizedValueFromString (const AAX_CString& valueString, double* normalizedValue) const
{
    T parsed {};

    // The parsed value is handed to the taper without any range check here.
    if (taper == nullptr || display == nullptr || normalizedValue == nullptr || ! display->StringToValue (valueString, &parsed))
        return false;

    *normalizedValue = taper->RealToNormalized (parsed);
    return true;
}

template <typename T>
bool AAX_CParameter<T>::GetFloatFromNormalizedValue (double normalizedValue, float* realValue) const
{
    const auto accepted = acceptNormalized (normalizedValue);

    if (taper == nullptr || realValue == nullptr || ! accepted)
        return false;

    *realValue = static_cast<float> (taper->NormalizedToReal (*accepted));
    return true;
}

template <typename T>
template <typename WriteText>
bool AAX_CParameter<T>::textForNormalized (double normalizedValue, WriteText&& writeText) const
{
    const auto accepted = acceptNormalized (normalizedValue);

    if (taper == nullptr || display == nullptr || ! accepted)
        return false;

    const auto real = taper->NormalizedToReal (*accepted);

    if (! writeText (real))
        return false;

    // The text has already been written when the real value falls outside the taper's minimum and
    // maximum, but the call then returns false.
    return ! (real > taper->GetMaximumValue() || real < taper->GetMinimumValue());
}

template <typename T>
bool AAX_CParameter<T>::GetStringFromNormalizedValue (double normalizedValue, int32_t maxNumChars, AAX_CString& valueString) const
{
    return textForNormalized (normalizedValue, [&] (T real) { return display->ValueToString (real, maxNumChars, &valueString); });
}

template <typename T>
bool AAX_CParameter<T>::GetStringFromNormalizedValue (double normalizedValue, AAX_CString& valueString) const
{
    return textForNormalized (normalizedValue, [&] (T real) { return display->ValueToString (real, &valueString); });
}

template <typename T>
bool AAX_CParameter<T>::SetValueFromString (const AAX_CString& valueString)
{
    T parsed {};

    if (display == nullptr || ! display->StringToValue (valueString, &parsed))
        return false;

    // True means the text parsed, not that the value changed. SetValue may still drop it or turn
    // it into a host request.
    SetValue (parsed);
    return true;
}

template <typename T>
bool AAX_CParameter<T>::GetValueAsString (AAX_IString* result) const
{
    if (result == nullptr)
        return false;

    AAX_CString text;

    if (! GetValueString (&text))
        return false;

    result->Set (text.Get());
    return true;
}

template <typename T>
bool AAX_CParameter<T>::SetValueWithFloat (float newValue)
{
    // Non-finite input returns false here, whereas SetValue would drop it silently.
    if (! std::isfinite (newValue))
        return false;

    SetValue (static_cast<T> (newValue));
    return true;
}

template <typename T>
bool AAX_CParameter<T>::SetValueWithString (const AAX_IString& newValue)
{
    return SetValueFromString (AAX_CString (newValue));
}

//==============================================================================
template <typename T>
void AAX_CParameter<T>::SetTaperDelegate (AAX_ITaperDelegateBase& taperDelegate, bool preserveRealValue)
{
    // A delegate for another value type is ignored.
    const auto* typed = dynamic_cast<const AAX_ITaperDelegate<T>*> (&taperDelegate);

    if (typed == nullptr)
        return;

    const bool hadTaper = taper != nullptr;
    // Read under the old taper, before it is replaced.
    const auto normalized = GetNormalizedValue();

    taper.reset (typed->Clone());
    needNotify = true;

    // With no previous taper the parameter goes to its default. With preserveRealValue the same
    // real value is sent through the new taper via SetValue, so the automation rules apply.
    // Otherwise the normalised position is kept. Example with linear tapers, changing from 0..10
    // to 0..100 with value 5: preserving keeps 5, while the other path gives 50.
    if (! hadTaper)
        SetToDefaultValue();
    else if (preserveRealValue)
        SetValue (value.Get());
    else
        UpdateNormalizedValue (normalized);
}

template <typename T>
void AAX_CParameter<T>::SetDisplayDelegate (AAX_IDisplayDelegateBase& displayDelegate)
{
    const auto* typed = dynamic_cast<const AAX_IDisplayDelegate<T>*> (&displayDelegate);

    if (typed == nullptr)
        return;

    display.reset (typed->Clone());
    // The current normalised value is reported again after the display changes.
    post ([this] (AAX_IAutomationDelegate& d) { d.PostCurrentValue (Identifier(), GetNormalizedValue()); });
}

// The templates are defined in this file, so only the value types instantiated here can be used
// elsewhere.
template class AAX_CParameterValue<float>;
template class AAX_CParameter<float>;
