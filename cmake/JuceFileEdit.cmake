# Copies one of JUCE's installed files into a build folder with one text replaced, so that a target
# can compile the copy while the installed JUCE stays as it is. An edit that no longer applies stops
# the configuration: the JUCE found is not the one the edit was written for.

function(zel_copy_edited_juce_file edit_name client destination relative_path search replacement)
    set(source "${client}/${relative_path}")
    file(READ "${source}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(FIND "${text}" "${search}" position)

    if(position EQUAL -1)
        message(FATAL_ERROR "${edit_name} cannot edit ${source}: this JUCE no longer holds\n${search}")
    endif()

    string(REPLACE "${search}" "${replacement}" text "${text}")
    file(WRITE "${destination}/edit/${relative_path}" "${text}")
    # Touches the copy only when its text changes, so a new configuration rebuilds nothing.
    configure_file("${destination}/edit/${relative_path}" "${destination}/${relative_path}" COPYONLY)
endfunction()
