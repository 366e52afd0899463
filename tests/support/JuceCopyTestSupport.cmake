# Shared by the tests of the configure-time copies of JUCE's files, which run as cmake scripts with
# JUCE_CLIENT (the installed juce_audio_plugin_client), COPY_SCRIPT and WORK set.

function(run_copy client destination result_var output_var)
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DJUCE_CLIENT=${client}" "-DDESTINATION=${destination}" -P "${COPY_SCRIPT}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${result_var} "${result}" PARENT_SCOPE)
    set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# The installed JUCE: the copy succeeds and writes the given files, and no others, into WORK/installed.
function(expect_installed_copy_writes files)
    file(REMOVE_RECURSE "${WORK}")
    run_copy("${JUCE_CLIENT}" "${WORK}/installed" result output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the copy failed on the installed JUCE:\n${output}")
    endif()

    file(GLOB_RECURSE copied RELATIVE "${WORK}/installed" "${WORK}/installed/*")
    list(FILTER copied EXCLUDE REGEX "^edit/")
    list(SORT copied)
    list(SORT files)
    if(NOT copied STREQUAL files)
        message(FATAL_ERROR "the copy wrote ${copied}, not ${files}")
    endif()
endfunction()

# A JUCE whose files read otherwise: copies the given files of the installed client, replaces one
# text in one of them, and expects the copy to stop with an error that names that file.
function(expect_copy_stops_on_changed_file files file search replacement)
    set(client "${WORK}/changed-client")
    file(REMOVE_RECURSE "${client}")

    foreach(relative_path ${files})
        get_filename_component(folder "${client}/${relative_path}" DIRECTORY)
        file(COPY "${JUCE_CLIENT}/${relative_path}" DESTINATION "${folder}")
    endforeach()

    file(READ "${client}/${file}" text)
    string(REPLACE "${search}" "${replacement}" text "${text}")
    file(WRITE "${client}/${file}" "${text}")

    run_copy("${client}" "${WORK}/changed" result output)
    string(FIND "${output}" "${client}/${file}:" named)
    if(result EQUAL 0 OR named EQUAL -1)
        message(FATAL_ERROR "the copy did not stop on ${file}, which no longer holds the text it edits, with an error naming it:\n${output}")
    endif()
endfunction()
