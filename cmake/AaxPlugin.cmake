# The AAX build: JUCE's AAX wrapper compiled against the format library in aax/ into a shared
# library that links the plug-in's shared code, as JUCE links each of its format wrappers.

# The shared code serves both formats, as JUCE builds it for a plug-in made in both.
get_target_property(zel_shared_definitions ZEL COMPILE_DEFINITIONS)
list(TRANSFORM zel_shared_definitions REPLACE "^JucePlugin_Build_AAX=0$" "JucePlugin_Build_AAX=1")
set_target_properties(ZEL PROPERTIES COMPILE_DEFINITIONS "${zel_shared_definitions}")
# The one shared source that reads Debian's settings header, JUCE's plug-in utilities, holds nothing
# of AAX; the header's warning that it switches AAX off there says nothing about the build.
set_source_files_properties("${ZEL_JUCE_MODULE_PATH}/juce_audio_plugin_client/juce_audio_plugin_client_utils.cpp"
    PROPERTIES COMPILE_OPTIONS -Wno-cpp)

if(NOT ZEL_BUILD_PLUGIN)
    return()
endif()

set(zel_aax_client "${ZEL_JUCE_MODULE_PATH}/juce_audio_plugin_client")
set(zel_aax_wrapper_folder "${CMAKE_BINARY_DIR}/aax-wrapper")

include(cmake/AaxWrapperCopy.cmake)
zel_copy_juce_aax_wrapper("${zel_aax_client}" "${zel_aax_wrapper_folder}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${zel_aax_client}/utility/juce_CheckSettingMacros.h" "${zel_aax_client}/AAX/juce_AAX_Wrapper.cpp")

add_library(ZEL_AAX MODULE "${zel_aax_wrapper_folder}/AAX/juce_AAX_Wrapper.cpp")

# The installed AAX folder comes after the copy's own folder, so the wrapper's other relative
# includes ("../utility/...", "juce_AAX_Modifier_Injector.h") find the installed files.
target_include_directories(ZEL_AAX PRIVATE $<TARGET_PROPERTY:ZEL,INCLUDE_DIRECTORIES> "${zel_aax_client}/AAX")
target_link_libraries(ZEL_AAX PRIVATE ZEL zel_aax)
# JUCE silences its four-character codes for clang only.
target_compile_options(ZEL_AAX PRIVATE -Wno-multichar)

foreach(format AAX AU AUv3 LV2 Standalone Unity VST VST3)
    target_compile_definitions(ZEL_AAX PRIVATE "JucePlugin_Build_${format}=$<STREQUAL:${format},AAX>")
endforeach()

# The host finds the seven entry points by name; nothing else of the module is visible.
set(zel_aax_exports "${CMAKE_CURRENT_SOURCE_DIR}/aax/ModuleExports.map")
target_link_options(ZEL_AAX PRIVATE "-Wl,--no-undefined" "-Wl,--version-script=${zel_aax_exports}")
set_property(TARGET ZEL_AAX APPEND PROPERTY LINK_DEPENDS "${zel_aax_exports}")

set_target_properties(ZEL_AAX PROPERTIES
    PREFIX ""
    OUTPUT_NAME ZEL
    SUFFIX .so
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/ZEL_artefacts/$<CONFIG>/AAX/ZEL.aaxplugin/Contents/x86_64-linux"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN TRUE)
