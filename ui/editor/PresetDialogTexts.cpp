/*
 * Builds the title and message of every preset dialog as a PresetDialogText. Preset names are
 * wrapped in double quotes. A save result code is mapped to its own text, with a generic fallback
 * for codes that match no case.
 */
#include "PresetDialogTexts.h"

#include "processor/presets/PresetResult.h"

namespace PresetDialogTexts
{
namespace
{
// Wraps a name in double quotes, e.g. Lead becomes "Lead".
juce::String quoted (const juce::String& text) { return "\"" + text + "\""; }
} // namespace

PresetDialogText saveNamePrompt() { return { "Save Preset", "Enter a name for the new preset" }; }

PresetDialogText saveFailure (int resultCode)
{
    // The int is cast straight to the result enum. A value that matches no case leaves the switch
    // and reaches the generic return below.
    switch ((PresetResultCode) resultCode)
    {
        case PresetResultCode::invalidName:
            return { "Invalid Name",
                     "That preset name is not valid on macOS/Windows. Remove reserved characters or trailing dots/spaces." };
        case PresetResultCode::folderNotCreated:
            return { "Preset Folder Error", "The preset folder could not be created." };
        case PresetResultCode::notWritable:
            return { "No Write Access", "This preset location is not writable. Check folder permissions." };
        case PresetResultCode::tempFileFailed:
            return { "Temporary File Error", "A temporary preset file could not be created." };
        case PresetResultCode::writeFailed:
            return { "Write Error", "The preset data could not be written to disk." };
        case PresetResultCode::replaceFailed:
            return { "Commit Error", "The preset file could not replace the target file." };
        case PresetResultCode::serialiseFailed:
            return { "Save Failed", "The preset could not be saved." };
        // Success has no text of its own and ends like an unknown code.
        case PresetResultCode::ok:
            break;
    }

    // The title alone carries the failure; the message is empty.
    return { "Save Failed", {} };
}

// Goes through the same mapping, so a name rejected before saving and one rejected by the save
// show identical text.
PresetDialogText invalidName() { return saveFailure ((int) PresetResultCode::invalidName); }

PresetDialogText overwriteQuestion (const juce::String& presetName)
{
    return { "Overwrite Preset", quoted (presetName) + " already exists. Overwrite it?" };
}

PresetDialogText deleteQuestion (const juce::String& presetName)
{
    // The line break puts the quoted name on a line of its own under the question.
    return { "Delete Preset", "Are you sure you want to permanently delete\n" + quoted (presetName) + "?" };
}

PresetDialogText noPresetToDelete() { return { "Delete Preset", "No preset selected. Select a preset to delete." }; }

PresetDialogText factoryPresetNotDeletable() { return { "Delete Preset", "Factory presets cannot be deleted." }; }

PresetDialogText deleteRefused (const juce::String& presetName)
{
    // Used when the file exists but lies outside the user folder or inside the factory one, so it
    // is left on disk.
    return { "Delete Failed", quoted (presetName) + " is not a user preset and was kept." };
}

PresetDialogText deleteFailed (const juce::String& presetName)
{
    return { "Delete Failed", quoted (presetName) + " could not be deleted. Check folder permissions." };
}

PresetDialogText presetMissing (const juce::String& presetName, const juce::String& fallbackName)
{
    auto message = "The preset file of " + quoted (presetName) + " could not be found.";

    // With an empty fallback the message ends after "could not be found.". For example, ("Lead",
    // "Default") adds the sentence saying "Default" was loaded instead.
    if (fallbackName.isNotEmpty())
        message << " " << quoted (fallbackName) << " was loaded instead.";

    return { "Preset Not Found", message };
}

PresetDialogText presetUnreadable (const juce::String& presetName)
{
    return { "Preset Not Loaded", "The preset file of " + quoted (presetName) + " could not be read." };
}
} // namespace PresetDialogTexts
