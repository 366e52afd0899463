# Runs the configure-time copy of JUCE's AAX wrapper on the installed JUCE and on copies of it
# where one of the two switches no longer reads as expected, which must stop the configuration.
#   cmake -DJUCE_CLIENT=<juce_audio_plugin_client> -DCOPY_SCRIPT=<AaxWrapperCopy.cmake> -DWORK=<folder> -P

function(run_copy client destination result_var output_var)
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DJUCE_CLIENT=${client}" "-DDESTINATION=${destination}" -P "${COPY_SCRIPT}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${result_var} "${result}" PARENT_SCOPE)
    set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")

# The installed JUCE: both files copied with LF line endings and both switches undone, nothing else.
run_copy("${JUCE_CLIENT}" "${WORK}/installed" result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the copy failed on the installed JUCE:\n${output}")
endif()
file(GLOB_RECURSE copied RELATIVE "${WORK}/installed" "${WORK}/installed/*")
list(FILTER copied EXCLUDE REGEX "^edit/")
list(SORT copied)
if(NOT copied STREQUAL "AAX/juce_AAX_Wrapper.cpp;utility/juce_CheckSettingMacros.h")
    message(FATAL_ERROR "copied more than the two files: ${copied}")
endif()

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
foreach(damage "utility/juce_CheckSettingMacros.h|# undef JucePlugin_Build_AAX|#undef JucePlugin_Build_AAX"
               "AAX/juce_AAX_Wrapper.cpp|defined (_WIN64))|defined (_WIN64) || defined (__APPLE__))")
    string(REPLACE "|" ";" damage "${damage}")
    list(GET damage 0 file)
    list(GET damage 1 search)
    list(GET damage 2 replacement)

    set(client "${WORK}/damaged-client")
    file(REMOVE_RECURSE "${client}")
    file(COPY "${JUCE_CLIENT}/utility/juce_CheckSettingMacros.h" DESTINATION "${client}/utility")
    file(COPY "${JUCE_CLIENT}/AAX/juce_AAX_Wrapper.cpp" DESTINATION "${client}/AAX")
    file(READ "${client}/${file}" text)
    string(REPLACE "${search}" "${replacement}" text "${text}")
    file(WRITE "${client}/${file}" "${text}")

    run_copy("${client}" "${WORK}/damaged" result output)
    string(FIND "${output}" "${client}/${file}:" named)
    if(result EQUAL 0 OR named EQUAL -1)
        message(FATAL_ERROR "the copy did not stop on ${file}, which no longer holds its switch, with an error naming it:\n${output}")
    endif()
endforeach()
