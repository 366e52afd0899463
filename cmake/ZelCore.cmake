# The plug-in's own code as one library: the plug-in, the tests and the
# benchmarks link it directly.

add_library(zel_core STATIC
    processor/ParameterIds.h
    processor/ParameterLayout.cpp
    processor/ParameterLayout.h
    processor/ParameterState.cpp
    processor/ParameterState.h
    processor/ZelAudioProcessor.cpp
    processor/ZelAudioProcessor.h)

target_include_directories(zel_core PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(zel_core PUBLIC zel_juce PRIVATE zel_warnings)
if(TARGET zel_resources)
    target_link_libraries(zel_core PUBLIC zel_resources)
endif()

target_link_libraries(ZEL PRIVATE zel_core zel_juce)
