# Copies one of JUCE's installed files into a build folder with texts replaced, so that a target
# can compile the copy while the installed JUCE stays as it is. An edit that no longer applies stops
# the configuration: the JUCE found is not the one the edit was written for.
#
# zel_copy_edited_juce_file(<edit name> <client> <destination> <relative path>
#                           <search> <replacement> [<search> <replacement>...])

function(zel_copy_edited_juce_file edit_name client destination relative_path)
    set(source "${client}/${relative_path}")
    file(READ "${source}" text)
    string(REPLACE "\r\n" "\n" text "${text}")

    # Each text is read from its own ARGV entry: the texts are C++ and hold the ';' of CMake lists.
    math(EXPR pairs_end "${ARGC} - 1")
    math(EXPR odd "${ARGC} % 2")

    if(ARGC LESS 6 OR odd)
        message(FATAL_ERROR "${edit_name}: ${relative_path} needs search and replacement texts in pairs")
    endif()

    foreach(index RANGE 4 ${pairs_end} 2)
        math(EXPR next "${index} + 1")
        set(search "${ARGV${index}}")
        set(replacement "${ARGV${next}}")
        string(FIND "${text}" "${search}" position)

        if(position EQUAL -1)
            message(FATAL_ERROR "${edit_name} cannot edit ${source}: this JUCE no longer holds\n${search}")
        endif()

        string(REPLACE "${search}" "${replacement}" text "${text}")
    endforeach()

    file(WRITE "${destination}/edit/${relative_path}" "${text}")
    # Touches the copy only when its text changes, so a new configuration rebuilds nothing.
    configure_file("${destination}/edit/${relative_path}" "${destination}/${relative_path}" COPYONLY)
endfunction()
