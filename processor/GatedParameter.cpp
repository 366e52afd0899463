#include "GatedParameter.h"

#include "MessageThread.h"

#include <cmath>

namespace
{
// The framework keeps a parameter's value in a private member and has no
// setter the gate could hand an admitted value to: the override replaces
// its setValue, which a derived class may not call. The member is reached
// the one way the language leaves open, naming it in an explicit
// instantiation, where access is not checked.
template <typename Tag, typename Tag::Member member>
struct StoredValueAccess
{
    friend typename Tag::Member storedValueOf (Tag) { return member; }
};

struct FloatValue
{
    using Member = std::atomic<float> juce::AudioParameterFloat::*;
    friend Member storedValueOf (FloatValue);
};

struct ChoiceValue
{
    using Member = std::atomic<float> juce::AudioParameterChoice::*;
    friend Member storedValueOf (ChoiceValue);
};

struct BoolValue
{
    using Member = std::atomic<float> juce::AudioParameterBool::*;
    friend Member storedValueOf (BoolValue);
};

template struct StoredValueAccess<FloatValue, &juce::AudioParameterFloat::value>;
template struct StoredValueAccess<ChoiceValue, &juce::AudioParameterChoice::value>;
template struct StoredValueAccess<BoolValue, &juce::AudioParameterBool::value>;

template <typename Base>
std::atomic<float>& storedValue (Base& parameter)
{
    if constexpr (std::is_same_v<Base, juce::AudioParameterBool>)
        return parameter.*storedValueOf (BoolValue {});
    else if constexpr (std::is_same_v<Base, juce::AudioParameterChoice>)
        return parameter.*storedValueOf (ChoiceValue {});
    else
        return parameter.*storedValueOf (FloatValue {});
}
} // namespace

template <typename Base>
void GatedParameter<Base>::setValue (float newValue)
{
    if (std::isnan (newValue))
    {
        if (isMessageThread())
            triggerAsyncUpdate();
        else
            refusedElsewhere.store (true);

        return;
    }

    const auto normalised = juce::jlimit (0.0f, 1.0f, newValue);
    auto& stored = storedValue<Base> (*this);

    // The framework's own setValue, given a value it can hold.
    if constexpr (std::is_same_v<Base, juce::AudioParameterBool>)
    {
        stored = normalised;
        this->valueChanged (this->get());
    }
    else if constexpr (std::is_same_v<Base, juce::AudioParameterChoice>)
    {
        stored = this->convertFrom0to1 (normalised);
        this->valueChanged (this->getIndex());
    }
    else
    {
        stored = this->convertFrom0to1 (normalised);
        this->valueChanged (this->get());
    }
}

template <typename Base>
void GatedParameter<Base>::deliverRefusal()
{
    // Posted rather than sent now, so it follows the refused value's own
    // change message should that still be on its way.
    if (refusedElsewhere.exchange (false))
        triggerAsyncUpdate();
}

template <typename Base>
void GatedParameter<Base>::handleAsyncUpdate()
{
    this->sendValueChangedMessageToListeners (static_cast<const juce::AudioProcessorParameter&> (*this).getValue());
}

template class GatedParameter<juce::AudioParameterFloat>;
template class GatedParameter<juce::AudioParameterChoice>;
template class GatedParameter<juce::AudioParameterBool>;
