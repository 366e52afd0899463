#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** A host's bus negotiation with the bundle's plug-in, replayed on the raw VST3 interfaces: the
    arrangements asked for in turn, then blocks processed with the channel counts the host chose,
    whatever the plug-in answered, as Ardour does. */
struct BusNegotiation
{
    /** The arrangements asked for, in order, each "mono" or "stereo" for the input and the output,
        such as "stereo:mono". */
    juce::StringArray asks;
    int inputChannels = 2, outputChannels = 2;

    /** The host's input: its first channel carries the signal, any further channel is silent, as
        on a mono track whose plug-in has two inputs. */
    juce::AudioBuffer<float> signal;
    double sampleRate = 48000.0;
    int blockSize = 512;

    /** Prints each answer, the layout the plug-in keeps, the level of each output channel, and how
        far the first output channel lies from what a fresh instance, asked for the arrangement
        that matches the channel counts, makes of the same input. Returns an error text when the
        plug-in cannot be made or run. */
    juce::String run (const juce::File& bundle) const;
};
