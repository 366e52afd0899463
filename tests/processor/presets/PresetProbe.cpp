// Runs one preset operation in a process of its own and prints its outcome,
// so tests can run it as another user: permission checks mean nothing to root.

#include "processor/ZelAudioProcessor.h"

#include <iostream>

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const juce::String command (argc > 1 ? argv[1] : "");

    if (command == "ping")
    {
        std::cout << "pong" << std::endl;
        return 0;
    }

    ZelAudioProcessor processor;
    auto& library = *processor.presetManager;

    if (command == "install")
    {
        const auto complete = library.installFactoryPresets (PresetManager::factoryPresetList(), library.getPresetsFolder());
        std::cout << "install=" << (complete ? 1 : 0) << std::endl;
        return 0;
    }

    if (command == "save" && argc > 2)
    {
        juce::String savedId;
        const auto result = library.saveUserPreset (juce::CharPointer_UTF8 (argv[2]), savedId);
        std::cout << result.code << "|" << result.message << "|" << savedId << std::endl;
        return 0;
    }

    std::cerr << "usage: zel_preset_probe ping | install | save <name>" << std::endl;
    return 2;
}
