# Copies JUCE's AAX wrapper and its settings header into a folder and switches the wrapper on.
# Debian's JUCE switches it off twice: the settings header forces the AAX build to 0, and the
# wrapper compiles only on Windows and macOS. Only these two files are copied; every other file
# the wrapper includes is read where JUCE is installed. An edit that no longer applies stops with
# an error, since the wrapper would otherwise compile to nothing.
#
# Also runs as a script: cmake -DJUCE_CLIENT=<juce_audio_plugin_client> -DDESTINATION=<folder> -P

include("${CMAKE_CURRENT_LIST_DIR}/JuceFileEdit.cmake")

function(zel_copy_juce_aax_wrapper client destination)
    zel_copy_edited_juce_file("The AAX build" "${client}" "${destination}" utility/juce_CheckSettingMacros.h
        "#if JucePlugin_Build_AAX\n# warning JUCE/Debian disabled AAX support\n# undef JucePlugin_Build_AAX\n# define JucePlugin_Build_AAX 0\n#endif\n"
        "")
    zel_copy_edited_juce_file("The AAX build" "${client}" "${destination}" AAX/juce_AAX_Wrapper.cpp
        "#if JucePlugin_Build_AAX && (JUCE_INCLUDED_AAX_IN_MM || defined (_WIN32) || defined (_WIN64))\n"
        "#if JucePlugin_Build_AAX && (JUCE_INCLUDED_AAX_IN_MM || defined (_WIN32) || defined (_WIN64) || JUCE_LINUX)\n")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    zel_copy_juce_aax_wrapper("${JUCE_CLIENT}" "${DESTINATION}")
endif()
