# Copies JUCE's VST3 wrapper into a folder with two mends, for the VST3 build. Drop a mend once
# the JUCE found does the same itself: its edit then no longer applies and stops the configuration
# here, naming the text it looked for.
#
# Run loop. All plug-in instances in a process share one event handler that serves the framework's
# events on the host's run loop, with one entry for that run loop per attached view; hosts hand
# every view the same run loop. JUCE 7.0.5, which Debian ships, erases every entry for the run loop
# when one view is removed, so the views still open are no longer served: they take no clicks and
# do not paint. Later JUCE erases a single entry, and so does the copy.
#
# Refused bus arrangements. JUCE 7.0.5 answers an arrangement the plug-in refuses by moving the
# plug-in to the "nearest" layout it supports. Ardour asks for an arrangement after the one it has
# agreed to (stereo, then stereo in and mono out for a mono track with strict I/O), goes on with the
# channel count of its first arrangement whatever the answer, and the wrapper hands the plug-in a
# blank buffer for blocks that do not match its layout: the track falls silent. The copy leaves the
# layout as it was on a refusal, which the VST3 interfaces allow (the host reads back the layout the
# plug-in keeps), so the host's blocks still match it.
#
# The wrapper is compiled through juce_audio_plugin_client_VST3.cpp, which includes it by a path
# relative to itself, so that file is copied next to it unchanged. Every other file the wrapper
# includes is read where JUCE is installed.
#
# Also runs as a script: cmake -DJUCE_CLIENT=<juce_audio_plugin_client> -DDESTINATION=<folder> -P

include("${CMAKE_CURRENT_LIST_DIR}/JuceFileEdit.cmake")

function(zel_copy_juce_vst3_wrapper client destination)
    set(edit_name "The VST3 build's mends (cmake/Vst3WrapperCopy.cmake says when they can go)")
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
]=]
[=[
        // apply layout changes in reverse order as Steinberg says we should prioritize main buses
        const auto nextBest = [this, numInputBuses, numOutputBuses, &requestedLayout]
        {
            auto layout = pluginInstance->getBusesLayout();

            for (auto busIdx = jmax (numInputBuses, numOutputBuses) - 1; busIdx >= 0; --busIdx)
                for (const auto isInput : { true, false })
                    if (auto* bus = pluginInstance->getBus (isInput, busIdx))
                        bus->isLayoutSupported (requestedLayout.getChannelSet (isInput, busIdx), &layout);

            return layout;
        }();

        if (pluginInstance->setBusesLayoutWithoutEnabling (nextBest))
            bufferMapper.updateFromProcessor (*pluginInstance);

        return kResultFalse;
]=]
[=[
        // ZEL's build: a refused arrangement leaves the layout as it was. Hosts that go on with
        // the channels of the arrangement they agreed to before (Ardour on a mono track with
        // strict I/O) then still pass blocks that match it; moving to the "nearest" layout left
        // them unlike it, and the plug-in got a blank buffer. Goes with a JUCE that does this
        // itself (cmake/Vst3WrapperCopy.cmake).
        return kResultFalse;
]=])
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    zel_copy_juce_vst3_wrapper("${JUCE_CLIENT}" "${DESTINATION}")
endif()
