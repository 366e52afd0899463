# The interface kit: look-and-feels, embedded fonts, panel painter and the
# plug-in's own widgets. It never sees the processor.

add_library(zel_kit STATIC
    ui/kit/BarButton.cpp
    ui/kit/BarButton.h
    ui/kit/DadaLookAndFeel.cpp
    ui/kit/DadaLookAndFeel.h
    ui/kit/EmbeddedImage.cpp
    ui/kit/EmbeddedImage.h
    ui/kit/EphemeralOverlay.cpp
    ui/kit/EphemeralOverlay.h
    ui/kit/FontSet.cpp
    ui/kit/FontSet.h
    ui/kit/HoverFade.h
    ui/kit/IOVerticalSlider.cpp
    ui/kit/IOVerticalSlider.h
    ui/kit/InfoPanel.cpp
    ui/kit/InfoPanel.h
    ui/kit/InteractiveSlider.cpp
    ui/kit/InteractiveSlider.h
    ui/kit/KitColours.h
    ui/kit/MorvanePanelToggleHitboxButton.cpp
    ui/kit/MorvanePanelToggleHitboxButton.h
    ui/kit/MorvaneWhiteSmallKnobVectorLNF.cpp
    ui/kit/MorvaneWhiteSmallKnobVectorLNF.h
    ui/kit/MrvGlobalLNF.cpp
    ui/kit/MrvGlobalLNF.h
    ui/kit/MsDelayForPhaseControl.cpp
    ui/kit/MsDelayForPhaseControl.h
    ui/kit/PanelPainter.cpp
    ui/kit/PanelPainter.h
    ui/kit/SimpleVUMeter.cpp
    ui/kit/SimpleVUMeter.h
    ui/kit/SmallKnobTextOverlay.cpp
    ui/kit/SmallKnobTextOverlay.h
    ui/kit/StackBlur.cpp
    ui/kit/StackBlur.h
    ui/kit/StripNegativeZero.cpp
    ui/kit/StripNegativeZero.h
    ui/kit/ToggleImageButton.cpp
    ui/kit/ToggleImageButton.h
    ui/kit/TransparentCalloutLookAndFeel.cpp
    ui/kit/TransparentCalloutLookAndFeel.h)

# In-editor dialogs and the preset browser list.
target_sources(zel_kit PRIVATE
    ui/kit/dialogs/ConfirmContent.cpp
    ui/kit/dialogs/ConfirmContent.h
    ui/kit/dialogs/DialogParts.cpp
    ui/kit/dialogs/DialogParts.h
    ui/kit/dialogs/DialogStack.h
    ui/kit/dialogs/EmbeddedDialog.cpp
    ui/kit/dialogs/EmbeddedDialog.h
    ui/kit/dialogs/EmbeddedDialogHost.cpp
    ui/kit/dialogs/EmbeddedDialogHost.h
    ui/kit/dialogs/HoverListBox.cpp
    ui/kit/dialogs/HoverListBox.h
    ui/kit/dialogs/MrvDialogLookAndFeel.cpp
    ui/kit/dialogs/MrvDialogLookAndFeel.h
    ui/kit/dialogs/MrvDialogTextEditor.cpp
    ui/kit/dialogs/MrvDialogTextEditor.h
    ui/kit/dialogs/MrvModalContent.cpp
    ui/kit/dialogs/MrvModalContent.h
    ui/kit/dialogs/PresetBrowserRow.h
    ui/kit/dialogs/PresetCalloutContent.cpp
    ui/kit/dialogs/PresetCalloutContent.h
    ui/kit/dialogs/TextInputContent.cpp
    ui/kit/dialogs/TextInputContent.h)

target_include_directories(zel_kit PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/ui/kit" "${CMAKE_CURRENT_SOURCE_DIR}/ui/kit/dialogs")
target_link_libraries(zel_kit PUBLIC zel_juce zel_resources PRIVATE zel_warnings)
