#pragma once

#include "AAX_CString.h"
#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_ITaperDelegate.h"

#include <map>
#include <memory>

/** Parameter identifiers live in fields of this many bytes, NUL included. */
enum
{
    eParameterDefaultMaxIdentifierSize = 32
};

/** A parameter's identifier and current real value. */
template <typename T>
class AAX_CParameterValue : public AAX_IParameterValue
{
public:
    AAX_CParameterValue (AAX_CParamID identifier, T value);

    AAX_CParameterValue* Clone() const override;
    AAX_CParamID Identifier() const override { return identifierField; }
    bool GetValueAsBool (bool* value) const override;
    bool GetValueAsInt32 (int32_t* value) const override;
    bool GetValueAsFloat (float* value) const override;
    bool GetValueAsDouble (double* value) const override;
    bool GetValueAsString (AAX_IString* value) const override;

    /** Copies at most 31 characters; a longer identifier is reported to the host and cut. */
    void SetIdentifier (AAX_CParamID identifier);

    T Get() const noexcept { return value; }
    void Set (T newValue) noexcept { value = newValue; }

private:
    /** Only the getter of the value's own type answers. */
    template <typename Wanted>
    bool getAs (Wanted* result) const;

    char identifierField[eParameterDefaultMaxIdentifierSize] {};
    T value;
};

/** A full name and abbreviations of it, at most one per length. */
class AAX_CStringAbbreviations
{
public:
    explicit AAX_CStringAbbreviations (const AAX_IString& fullName) : primary (fullName) {}

    void SetPrimary (const AAX_CString& fullName) { primary = fullName; }
    const AAX_CString& Primary() const noexcept { return primary; }
    /** Stores the abbreviation under its own length, replacing one of the same length. */
    void Add (const AAX_CString& abbreviation);
    /** The full name when it fits, when there are no abbreviations or when numCharacters is
        negative; else the longest abbreviation that fits, or the shortest one when none does.
    */
    const AAX_CString& Get (int32_t numCharacters) const;
    void Clear() { abbreviations.clear(); }

private:
    AAX_CString primary;
    std::map<int32_t, AAX_CString> abbreviations;
};

/** A host-visible parameter that owns its value, names, taper and display.

    Values the host delivers are checked where they enter: a value that is not finite is refused
    and a normalised value is limited to 0..1. With an automation delegate, setting a value asks
    the host for it (touch, request, release) and the value changes when the host answers with
    UpdateNormalizedValue; without one it changes at once.
*/
template <typename T>
class AAX_CParameter : public AAX_IParameter
{
public:
    AAX_CParameter (AAX_CParamID identifier,
                    const AAX_IString& name,
                    T defaultValue,
                    const AAX_ITaperDelegate<T>& taperDelegate,
                    const AAX_IDisplayDelegate<T>& displayDelegate,
                    bool automatable = false);
    ~AAX_CParameter() override;

    AAX_IParameterValue* CloneValue() const override;
    AAX_CParamID Identifier() const override { return value.Identifier(); }
    void SetName (const AAX_CString& name) override;
    const AAX_CString& Name() const override { return names.Primary(); }
    void AddShortenedName (const AAX_CString& name) override;
    const AAX_CString& ShortenedName (int32_t numCharacters) const override { return names.Get (numCharacters); }
    void ClearShortenedNames() override { names.Clear(); }
    bool Automatable() const override { return automatable; }
    void SetAutomationDelegate (AAX_IAutomationDelegate* automationDelegate) override;
    void Touch() override;
    void Release() override;

    void SetNormalizedValue (double normalizedValue) override;
    double GetNormalizedValue() const override;
    void SetNormalizedDefaultValue (double normalizedDefault) override;
    double GetNormalizedDefaultValue() const override;
    void SetToDefaultValue() override { SetValue (defaultValue); }

