#pragma once

#include <AAX.h>
#include <IACFUnknown.h>

#include <string>

/** The plug-in's shared library, loaded with dlopen, and its seven entry points.

    The module runs no event loop of its own on this platform: the thread that drives it is the
    framework's message thread inside it, and the host pumps that thread's messages. The module
    exports nothing but its entry points, so the host finds the framework's dispatch function in
    the library's symbol table.
*/
class PluginModule
{
public:
    ~PluginModule() { close(); }

    /** Returns an error text when the file is missing, does not load or lacks an entry point. */
    std::string open (const std::string& path);

    /** Unloads the library; returns whether the process no longer holds it. */
    bool close();

    ACFRESULT (*registerPlugin) (IACFUnknown*, IACFPluginDefinition**) = nullptr;
    ACFRESULT (*registerComponent) (IACFUnknown*, uint32_t, IACFComponentDefinition**) = nullptr;
    ACFRESULT (*getClassFactory) (IACFUnknown*, const acfCLSID&, const acfIID&, void**) = nullptr;
    ACFRESULT (*canUnloadNow) (IACFUnknown*) = nullptr;
    ACFRESULT (*startup) (IACFUnknown*) = nullptr;
    ACFRESULT (*shutdown) (IACFUnknown*) = nullptr;
    ACFRESULT (*getSDKVersion) (uint64_t*) = nullptr;

    /** Delivers the messages waiting on the module's message thread; call it on that thread,
        and only while an object of the module is alive. Returns false when the library has no
        symbol table to find the dispatch function in.
    */
    bool pumpMessages();

private:
    void* handle = nullptr;
    std::string path;
    bool (*dispatchNextMessage) (bool returnIfNoPendingMessages) = nullptr;
};
