#pragma once

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

/** Stops files from being created, replaced or deleted in a folder for one
    test, and lifts the protection afterwards. Root passes every permission
    check, so for root the folder is made immutable instead of read-only.
    isInEffect() tells whether the file system went along. */
class ScopedWriteProtection
{
public:
    explicit ScopedWriteProtection (const juce::File& folderToProtect) : folder (folderToProtect)
    {
        if (::geteuid() == 0)
            immutable = setImmutable (true);
        else
            readOnly = ::chmod (path(), 0555) == 0;

        const auto probe = folder.getNonexistentChildFile ("probe", ".tmp");
        inEffect = (immutable || readOnly) && ! probe.create().wasOk();
        probe.deleteFile();
    }

    ~ScopedWriteProtection()
    {
        if (immutable)
            setImmutable (false);

        if (readOnly)
            ::chmod (path(), 0755);
    }

    bool isInEffect() const noexcept { return inEffect; }

private:
    const char* path() const { return folder.getFullPathName().toRawUTF8(); }

    bool setImmutable (bool shouldBeImmutable) const
    {
        const auto descriptor = ::open (path(), O_RDONLY | O_DIRECTORY);

        if (descriptor < 0)
            return false;

        int flags = 0;
        auto done = ::ioctl (descriptor, FS_IOC_GETFLAGS, &flags) == 0;

        if (done)
        {
            flags = shouldBeImmutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl (descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        }

        ::close (descriptor);
        return done;
    }

    juce::File folder;
    bool immutable = false, readOnly = false, inEffect = false;

    JUCE_DECLARE_NON_COPYABLE (ScopedWriteProtection)
};
