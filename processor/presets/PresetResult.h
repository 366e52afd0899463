#pragma once

#include <juce_core/juce_core.h>

/** Outcome codes of saving a preset; the editor turns them into dialog texts. */
enum class PresetResultCode
{
    ok = 0,
    invalidName = 1,
    folderNotCreated = 2,
    notWritable = 3,
    tempFileFailed = 4,
    writeFailed = 5,
    replaceFailed = 6,
    serialiseFailed = 7
};

/** The result of saving a preset: a code and its fixed message, always set together. */
struct PresetResult
{
    int code = (int) PresetResultCode::ok;
    juce::String message;

    bool wasOk() const noexcept { return code == (int) PresetResultCode::ok; }

    static PresetResult ok() { return {}; }
    static PresetResult fail (PresetResultCode failure, const juce::String& text) { return { (int) failure, text }; }
};
