/*
 * Loads an AAX library with dlopen and resolves its seven ACF entry points. It also finds the
 * framework's message-dispatch function, which the library does not export, by reading the ELF
 * symbol table from the file itself and adding the symbol's value to the load base given by
 * dlinfo. close unloads the library and then checks with RTLD_NOLOAD whether the process still
 * maps it. pumpMessages calls the dispatch function repeatedly until a call returns false.
 */
#include "PluginModule.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace
{
template <typename Function>
bool resolve (void* handle, const char* name, Function& function)
{
    // dlsym returns a void pointer, and only the member's declared function type decides how it is
    // later called.
    function = reinterpret_cast<Function> (dlsym (handle, name));
    return function != nullptr;
}

/** The offset of a function in the library file's own symbol table, or 0. */
ElfW (Addr) findLocalFunction (const std::string& file, const char* mangledName)
{
    // The static symbol table is read from the file because it need not be part of what the loader
    // maps.
    const auto descriptor = ::open (file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return 0;

    struct stat info
    {
    };
    // A mapping outlives its descriptor, so the descriptor is closed at once whether or not mmap
    // succeeded.
    void* mapped =
        fstat (descriptor, &info) == 0 ? mmap (nullptr, (size_t) info.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    ::close (descriptor);

    if (mapped == MAP_FAILED)
        return 0;

    ElfW (Addr) found = 0;
    const auto* bytes = static_cast<const unsigned char*> (mapped);
    const auto size = (size_t) info.st_size;
    const auto* header = reinterpret_cast<const ElfW (Ehdr)*> (bytes);

    // Tests offset + length <= size without doing the addition, so large header values cannot wrap
    // around: size 100, offset 90, length 20 gives 20 <= 10, which is false.
    const auto fits = [size] (size_t offset, size_t length) { return offset <= size && length <= size - offset; };

    // Each offset read from the file is bounds-checked before use: first the header, then the
    // whole section table.
    if (fits (0, sizeof (ElfW (Ehdr))) && std::memcmp (header->e_ident, ELFMAG, SELFMAG) == 0 &&
        fits (header->e_shoff, (size_t) header->e_shnum * sizeof (ElfW (Shdr))))
    {
        const auto* sections = reinterpret_cast<const ElfW (Shdr)*> (bytes + header->e_shoff);

        // The search stops at the first symbol table that yields a match.
        for (int i = 0; i < header->e_shnum && found == 0; ++i)
        {
            const auto& symbols = sections[i];

            // Only SHT_SYMTAB is searched, since the dynamic table holds just the exports; sh_link
            // names the string table that holds the symbol names.
            if (symbols.sh_type != SHT_SYMTAB || symbols.sh_link >= header->e_shnum || ! fits (symbols.sh_offset, symbols.sh_size))
                continue;

            const auto& names = sections[symbols.sh_link];
            if (! fits (names.sh_offset, names.sh_size))
                continue;

            const auto* entries = reinterpret_cast<const ElfW (Sym)*> (bytes + symbols.sh_offset);
            const auto* text = reinterpret_cast<const char*> (bytes + names.sh_offset);

            // strncmp is bounded by the bytes left in the string table after the name's offset.
            // Within one table, the last matching function wins.
            for (size_t s = 0; s < symbols.sh_size / sizeof (ElfW (Sym)); ++s)
                if (ELF64_ST_TYPE (entries[s].st_info) == STT_FUNC && entries[s].st_name < names.sh_size &&
                    std::strncmp (text + entries[s].st_name, mangledName, names.sh_size - entries[s].st_name) == 0)
                    found = entries[s].st_value;
        }
    }

    // The length unmapped is the same st_size that was mapped.
    munmap (mapped, size);
    return found;
}
} // namespace

std::string PluginModule::open (const std::string& file)
{
    // Opening a file first unloads any library opened before.
    close();

    struct stat info
    {
    };
    // Only a regular file is accepted, so a missing path or a directory is reported before dlopen
    // is tried.
    if (stat (file.c_str(), &info) != 0 || ! S_ISREG (info.st_mode))
        return "no AAX library at " + file;

    // RTLD_NOW resolves all symbols up front, so a missing dependency fails here rather than at
    // first use; RTLD_LOCAL keeps the library's symbols out of the global namespace.
    handle = dlopen (file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return "cannot load " + file + ": " + dlerror();

    // close needs the path to check afterwards whether the library is still loaded.
    path = file;

    // All seven entry points are required; the chain stops at the first missing one, and the
    // library is unloaded again.
    if (! (resolve (handle, "ACFRegisterPlugin", registerPlugin) && resolve (handle, "ACFRegisterComponent", registerComponent) &&
           resolve (handle, "ACFGetClassFactory", getClassFactory) && resolve (handle, "ACFCanUnloadNow", canUnloadNow) &&
           resolve (handle, "ACFStartup", startup) && resolve (handle, "ACFShutdown", shutdown) &&
           resolve (handle, "ACFGetSDKVersion", getSDKVersion)))
    {
        close();
        return file + " lacks an AAX entry point";
    }

    link_map* loaded = nullptr;
    // An offset of 0 means not found, and the dispatch pointer then stays null. l_addr is the load
    // base, so base 0x7f0000000000 plus symbol value 0x1234 gives the function at 0x7f0000001234.
    if (const auto offset = findLocalFunction (file, "_ZN4juce32dispatchNextMessageOnSystemQueueEb");
        offset != 0 && dlinfo (handle, RTLD_DI_LINKMAP, &loaded) == 0)
        dispatchNextMessage = reinterpret_cast<bool (*) (bool)> (loaded->l_addr + offset);

    return {};
}

bool PluginModule::close()
{
    // With nothing loaded, nothing can still be held, so the answer is true.
    if (handle == nullptr)
        return true;

    // The path is copied first because the reset below clears it along with the handle and every
    // entry point.
    const auto file = path;
    dlclose (handle);
    *this = PluginModule();

    // A library that is still mapped answers a lookup that may not load it.
    auto* stillLoaded = dlopen (file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    // A handle the probe returns is closed at once, so the probe leaves the reference count as it
    // found it.
    if (stillLoaded != nullptr)
        dlclose (stillLoaded);

    return stillLoaded == nullptr;
}

bool PluginModule::pumpMessages()
{
    if (dispatchNextMessage == nullptr)
        return false;

    // Calls repeat until one returns false; true is passed as returnIfNoPendingMessages.
    while (dispatchNextMessage (true))
    {
    }

    return true;
}
