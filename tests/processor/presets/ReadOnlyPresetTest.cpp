/*
 * Checks that installing the factory presets and saving a user preset give up without changing
 * files whose permission bits forbid writing. Each test prepares files in the fixture's temporary
 * home and, when running as root, hands that home to an unprivileged user. It then narrows the
 * modes and runs the probe program, which inherits HOME, so that the preset operation meets the
 * permission check. Afterwards the test reads the files back itself. SetUp skips every test when
 * the probe cannot be run unprivileged.
 */
#include "PresetTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace PresetTestSupport;

namespace
{
// The user and group id that run() passes to setpriv and that giveToUnprivilegedUser() hands the
// files to.
constexpr uid_t unprivilegedId = 65534;

/** Runs the preset probe as an unprivileged user: as itself when the tests
    are not root, else through setpriv as nobody. HOME is inherited. */
class UnprivilegedProbe
{
public:
    static bool isAvailable (juce::String& reason)
    {
        // A ping needs no preset library, so any other answer means the probe itself cannot run
        // here, the start-failure text from run() included.
        const auto output = run ({ "ping" });

        if (output.trim() == "pong")
            return true;

        reason = "the preset probe cannot run as an unprivileged user here: " + output.trim();
        return false;
    }

    static juce::String run (const juce::StringArray& arguments)
    {
        juce::StringArray command;

        // Root passes every permission check, so as root the probe is started through setpriv
        // under the unprivileged ids, with its supplementary groups cleared.
        if (::geteuid() == 0)
            command.addArray ({ "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups" });

        command.add (ZEL_PRESET_PROBE_PATH);
        command.addArray (arguments);

        juce::ChildProcess process;

        // Standard error is read as well, so that a failing probe's usage text or error lands in
        // the output and in the skip reason.
        if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
            return "could not start " + command.joinIntoString (" ");

        auto output = process.readAllProcessOutput();
        // The output is read until the probe closes it; the wait that follows is bounded to 60
        // seconds.
        process.waitForProcessToFinish (60000);
        return output;
    }
};

/** Hands the folder and everything in it to the unprivileged user, so that
    only the permission bits set by the test stand in its way. */
void giveToUnprivilegedUser (const juce::File& folder)
{
    // When not root, the probe runs as the test's own user, who already owns the files.
    if (::geteuid() != 0)
        return;

    ASSERT_EQ (::chown (folder.getFullPathName().toRawUTF8(), unprivilegedId, unprivilegedId), 0);

    // The iteration is recursive, so every file and folder below is handed over, not only the top
    // folder.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
        ASSERT_EQ (::chown (entry.getFile().getFullPathName().toRawUTF8(), unprivilegedId, unprivilegedId), 0);
}

void setMode (const juce::File& file, mode_t mode) { ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), mode), 0); }
} // namespace

class ReadOnlyPresets : public PresetLibraryTest
{
protected:
    void SetUp() override
    {
        juce::String reason;

        if (! UnprivilegedProbe::isAvailable (reason))
            GTEST_SKIP() << reason.toStdString();
    }
};

TEST_F (ReadOnlyPresets, ReadOnlyFactoryFileStopsTheInstallation)
{
    const auto readOnly = factoryFile ("Kick Click");
    const auto stale = factoryFile ("Old Preset");
    const auto marker = root().getChildFile (PresetManager::markerFileName);
    writeText (readOnly, "edited by the user");
    writeText (stale, "old");
    writeText (marker, "Factory/Old Preset.mrv\n");
    giveToUnprivilegedUser (home.getFolder());
    // The mode is narrowed only after the file's content is written and ownership is handed over,
    // since a 0444 file could no longer be written by an unprivileged test.
    setMode (readOnly, 0444);

    // install=0 reports an incomplete installation. The read-only file keeps the user's edit, the
    // stale file listed in the marker is not removed and the marker is not rewritten, while
    // another factory preset still holds its embedded bytes.
    EXPECT_EQ (UnprivilegedProbe::run ({ "install" }).trim(), "install=0");

    EXPECT_EQ (readOnly.loadFileAsString(), "edited by the user");
    EXPECT_TRUE (stale.existsAsFile());
    EXPECT_EQ (marker.loadFileAsString(), "Factory/Old Preset.mrv\n");
    EXPECT_EQ (bytesOf (factoryFile ("Rat Parade")), embeddedBytes ("Rat Parade.mrv"));
}

TEST_F (ReadOnlyPresets, ReadOnlyUserFolderRefusesTheSave)
{
    giveToUnprivilegedUser (home.getFolder());
    // Without write permission on the user folder, no new file can be created in it.
    setMode (library().getUserFolder(), 0555);

    // The expected outcome is code 3 with that message and an empty saved id, with no file
    // created.
    EXPECT_EQ (UnprivilegedProbe::run ({ "save", "Tone" }).trim(), "3|Write access denied for preset target.|");
    EXPECT_EQ (library().getUserFolder().getNumberOfChildFiles (juce::File::findFiles), 0);

    setMode (library().getUserFolder(), 0755);
}

TEST_F (ReadOnlyPresets, ReadOnlyUserPresetIsKept)
{
    const auto target = userFile ("Tone");
    writeText (target, "old bytes");
    giveToUnprivilegedUser (home.getFolder());
    // Only the file is made read-only and the user folder stays writable, so the refusal has to
    // come from the file's own mode.
    setMode (target, 0444);

    EXPECT_EQ (UnprivilegedProbe::run ({ "save", "Tone" }).trim(), "3|Write access denied for preset target.|");
    EXPECT_EQ (target.loadFileAsString(), "old bytes");
    EXPECT_EQ (library().getUserFolder().getNumberOfChildFiles (juce::File::findFiles), 1);
}