    /** 0 is reported to the host and leaves the count as it was. */
    void SetNumberOfSteps (uint32_t numSteps) override;
    uint32_t GetNumberOfSteps() const override { return numberOfSteps; }
    uint32_t GetStepValue() const override { return GetStepValueFromNormalizedValue (GetNormalizedValue()); }
    double GetNormalizedValueFromStep (uint32_t step) const override;
    uint32_t GetStepValueFromNormalizedValue (double normalizedValue) const override;
    void SetStepValue (uint32_t step) override;

    bool GetValueString (int32_t maxNumChars, AAX_CString* valueString) const override;
    bool GetValueString (AAX_CString* valueString) const override;
    bool GetNormalizedValueFromBool (bool, double*) const override { return false; }
    bool GetNormalizedValueFromInt32 (int32_t, double*) const override { return false; }
    bool GetNormalizedValueFromFloat (float value, double* normalizedValue) const override;
    bool GetNormalizedValueFromDouble (double, double*) const override { return false; }
    bool GetNormalizedValueFromString (const AAX_CString& valueString, double* normalizedValue) const override;
    bool GetBoolFromNormalizedValue (double, bool*) const override { return false; }
    bool GetInt32FromNormalizedValue (double, int32_t*) const override { return false; }
    bool GetFloatFromNormalizedValue (double normalizedValue, float* value) const override;
    bool GetDoubleFromNormalizedValue (double, double*) const override { return false; }
    bool GetStringFromNormalizedValue (double normalizedValue, int32_t maxNumChars, AAX_CString& valueString) const override;
    bool GetStringFromNormalizedValue (double normalizedValue, AAX_CString& valueString) const override;
    bool SetValueFromString (const AAX_CString& valueString) override;

    bool GetValueAsBool (bool* result) const override { return value.GetValueAsBool (result); }
    bool GetValueAsInt32 (int32_t* result) const override { return value.GetValueAsInt32 (result); }
    bool GetValueAsFloat (float* result) const override { return value.GetValueAsFloat (result); }
    bool GetValueAsDouble (double* result) const override { return value.GetValueAsDouble (result); }
    bool GetValueAsString (AAX_IString* result) const override;
    bool SetValueWithBool (bool) override { return false; }
    bool SetValueWithInt32 (int32_t) override { return false; }
    /** False, and nothing changes, for a value that is not finite. */
    bool SetValueWithFloat (float newValue) override;
    bool SetValueWithDouble (double) override { return false; }
    bool SetValueWithString (const AAX_IString& newValue) override;

    void SetType (AAX_EParameterType newType) override { type = newType; }
    AAX_EParameterType GetType() const override { return type; }
    void SetOrientation (AAX_EParameterOrientation newOrientation) override { orientation = newOrientation; }
    AAX_EParameterOrientation GetOrientation() const override { return orientation; }
    void SetTaperDelegate (AAX_ITaperDelegateBase& taperDelegate, bool preserveRealValue) override;
    void SetDisplayDelegate (AAX_IDisplayDelegateBase& displayDelegate) override;

    void UpdateNormalizedValue (double normalizedValue) override;

    /** Sets the real value; see the class notes for the way through automation. */
    void SetValue (T newValue);

    AAX_CParameter (const AAX_CParameter&) = delete;
    AAX_CParameter& operator= (const AAX_CParameter&) = delete;

private:
    template <typename Operation>
    void post (Operation&& operation) const;

    /** The display's text for a normalised value; false also when the value lies outside the
        taper's range.
    */
    template <typename WriteText>
    bool textForNormalized (double normalizedValue, WriteText&& writeText) const;

    AAX_CStringAbbreviations names;
    bool automatable;
    uint32_t numberOfSteps = 0;
    AAX_EParameterType type = AAX_eParameterType_Continuous;
    AAX_EParameterOrientation orientation = AAX_eParameterOrientation_Default;
    std::unique_ptr<AAX_ITaperDelegate<T>> taper;
    std::unique_ptr<AAX_IDisplayDelegate<T>> display;
    AAX_IAutomationDelegate* automation = nullptr;
    /** Forces the next normalised update to store and report its value. */
    bool needNotify = true;
    AAX_CParameterValue<T> value;
    T defaultValue;
};

extern template class AAX_CParameterValue<float>;
extern template class AAX_CParameter<float>;
