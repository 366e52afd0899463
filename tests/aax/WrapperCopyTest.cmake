# Runs the configure-time copy of JUCE's AAX wrapper on the installed JUCE and on copies of it
# where one of the two switches no longer reads as expected, which must stop the configuration.
#   cmake -DJUCE_CLIENT=<juce_audio_plugin_client> -DCOPY_SCRIPT=<AaxWrapperCopy.cmake> -DWORK=<folder> -P

include("${CMAKE_CURRENT_LIST_DIR}/../support/JuceCopyTestSupport.cmake")

# The installed JUCE: both files copied with LF line endings and both switches undone, nothing else.
set(copied_files utility/juce_CheckSettingMacros.h AAX/juce_AAX_Wrapper.cpp)
expect_installed_copy_writes("${copied_files}")

file(READ "${WORK}/installed/utility/juce_CheckSettingMacros.h" settings)
file(READ "${WORK}/installed/AAX/juce_AAX_Wrapper.cpp" wrapper)
string(FIND "${settings}${wrapper}" "\r" carriageReturn)
string(FIND "${settings}" "disabled AAX support" forcedOff)
string(FIND "${wrapper}" "defined (_WIN64) || JUCE_LINUX)" linuxAccepted)
if(NOT carriageReturn EQUAL -1 OR NOT forcedOff EQUAL -1 OR linuxAccepted EQUAL -1)
    message(FATAL_ERROR "a copy kept CR line endings (${carriageReturn}), the settings header still forces the AAX build off "
                        "(${forcedOff}), or the wrapper's platform guard does not accept Linux (${linuxAccepted})")
endif()

# A JUCE whose files read otherwise: the copy stops and names the file it could not edit.
expect_copy_stops_on_changed_file("${copied_files}" utility/juce_CheckSettingMacros.h "# undef JucePlugin_Build_AAX" "#undef JucePlugin_Build_AAX")
expect_copy_stops_on_changed_file("${copied_files}" AAX/juce_AAX_Wrapper.cpp "defined (_WIN64))" "defined (_WIN64) || defined (__APPLE__))")
