#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** One of the framework's parameter classes (float, choice or bool) behind a
    gate that every way in passes, since both plug-in wrappers, the editor's
    attachments and the parameter tree all end in setValue: a normalised
    value that is not a number is refused and the parameter keeps its value;
    any other value is limited to 0..1 first. Everything else (IDs, names,
    ranges, defaults, texts) is the framework class's own.

    The wrappers pass the refused value on to the parameter's listeners
    after setValue, and the framework's attachments would show it; so a
    refusal is followed, on the message thread, by a change message with the
    value the parameter kept. A refusal on another thread (host automation
    on the audio thread) posts nothing there, since posting may block and
    allocate: it waits for the owner to call deliverRefusal. */
class RefusedValueNotice
{
public:
    virtual ~RefusedValueNotice() = default;

    /** Message thread: sends the change message for a value refused on
        another thread since the last call, if any. */
    virtual void deliverRefusal() = 0;
};

template <typename Base>
class GatedParameter final : public Base, public RefusedValueNotice, private juce::AsyncUpdater
{
public:
    using Base::Base;

    ~GatedParameter() override { cancelPendingUpdate(); }

    void deliverRefusal() override;

private:
    void setValue (float newValue) override;
    void handleAsyncUpdate() override;

    std::atomic<bool> refusedElsewhere { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GatedParameter)
};

extern template class GatedParameter<juce::AudioParameterFloat>;
extern template class GatedParameter<juce::AudioParameterChoice>;
extern template class GatedParameter<juce::AudioParameterBool>;
