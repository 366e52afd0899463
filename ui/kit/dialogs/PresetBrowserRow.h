#pragma once

#include <juce_core/juce_core.h>

#include <map>

enum class PresetBrowserRowKind
{
    folder = 0,
    preset = 1,
    separator = 2,
    savePreset = 3,
    deleteCurrentPreset = 4
};

/** One row of the preset browser, built by the editor from its preset list. */
struct PresetBrowserRow
{
    PresetBrowserRowKind kind = PresetBrowserRowKind::preset;
    /** Folder rows: the folder name, key of its expanded state; preset rows: the preset id to load. */
    juce::String key;
    /** Folder rows: the upper-cased folder name; preset rows: the display name. */
    juce::String text;
    /** Preset rows: the active slot's preset. */
    bool isCurrent = false;
    /** Preset rows: a factory preset. */
    bool isFactory = false;

    /** The key of a folder row's expanded state. */
    const juce::String& folderKey() const noexcept { return key.isNotEmpty() ? key : text; }
};

/** Expanded (true) or collapsed (false) per folder key; a missing key means
    expanded. Shared between the browser's owner, which keeps it across
    showings, and the open browser. */
using PresetFolderState = std::map<juce::String, bool>;
