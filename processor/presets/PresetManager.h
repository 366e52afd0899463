#pragma once

#include "PresetResult.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>
#include <vector>

/** One factory preset as shipped: its file name and its path below the preset root. */
struct FactoryPresetEntry
{
    juce::String fileName;
    juce::String relativePath;
};

/** The preset library of one processor: the preset folders on disk, the
    factory presets kept installed from the embedded copies, and the preset
    file operations the editor calls. Message thread only. */
class PresetManager
{
public:
    using LoadCallback = std::function<void (const juce::String& presetId)>;

    /** Creates the folders and installs the factory presets; failures leave
        the library working with whatever is on disk. */
    PresetManager (juce::AudioProcessorValueTreeState& parameterState,
                   const juce::String& vendor,
                   const juce::String& product,
                   std::atomic<bool>* applyingStateFlag,
                   std::atomic<bool>* loadingStateFlag,
                   LoadCallback onPresetLoaded);
    ~PresetManager();

    const juce::File& getPresetsFolder() const noexcept { return presetsFolder; }
    const juce::File& getFactoryFolder() const noexcept { return factoryFolder; }
    const juce::File& getUserFolder() const noexcept { return userFolder; }

    // Factory presets

    /** The 14 shipped presets, alphabetical. */
    static std::vector<FactoryPresetEntry> factoryPresetList();

    /** Writes every shipped preset that is missing or differs under presetRoot,
        then deletes the ones the previous installation listed and this one
        does not ship, and records the shipped list. Returns true when the
        installation was complete and the marker written. */
    bool installFactoryPresets (const std::vector<FactoryPresetEntry>& entries, const juce::File& presetRoot);

    /** Trimmed, '/' separated, without leading or doubled separators. */
    static juce::String normalisePresetPath (const juce::String& relativePath);

    /** Replaces the file through a temporary file next to it; true when it now
        holds exactly these bytes. */
    static bool writeBytesToFile (const juce::File& file, const void* data, size_t size);

    /** File names of the embedded presets that parse as parameter state documents. */
    juce::StringArray listEmbeddedPresets() const;
    /** The embedded preset's text, or empty when there is none or it does not parse. */
    juce::String embeddedPresetData (const juce::String& fileName) const;
    bool writeEmbeddedPreset (const juce::String& fileName, const juce::String& text, bool force);

    void writeDefaultPreset();
    /** Loads "Factory/Default"; true only when the preset was applied. */
    bool loadDefaultPreset();

    // Preset files

    juce::StringArray listPresetIds() const;

    /** The file of a preset id; a bare name prefers the user folder. An id that
        would leave the preset root gives an empty File. */
    juce::File presetFileForId (const juce::String& presetId) const;

    /** The name cleaned for use as a file name on every platform, or empty with
        errorText set. */
    static juce::String sanitisePresetName (const juce::String& name, juce::String& errorText);
    static bool isReservedWindowsName (const juce::String& upperCaseName);

    PresetResult saveUserPreset (const juce::String& name, juce::String& savedId);
    static PresetResult checkPresetTarget (const juce::File& target);
    PresetResult savePresetFile (const juce::File& target);

    bool isCompatiblePresetData (const juce::String& text) const;

    /** What a load does with the bypass the preset file holds. */
    enum class BypassOnLoad
    {
        fromPreset,
        /** The live bypass stays as it is throughout the load. */
        keepLive
    };

    /** Replaces the live parameters with the file's and calls the load
        callback; an unreadable, oversized or foreign file changes nothing.
        Returns true when the preset was applied. */
    bool loadPresetFile (const juce::File& file, BypassOnLoad bypass = BypassOnLoad::fromPreset);

    /** A preset file's id: its path below the preset root without the extension. */
    juce::String presetIdForFile (const juce::File& file) const;

    /** Preset files are small; anything larger is not read. */
    static constexpr juce::int64 maxPresetFileBytes = 1 << 20;

    static constexpr const char* markerFileName = ".Morvane-shipped-presets-v1.txt";
    static constexpr const char* presetExtension = ".mrv";

private:
    juce::AudioProcessorValueTreeState* parameterState;
    std::atomic<bool>* applyingStateFlag;
    std::atomic<bool>* loadingStateFlag;
    LoadCallback onPresetLoaded;
    juce::File presetsFolder;
    juce::File factoryFolder;
    juce::File userFolder;

    void seedFactoryFolderOncePerProcess();
    bool isCompatibleTree (const juce::ValueTree& tree) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
