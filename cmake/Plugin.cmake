# The plug-in target and the single static library of JUCE modules that the
# plug-in, the tests and the benchmarks share, so that JUCE is compiled once.

juce_add_plugin(ZEL
    COMPANY_NAME "Morvane"
    PLUGIN_MANUFACTURER_CODE MRVN
    PLUGIN_CODE KZEL
    PRODUCT_NAME "ZEL"
    VERSION ${PROJECT_VERSION}
    FORMATS VST3
    VST3_CATEGORIES Fx Distortion
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    COPY_PLUGIN_AFTER_BUILD FALSE)

set(ZEL_JUCE_DEFINITIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)

target_compile_definitions(ZEL PUBLIC ${ZEL_JUCE_DEFINITIONS})

add_library(zel_juce STATIC)
target_link_libraries(zel_juce
    PRIVATE
        juce::juce_audio_utils
        juce::juce_audio_processors
        juce::juce_dsp
        juce::juce_gui_basics
    PUBLIC
        juce::juce_recommended_config_flags
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
target_compile_definitions(zel_juce
    PUBLIC
        ${ZEL_JUCE_DEFINITIONS}
        $<FILTER:$<TARGET_PROPERTY:ZEL,COMPILE_DEFINITIONS>,EXCLUDE,^JUCE_SHARED_CODE>)
get_target_property(ZEL_JUCE_MODULE_PATH juce::juce_core INTERFACE_JUCE_MODULE_PATH)
target_include_directories(zel_juce PUBLIC "${ZEL_JUCE_MODULE_PATH}")
foreach(module juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
               juce_audio_basics juce_audio_devices juce_audio_formats juce_audio_processors juce_audio_utils juce_dsp)
    target_compile_definitions(zel_juce PUBLIC JUCE_MODULE_AVAILABLE_${module}=1)
endforeach()
# JUCE checks at link time that every unit agrees on debug or release.
target_compile_definitions(zel_juce PUBLIC
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    $<IF:$<CONFIG:Debug>,DEBUG=1,NDEBUG=1>
    $<IF:$<CONFIG:Debug>,_DEBUG=1,_NDEBUG=1>)
set_target_properties(zel_juce PROPERTIES VISIBILITY_INLINES_HIDDEN TRUE CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden)

# The wrapper targets see only the shared code's include paths.
target_include_directories(ZEL PRIVATE "${ZEL_JUCE_MODULE_PATH}/juce_audio_processors/format_types/VST3_SDK")

if(NOT ZEL_BUILD_PLUGIN)
    set_target_properties(ZEL_VST3 PROPERTIES EXCLUDE_FROM_ALL TRUE)
    return()
endif()

# The VST3 wrapper compiles from a copy that keeps the other views served when one of several is
# removed; cmake/Vst3WrapperCopy.cmake says why and when it can go.
set(zel_vst3_client "${ZEL_JUCE_MODULE_PATH}/juce_audio_plugin_client")
set(zel_vst3_wrapper_folder "${CMAKE_BINARY_DIR}/vst3-wrapper")

include(cmake/Vst3WrapperCopy.cmake)
zel_copy_juce_vst3_wrapper("${zel_vst3_client}" "${zel_vst3_wrapper_folder}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${zel_vst3_client}/juce_audio_plugin_client_VST3.cpp" "${zel_vst3_client}/VST3/juce_VST3_Wrapper.cpp")

# JUCE hands the wrapper's source to ZEL_VST3, its only user, through this interface library.
get_target_property(zel_vst3_sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
list(TRANSFORM zel_vst3_sources REPLACE "^.*/juce_audio_plugin_client_VST3\\.cpp$"
    "${zel_vst3_wrapper_folder}/juce_audio_plugin_client_VST3.cpp")
set_target_properties(juce_audio_plugin_client_VST3 PROPERTIES INTERFACE_SOURCES "${zel_vst3_sources}")
# The installed VST3 folder comes after the copy's own folder, so the wrapper's other relative
# includes ("../utility/...") find the installed files.
set_source_files_properties("${zel_vst3_wrapper_folder}/juce_audio_plugin_client_VST3.cpp"
    PROPERTIES INCLUDE_DIRECTORIES "${zel_vst3_client}/VST3")
