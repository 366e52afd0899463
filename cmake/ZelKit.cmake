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

target_include_directories(zel_kit PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/ui/kit")
target_link_libraries(zel_kit PUBLIC zel_juce zel_resources PRIVATE zel_warnings)
