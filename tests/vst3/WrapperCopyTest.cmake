# Runs the configure-time copy of JUCE's VST3 wrapper on the installed JUCE, and on copies of it
# that read as a later JUCE, which must stop the configuration.
#   cmake -DJUCE_CLIENT=<juce_audio_plugin_client> -DCOPY_SCRIPT=<Vst3WrapperCopy.cmake> -DWORK=<folder> -P

include("${CMAKE_CURRENT_LIST_DIR}/../support/JuceCopyTestSupport.cmake")

# The installed JUCE: the wrapper and the file that includes it copied, the wrapper erasing one
# run-loop entry where it erased them all, and keeping its layout on a refused arrangement where it
# moved to the nearest one.
set(copied_files juce_audio_plugin_client_VST3.cpp VST3/juce_VST3_Wrapper.cpp)
expect_installed_copy_writes("${copied_files}")

file(READ "${WORK}/installed/VST3/juce_VST3_Wrapper.cpp" wrapper)
string(FIND "${wrapper}" "hostRunLoops.erase (runLoop)" erasesAll)
string(FIND "${wrapper}" "hostRunLoops.erase (entry)" erasesOne)
if(NOT erasesAll EQUAL -1 OR erasesOne EQUAL -1)
    message(FATAL_ERROR "the wrapper's copy still erases every entry of a run loop (${erasesAll}) or erases none alone (${erasesOne})")
endif()

string(FIND "${wrapper}" "setBusesLayoutWithoutEnabling (nextBest)" movesToNearest)
string(FIND "${wrapper}" "a refused arrangement leaves the layout as it was" keepsLayout)
if(NOT movesToNearest EQUAL -1 OR keepsLayout EQUAL -1)
    message(FATAL_ERROR "the wrapper's copy still moves to the nearest layout on a refusal (${movesToNearest}, ${keepsLayout})")
endif()

# A JUCE whose files read otherwise: one that erases a single entry itself, one that answers a
# refused arrangement otherwise, and one that includes the wrapper from elsewhere, where the copy
# would not be compiled.
expect_copy_stops_on_changed_file("${copied_files}" VST3/juce_VST3_Wrapper.cpp "hostRunLoops.erase (runLoop);"
                                  "hostRunLoops.erase (hostRunLoops.find (runLoop));")
expect_copy_stops_on_changed_file("${copied_files}" VST3/juce_VST3_Wrapper.cpp "if (pluginInstance->setBusesLayoutWithoutEnabling (nextBest))"
                                  "if (nextBest != pluginInstance->getBusesLayout() && pluginInstance->setBusesLayoutWithoutEnabling (nextBest))")
expect_copy_stops_on_changed_file("${copied_files}" juce_audio_plugin_client_VST3.cpp "\"VST3/juce_VST3_Wrapper.cpp\""
                                  "\"VST3/juce_VST3_Wrapper.mm\"")
