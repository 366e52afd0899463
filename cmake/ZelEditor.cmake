# The editor window: it wires the interface kit to the processor.

add_library(zel_editor STATIC
    ui/editor/CallOutBoxPointer.h
    ui/editor/GestureEndingSliderAttachment.cpp
    ui/editor/GestureEndingSliderAttachment.h
    ui/editor/MissedReleaseWatcher.cpp
    ui/editor/MissedReleaseWatcher.h
    ui/editor/MrvStateMenu.cpp
    ui/editor/MrvStateMenu.h
    ui/editor/PresetDialogTexts.cpp
    ui/editor/PresetDialogTexts.h
    ui/editor/PresetOrdering.cpp
    ui/editor/PresetOrdering.h
    ui/editor/StateClipboard.cpp
    ui/editor/StateClipboard.h
    ui/editor/ZelAudioProcessorEditor.cpp
    ui/editor/ZelAudioProcessorEditor.h)

target_include_directories(zel_editor PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/ui/editor")
target_link_libraries(zel_editor PUBLIC zel_core zel_kit zel_juce PRIVATE zel_warnings)

# The processor's createEditor is defined with the editor, so the processor's
# own sources see no interface code; every user of zel_core links both.
target_link_libraries(zel_core PUBLIC zel_editor)
