#pragma once

#include "processor/ZelAudioProcessor.h"
#include "support/ScopedTempHome.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace PresetTestSupport
{
/** The embedded bytes of a factory preset, found by its resource name. */
inline juce::MemoryBlock embeddedBytes (const juce::String& fileName)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (fileName.replaceCharacters (" .", "__").toRawUTF8(), size);
    return data != nullptr ? juce::MemoryBlock (data, (size_t) size) : juce::MemoryBlock();
}

inline juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

inline void writeText (const juce::File& file, const juce::String& text)
{
    file.getParentDirectory().createDirectory();
    ASSERT_TRUE (file.replaceWithText (text, false, false, "\n"));
}

inline juce::StringArray markerLines (const juce::File& presetRoot)
{
    return juce::StringArray::fromLines (presetRoot.getChildFile (PresetManager::markerFileName).loadFileAsString().trimEnd());
}

/** A fresh home and a processor whose construction is the first run there. */
class PresetLibraryTest : public testing::Test
{
protected:
    ScopedTempHome home;
    ZelAudioProcessor processor;

    PresetManager& library() { return *processor.presetManager; }
    const juce::File& root() { return library().getPresetsFolder(); }
    juce::File factoryFile (const juce::String& name) { return library().getFactoryFolder().getChildFile (name + ".mrv"); }
    juce::File userFile (const juce::String& name) { return library().getUserFolder().getChildFile (name + ".mrv"); }

    /** Another library on the same tree, as a second plug-in instance would make. */
    std::unique_ptr<PresetManager> constructAnotherLibrary (PresetManager::LoadCallback callback = {})
    {
        return std::make_unique<PresetManager> (processor.valueTreeState, "Morvane", "ZEL", nullptr, nullptr, std::move (callback));
    }

    float valueOf (const char* parameterId)
    {
        auto* parameter = processor.valueTreeState.getParameter (parameterId);
        return parameter->convertFrom0to1 (parameter->getValue());
    }
};

/** Makes every write that would grow a file past the given size fail, the way
    a full disk does, for the lifetime of the object. */
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (rlim_t maxBytes)
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        auto limited = previous;
        limited.rlim_cur = maxBytes;
        setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~ScopedFileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler) (int) = SIG_DFL;
};
} // namespace PresetTestSupport
