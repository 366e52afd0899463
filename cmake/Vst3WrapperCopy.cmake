# Copies JUCE's VST3 wrapper into a folder with one mend that later JUCE made, for the VST3 build.
#
# All plug-in instances in a process share one event handler that serves the framework's events
# on the host's run loop, with one entry for that run loop per attached view; hosts hand every view
# the same run loop. JUCE 7.0.5, which Debian ships, erases every entry for the run loop when one
# view is removed, so the views still open are no longer served: they take no clicks and do not
# paint. Later JUCE erases a single entry, and so does the copy. Drop this copy once the JUCE found
# does that itself: the edit then no longer applies and stops the configuration here.
#
# The wrapper is compiled through juce_audio_plugin_client_VST3.cpp, which includes it by a path
# relative to itself, so that file is copied next to it unchanged. Every other file the wrapper
# includes is read where JUCE is installed.
#
# Also runs as a script: cmake -DJUCE_CLIENT=<juce_audio_plugin_client> -DDESTINATION=<folder> -P

include("${CMAKE_CURRENT_LIST_DIR}/JuceFileEdit.cmake")

function(zel_copy_juce_vst3_wrapper client destination)
    set(edit_name "The VST3 build's run-loop mend (cmake/Vst3WrapperCopy.cmake says when it can go)")
    set(include_line "#include \"VST3/juce_VST3_Wrapper.cpp\"\n")
    zel_copy_edited_juce_file("${edit_name}" "${client}" "${destination}" juce_audio_plugin_client_VST3.cpp
        "${include_line}" "${include_line}")
    zel_copy_edited_juce_file("${edit_name}" "${client}" "${destination}" VST3/juce_VST3_Wrapper.cpp
[=[
    void unregisterHandlerForFrame (IPlugFrame* plugFrame)
    {
        if (auto* runLoop = getRunLoopFromFrame (plugFrame))
            refreshAttachedEventLoop ([this, runLoop] { hostRunLoops.erase (runLoop); });
    }
]=]
[=[
    void unregisterHandlerForFrame (IPlugFrame* plugFrame)
    {
        // ZEL's build: erases this view's entry alone, as later JUCE does. Erasing by value took
        // the entries of the other views on the same run loop with it, and left them unserved.
        // Goes with a JUCE that does this itself (cmake/Vst3WrapperCopy.cmake).
        if (auto* runLoop = getRunLoopFromFrame (plugFrame))
        {
            refreshAttachedEventLoop ([this, runLoop]
            {
                const auto entry = hostRunLoops.find (runLoop);

                if (entry != hostRunLoops.end())
                    hostRunLoops.erase (entry);
            });
        }
    }
]=])
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    zel_copy_juce_vst3_wrapper("${JUCE_CLIENT}" "${DESTINATION}")
endif()
