#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <mutex>

/** What a processor tells its host about parameters: every write and every
    gesture begun and ended, from whichever thread they come. */
class ParameterEditRecorder : private juce::AudioProcessorListener
{
public:
    explicit ParameterEditRecorder (juce::AudioProcessor& processorToWatch) : processor (processorToWatch) { processor.addListener (this); }

    ~ParameterEditRecorder() override { processor.removeListener (this); }

    /** The names of the parameters written, in the order of their first write. */
    juce::String writes() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return written.joinIntoString (", ");
    }

    int gesturesBegun() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return begun;
    }

    /** The parameters whose gestures have begun more often than ended, with the difference. */
    juce::String openGestures() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        juce::StringArray open;

        for (const auto& [name, depth] : gestureDepth)
            if (depth != 0)
                open.add (name + " " + juce::String (depth));

        return open.joinIntoString (", ");
    }

private:
    juce::String nameOf (int index) const
    {
        auto* parameter = processor.getParameters()[index];
        return parameter != nullptr ? parameter->getName (1024) : "#" + juce::String (index);
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        written.addIfNotAlreadyThere (nameOf (index));
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        ++gestureDepth[nameOf (index)];
        ++begun;
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        --gestureDepth[nameOf (index)];
    }

    juce::AudioProcessor& processor;
    mutable std::mutex mutex;
    juce::StringArray written;
    std::map<juce::String, int> gestureDepth;
    int begun = 0;
};
