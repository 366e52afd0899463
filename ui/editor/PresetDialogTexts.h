#pragma once

#include <juce_core/juce_core.h>

/** The title and message of one of the preset flows' dialogs. */
struct PresetDialogText
{
    juce::String title;
    juce::String message;

    bool operator== (const PresetDialogText& other) const { return title == other.title && message == other.message; }
};

/** The texts the editor shows while presets are loaded, saved and deleted. */
namespace PresetDialogTexts
{
/** The name entry of "Save Preset". */
PresetDialogText saveNamePrompt();

/** A failed save, by its result code; an unknown code gives "Save Failed" and no message. */
PresetDialogText saveFailure (int resultCode);

/** A name that cleans to nothing. */
PresetDialogText invalidName();

PresetDialogText overwriteQuestion (const juce::String& presetName);
PresetDialogText deleteQuestion (const juce::String& presetName);
PresetDialogText noPresetToDelete();
PresetDialogText factoryPresetNotDeletable();

/** The preset file is not a user preset, so it is kept. */
PresetDialogText deleteRefused (const juce::String& presetName);
/** The file system did not delete the preset file. */
PresetDialogText deleteFailed (const juce::String& presetName);

/** The preset's file has gone; fallbackName, when not empty, was loaded instead. */
PresetDialogText presetMissing (const juce::String& presetName, const juce::String& fallbackName);
/** The preset's file is there but holds no preset of this plug-in. */
PresetDialogText presetUnreadable (const juce::String& presetName);
} // namespace PresetDialogTexts
