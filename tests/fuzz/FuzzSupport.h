#pragma once

#include "processor/BoundedXml.h"
#include "processor/HostStateDocument.h"
#include "processor/NumberText.h"
#include "processor/ZelAudioProcessor.h"

#include <cmath>
#include <cstdlib>
#include <vector>

/** What the fuzz targets share: a started framework, one processor for every
    input, the folder where libFuzzer keeps what it finds, and the processor's
    invariants. */
namespace FuzzSupport
{
/** Points HOME at a fresh folder, since the processor writes its preset
    folders below it, starts the framework and makes a prepared processor.
    Both live until the process ends: torn down at exit, the framework's
    shutdown would run after its own statics are gone. */
inline ZelAudioProcessor& startProcessor()
{
    const auto home = juce::File::createTempFile ("zel-fuzz-home");
    home.createDirectory();
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    static auto* juce = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (juce);
    auto* processor = new ZelAudioProcessor();
    processor->prepareToPlay (48000.0, 256);
    return *processor;
}

/** The first folder named on the command line, where libFuzzer keeps the
    inputs it finds; made when missing, since libFuzzer needs it to exist.
    None when the first name is a file, as when one input is run again. */
inline juce::File workingCorpus (int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const juce::String arg (argv[i]);

        if (arg.startsWithChar ('-'))
            continue;

        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (arg);
        return (! folder.existsAsFile() && folder.createDirectory().wasOk()) ? folder : juce::File();
    }

    return {};
}

/** Aborts unless every value in a slot state block is a finite number in
    the range of the parameter its element names (an element may hold no
    value). */
inline void checkStoredValues (ZelAudioProcessor& processor, const juce::MemoryBlock& block)
{
    if (block.isEmpty())
        return;

    // A stored block may be anything a host handed over: only the bounded reader parses it.
    const auto xml = BoundedXml::readBlock (block.getData(), block.getSize());

    if (xml == nullptr)
        return;

    // Every element at any depth: the parameter tree reads any child's value.
    std::vector<const juce::XmlElement*> elements { xml.get() };

    while (! elements.empty())
    {
        const auto* element = elements.back();
        elements.pop_back();

        for (auto* child : element->getChildIterator())
            elements.push_back (child);

        if (! element->hasAttribute ("value"))
            continue;

        const auto value = NumberText::read (element->getStringAttribute ("value"));

        if (! value)
            std::abort();

        if (auto* parameter = processor.valueTreeState.getParameter (element->getStringAttribute ("id")))
            if (! (*value >= parameter->getNormalisableRange().start && *value <= parameter->getNormalisableRange().end))
                std::abort();
    }
}

/** Aborts, for libFuzzer to report, when a slot lost its preset id, a
    baseline or parameter value left 0..1 or is not a number, or the state
    the processor saves holds a slot value or a footswitch that is not a
    number in range. */
inline void checkInvariants (ZelAudioProcessor& processor)
{
    juce::String ids[2];
    processor.getSlotPresetNames (ids[0], ids[1]);

    if (ids[0].isEmpty() || ids[1].isEmpty())
        std::abort();

    for (const auto& slot : processor.slotBaseline)
        for (const auto& value : slot)
            if (! (value.load() >= 0.0f && value.load() <= 1.0f))
                std::abort();

    for (auto* parameter : processor.getParameters())
        if (! (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f))
            std::abort();

    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            if (const auto* raw = processor.valueTreeState.getRawParameterValue (ranged->paramID);
                raw == nullptr || ! std::isfinite (raw->load()))
                std::abort();

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto contents = HostStateDocument::read (state.getData(), (int) state.getSize());

    if (! contents)
        std::abort();

    // The reader limits what it reads, so the written text itself is checked.
    const auto root = BoundedXml::readBlock (state.getData(), state.getSize());
    const auto footswitch = root != nullptr ? NumberText::read (root->getStringAttribute ("bypassOn")) : std::nullopt;

    if (! footswitch || ! (*footswitch >= 0.0 && *footswitch <= 1.0))
        std::abort();

    for (const auto& block : contents->slotStates)
        checkStoredValues (processor, block);
}
} // namespace FuzzSupport
