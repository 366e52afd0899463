# The plug-in's own code as one library: the plug-in, the tests and the
# benchmarks link it directly.

add_library(zel_core STATIC
    processor/BaselineList.cpp
    processor/BaselineList.h
    processor/BoundedXml.cpp
    processor/BoundedXml.h
    processor/CachedConversion.h
    processor/ChainRules.cpp
    processor/ChainRules.h
    processor/ChannelLanes.h
    processor/DirtyComparison.cpp
    processor/DirtyComparison.h
    processor/GatedParameter.cpp
    processor/GatedParameter.h
    processor/HostStateDocument.cpp
    processor/HostStateDocument.h
    processor/LaneMath.h
    processor/MessageThread.h
    processor/LinearSmoother.h
    processor/MeterBallistics.cpp
    processor/MeterBallistics.h
    processor/NumberText.cpp
    processor/NumberText.h
    processor/OutputLimiter.h
    processor/ParameterIds.h
    processor/ParameterLayout.cpp
    processor/ParameterLayout.h
    processor/ParameterState.cpp
    processor/ParameterState.h
    processor/PhaseDelayLine.cpp
    processor/PhaseDelayLine.h
    processor/RampingControls.cpp
    processor/RampingControls.h
    processor/SecondOrderState.h
    processor/SignalChain.h
    processor/SlotStateText.cpp
    processor/SlotStateText.h
    processor/StereoBiquad.h
    processor/StereoStateVariableFilter.h
    processor/SuppressionWindow.h
    processor/TextDecoding.cpp
    processor/TextDecoding.h
    processor/ZelAudioProcessor.cpp
    processor/ZelAudioProcessor.h
    processor/presets/PresetListEntry.h
    processor/presets/PresetManager.cpp
    processor/presets/PresetManager.h
    processor/presets/PresetResult.h)

# Outside XML (host state, slot states, preset files) is read with expat.
find_package(EXPAT REQUIRED)

target_include_directories(zel_core PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(zel_core PUBLIC zel_juce PRIVATE zel_warnings EXPAT::EXPAT)
if(TARGET zel_resources)
    target_link_libraries(zel_core PUBLIC zel_resources)
endif()

target_link_libraries(ZEL PRIVATE zel_core zel_juce)
