/*
 * Keeps preset files on disk and moves the parameter state in and out of them. The constructor
 * builds a Presets folder with Factory and User subfolders, seeds the factory folder from the
 * embedded resources once per process, then brings the listed factory files up to date against a
 * marker file and writes the live state as the default preset if none exists. Each write goes
 * through a temporary file beside the target. Loading reads a size-bounded file, parses it with a
 * bounded parser, checks the root type, strips the slot properties, keeps the live bypass,
 * replaces the parameter state with the loading and applying flags raised, and reports the preset
 * id through the load callback.
 */
#include "PresetManager.h"

#include "processor/BoundedXml.h"
#include "processor/ParameterIds.h"
#include "processor/ParameterState.h"
#include "processor/TextDecoding.h"

#include <BinaryData.h>

namespace
{
// Shared by every PresetManager in the process; once the first instance has claimed it, it is
// never cleared, so later plug-in instances skip the seeding even if the folder has been emptied
// since.
std::atomic<bool> factoryFolderSeeded { false };

// Buffer size for the temporary file's output stream.
constexpr int streamBufferBytes = 32768;
const juce::String factoryFolderName { "Factory" };
const juce::String userFolderName { "User" };
const juce::String defaultPresetFileName { "Default.mrv" };

// Preset resources are named after their file, spaces and dots turned into
// underscores, so "Bass But Bigger.mrv" is "Bass_But_Bigger_mrv".
bool isPresetResourceName (const juce::String& resourceName) { return resourceName.endsWithIgnoreCase ("_mrv"); }

// Only spaces and dots are replaced, and each by one underscore; every other character passes
// unchanged, which is why shippedPresetBytes falls back to matching original file names.
juce::String resourceNameForFile (const juce::String& fileName) { return fileName.replaceCharacters (" .", "__"); }

// One row of the BinaryData tables, gathered by index.
struct EmbeddedResource
{
    juce::String resourceName;
    juce::String fileName;
    const char* data = nullptr;
    int size = 0;
};

// The index must lie in 0..namedResourceListSize - 1, which every caller's loop keeps;
// getNamedResource fills size through its reference argument.
EmbeddedResource embeddedResourceAt (int index)
{
    EmbeddedResource resource;
    resource.resourceName = BinaryData::namedResourceList[index];
    resource.fileName = BinaryData::originalFilenames[index];
    resource.data = BinaryData::getNamedResource (BinaryData::namedResourceList[index], resource.size);
    return resource;
}

// Tries the derived resource name first, then scans the original file names case-insensitively; a
// name found with no data, or not found at all, gives an empty block.
juce::MemoryBlock shippedPresetBytes (const juce::String& fileName)
{
    int size = 0;

    if (auto* data = BinaryData::getNamedResource (resourceNameForFile (fileName).toRawUTF8(), size); data != nullptr && size > 0)
        return { data, (size_t) size };

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const auto resource = embeddedResourceAt (i);

        if (resource.fileName.equalsIgnoreCase (fileName))
            return resource.data != nullptr && resource.size > 0 ? juce::MemoryBlock (resource.data, (size_t) resource.size)
                                                                 : juce::MemoryBlock();
    }

    return {};
}

// A path relative to the presets folder becomes an id: backslashes turn into slashes and
// everything from the last case-sensitive occurrence of the extension is cut, so "User\My Kick"
// plus the extension gives "User/My Kick".
juce::String idFromRelativePath (const juce::String& relativePath)
{
    return relativePath.replaceCharacter ('\\', '/').upToLastOccurrenceOf (PresetManager::presetExtension, false, false);
}

// True when the folder exists or could be created; the constructor ignores the result, and each
// write checks again.
bool isFolderReady (const juce::File& folder) { return folder.isDirectory() || folder.createDirectory().wasOk(); }

/** Write access to the target when it exists, else to the folder that will hold it. */
bool mayWriteTarget (const juce::File& target)
{
    return target.existsAsFile() ? target.hasWriteAccess() : target.getParentDirectory().hasWriteAccess();
}

/** Writes the bytes to a temporary file next to the target, then lets it
    replace the target, so a failed write leaves the old file. The temporary
    file's size is checked because a short write is not reported by the
    stream. */
PresetResultCode writeThroughTemporaryFile (const juce::File& target, const void* data, size_t size)
{
    // The temporary file sits in the target's folder, so the final replace is a rename within one
    // folder; if the replace never happens, the temporary is deleted when this object goes out of
    // scope.
    juce::TemporaryFile temporary (target);

    {
        // The stream lives only in this scope, so it is closed and everything flushed before the
        // size check and the replace below.
        juce::FileOutputStream stream (temporary.getFile(), streamBufferBytes);

        if (stream.failedToOpen())
            return PresetResultCode::tempFileFailed;

        const auto written = stream.write (data, size);
        stream.flush();

        if (! written || stream.getStatus().failed())
            return PresetResultCode::writeFailed;
    }

    if (temporary.getFile().getSize() != (juce::int64) size)
        return PresetResultCode::writeFailed;

    // After a failure here the target keeps its old contents.
    if (! temporary.overwriteTargetFileWithTemporary())
        return PresetResultCode::replaceFailed;

    return PresetResultCode::ok;
}

// The size comparison comes first, so a file of a different length is never read.
bool fileHoldsBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    if (! file.existsAsFile() || file.getSize() != (juce::int64) bytes.getSize())
        return false;

    juce::MemoryBlock contents;
    return file.loadFileAsData (contents) && contents == bytes;
}

/** A shipped preset path may only name something inside the factory folder:
    the path rules keep out "User/", ':' and "..", and the resolved file is
    checked as well, since "./User/X.mrv" passes the textual rules. */
bool isFactoryPresetPath (const juce::String& path, const juce::File& presetRoot)
{
    // Textual screening: "Factory/Default" plus the extension passes, while a bare file name (no
    // slash), a trailing slash, any "..", a drive colon or a "User/" prefix of any case fails.
    if (path.isEmpty() || ! path.containsChar ('/') || path.endsWithChar ('/') || path.contains ("..") || path.containsChar (':') ||
        path.startsWithIgnoreCase ("User/"))
        return false;

    // Also rejects "." and ".." as whole segments, for example "Factory/./Kick".
    for (const auto& segment : juce::StringArray::fromTokens (path, "/", {}))
        if (segment == "." || segment == "..")
            return false;

    // isAChildOf accepts any depth below the factory folder, so nested factory subfolders are
    // allowed.
    return presetRoot.getChildFile (path).isAChildOf (presetRoot.getChildFile (factoryFolderName));
}

/** An id from outside (host state, clipboard, list) must stay below the preset root. */
bool isRelativeIdInsideRoot (const juce::String& id)
{
    // Refuses rooted, home-relative and drive-qualified ids and any ".." segment; backslashes are
    // not checked here, so callers turn them into slashes first, as presetFileForId does.
    if (id.startsWithChar ('/') || id.startsWithChar ('~') || id.containsChar (':'))
        return false;

    for (const auto& segment : juce::StringArray::fromTokens (id, "/", {}))
        if (segment == "..")
            return false;

    return true;
}

/** Reads at most limit + 1 bytes, so an oversized file is never loaded whole. */
bool readBoundedText (const juce::File& file, juce::int64 limit, juce::String& text)
{
    juce::FileInputStream stream (file);

    if (stream.failedToOpen())
        return false;

    juce::MemoryBlock bytes;
    // Asking for one byte past the limit is what exposes oversize files: with a limit of 100, a
    // 101-byte file yields 101 bytes and is refused, while a 100-byte file is accepted; an empty
    // file is refused too.
    stream.readIntoMemoryBlock (bytes, (juce::pointer_sized_int) limit + 1);

    if (bytes.isEmpty() || (juce::int64) bytes.getSize() > limit)
        return false;

    text = TextDecoding::fromBytes (bytes.getData(), bytes.getSize());
    return true;
}

/** Reads an integer the way the C library's atoi does, without its overflow. */
int leadingInteger (const juce::String& text)
{
    // Skips the same whitespace atoi does (space and tab through carriage return).
    auto p = text.getCharPointer();

    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;

    auto sign = 1;

    if (*p == '+' || *p == '-')
        sign = (p.getAndAdvance() == '-') ? -1 : 1;

    juce::int64 value = 0;

    // The value is clamped at every digit, so "99999999999" gives 2147483647 and "-99999999999"
    // gives -2147483647 instead of overflowing; reading stops at the first non-digit, so "1X"
    // gives 1.
    for (; *p >= '0' && *p <= '9'; ++p)
        value = juce::jmin ((juce::int64) std::numeric_limits<int>::max(), value * 10 + (*p - '0'));

    return (int) (sign * value);
}

// Repeats until neither a dot nor a space ends the string, then trims: "Kick . ." loses its dots
// and spaces one at a time and becomes "Kick".
juce::String withoutTrailingDotsAndSpaces (juce::String s)
{
    while (s.endsWithChar ('.') || s.endsWithChar (' '))
        s = s.dropLastCharacters (1);

    return s.trim();
}

// Names that cannot serve as a file name after cleaning: empty, "." and "..".
bool isInvalidPresetName (const juce::String& s) { return s.isEmpty() || s == "." || s == ".."; }

/** Raises the processor's loading and applying flags for one tree replacement
    and lowers them in reverse order, also when the replacement throws. */
class ScopedStateLoad
{
public:
    // Either flag may be null and is then left alone; loading is raised before applying, and the
    // destructor lowers them in the reverse order.
    ScopedStateLoad (std::atomic<bool>* loadingFlag, std::atomic<bool>* applyingFlag) : loading (loadingFlag), applying (applyingFlag)
    {
        if (loading != nullptr)
            loading->store (true);

        if (applying != nullptr)
            applying->store (true);
    }

    ~ScopedStateLoad()
    {
        if (applying != nullptr)
            applying->store (false);

        if (loading != nullptr)
            loading->store (false);
    }

private:
    std::atomic<bool>* loading;
    std::atomic<bool>* applying;

    JUCE_DECLARE_NON_COPYABLE (ScopedStateLoad)
};
} // namespace

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& parameterStateToUse,
                              const juce::String& vendor,
                              const juce::String& product,
                              std::atomic<bool>* applyingStateFlagToUse,
                              std::atomic<bool>* loadingStateFlagToUse,
                              LoadCallback onPresetLoadedToUse) :
    parameterState (&parameterStateToUse),
    applyingStateFlag (applyingStateFlagToUse), loadingStateFlag (loadingStateFlagToUse), onPresetLoaded (std::move (onPresetLoadedToUse))
{
    // Presets live under the user application data folder, as vendor/product/Presets.
    const auto applicationData = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    presetsFolder = applicationData.getChildFile (vendor).getChildFile (product).getChildFile ("Presets");
    factoryFolder = presetsFolder.getChildFile (factoryFolderName);
    userFolder = presetsFolder.getChildFile (userFolderName);

    for (const auto& folder : { presetsFolder, factoryFolder, userFolder })
        isFolderReady (folder);

    // The order matters: seeding writes the embedded presets (overwriting only the default one),
    // the install pass then rewrites any listed file whose bytes differ from the shipped ones, and
    // only after both does a missing default get written from the live state.
    seedFactoryFolderOncePerProcess();
    installFactoryPresets (factoryPresetList(), presetsFolder);

    // Reached only when no embedded default reached the disk, so the live parameter state at
    // construction becomes the default preset.
    if (! factoryFolder.getChildFile (defaultPresetFileName).existsAsFile())
        writeDefaultPreset();
}

PresetManager::~PresetManager() = default;

void PresetManager::seedFactoryFolderOncePerProcess()
{
    auto expected = false;

    // Only the first caller in the process finds false and proceeds; every other caller returns
    // here.
    if (! factoryFolderSeeded.compare_exchange_strong (expected, true))
        return;

    for (const auto& fileName : listEmbeddedPresets())
        writeEmbeddedPreset (fileName, embeddedPresetData (fileName), fileName.equalsIgnoreCase (defaultPresetFileName));
}

// Pairs each of the 14 shipped names with its file name and its path under the factory folder.
std::vector<FactoryPresetEntry> PresetManager::factoryPresetList()
{
    static const char* const names[] = { "Bass But Bigger", "Bass Grind",      "Clanky Bass",     "Default",    "El Basico",
                                         "Fat Snare",       "Guitar Presence", "Huge Drum Rooms", "Kick Click", "Kick Drum Enlarger",
                                         "Low End Mess",    "Push Dem Mids",   "Rat Parade",      "Zelageddon" };

    std::vector<FactoryPresetEntry> entries;

    for (auto* name : names)
    {
        const auto fileName = juce::String (name) + presetExtension;
        entries.push_back ({ fileName, factoryFolderName + "/" + fileName });
    }

    return entries;
}

// True only when every entry has a safe path and shipped bytes, every file ends up holding those
// bytes, every stale file from the previous marker is gone and the marker is written (or the list
// is empty).
bool PresetManager::installFactoryPresets (const std::vector<FactoryPresetEntry>& entries, const juce::File& presetRoot)
{
    if (! isFolderReady (presetRoot) || ! presetRoot.hasWriteAccess())
        return false;

    // The marker lists, one per line, the factory paths this function installed last time; paths
    // that have dropped off the list since are deleted below.
    const auto marker = presetRoot.getChildFile (markerFileName);
    juce::StringArray previous;

    if (juce::MemoryBlock markerBytes; marker.existsAsFile() && marker.loadFileAsData (markerBytes))
        previous = juce::StringArray::fromLines (TextDecoding::fromBytes (markerBytes.getData(), markerBytes.getSize()));

    juce::StringArray installed;
    auto incomplete = false;

    for (const auto& entry : entries)
    {
        const auto path = normalisePresetPath (entry.relativePath);

        if (! isFactoryPresetPath (path, presetRoot))
        {
            incomplete = true;
            continue;
        }

        installed.addIfNotAlreadyThere (path);

        const auto bytes = shippedPresetBytes (entry.fileName);

        if (bytes.isEmpty())
        {
            incomplete = true;
            continue;
        }

        const auto target = presetRoot.getChildFile (path);

        // A file that already holds the shipped bytes is left untouched, so repeated starts do not
        // rewrite identical presets.
        if (fileHoldsBytes (target, bytes))
            continue;

        // Renaming over a read-only file succeeds on some systems; a read-only
        // preset is the user's choice and counts as a failed write everywhere.
        if (! isFolderReady (target.getParentDirectory()) || ! mayWriteTarget (target) ||
            writeThroughTemporaryFile (target, bytes.getData(), bytes.getSize()) != PresetResultCode::ok ||
            ! fileHoldsBytes (target, bytes))
            incomplete = true;
    }

    // Any failure stops here before deletions and before the marker is rewritten, so the old
    // marker survives and the next construction retries the whole pass.
    if (incomplete)
        return false;

    auto deletionFailed = false;

    for (const auto& line : previous)
    {
        const auto path = normalisePresetPath (line);

        // A marker line that fails the factory path check is skipped, so no line can delete a file
        // outside the factory folder, and paths still installed are kept.
        if (! isFactoryPresetPath (path, presetRoot) || installed.contains (path))
            continue;

        const auto stale = presetRoot.getChildFile (path);

        if (stale.existsAsFile() && ! stale.deleteFile())
            deletionFailed = true;
    }

    if (deletionFailed)
        return false;

    // With nothing installed, no marker is written and the old one stays.
    if (installed.isEmpty())
        return true;

    // Sorted and newline-terminated, so the same list always gives the same marker bytes.
    installed.sortNatural();
    const auto text = installed.joinIntoString ("\n") + "\n";
    return writeBytesToFile (marker, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

// Trims, turns backslashes into slashes, drops leading slashes and collapses repeated ones: "
// \Factory\\Kick" becomes "Factory/Kick".
juce::String PresetManager::normalisePresetPath (const juce::String& relativePath)
{
    auto path = relativePath.trim().replaceCharacter ('\\', '/');

    while (path.startsWithChar ('/'))
        path = path.substring (1);

    while (path.contains ("//"))
        path = path.replace ("//", "/");

    return path;
}

bool PresetManager::writeBytesToFile (const juce::File& file, const void* data, size_t size)
{
    // An empty write is refused instead of producing an empty file.
    if (data == nullptr || size == 0)
        return false;

    if (! isFolderReady (file.getParentDirectory()) || ! mayWriteTarget (file))
        return false;

    return writeThroughTemporaryFile (file, data, size) == PresetResultCode::ok && file.existsAsFile() &&
           file.getSize() == (juce::int64) size;
}

// Keeps only resources named with the "_mrv" suffix that have data and an original file name, and
// whose text parses to a tree of the live state's type; duplicates are dropped and the list is
// sorted ignoring case.
juce::StringArray PresetManager::listEmbeddedPresets() const
{
    juce::StringArray fileNames;

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const auto resource = embeddedResourceAt (i);

        if (! isPresetResourceName (resource.resourceName) || resource.fileName.isEmpty() || resource.data == nullptr || resource.size <= 0)
            continue;

        if (isCompatiblePresetData (juce::String::fromUTF8 (resource.data, resource.size)))
            fileNames.addIfNotAlreadyThere (resource.fileName);
    }

    fileNames.sort (true);
    return fileNames;
}

// The first preset resource whose file name matches case-insensitively decides the result: empty
// or incompatible data gives an empty string, which makes writeEmbeddedPreset fail.
juce::String PresetManager::embeddedPresetData (const juce::String& fileName) const
{
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const auto resource = embeddedResourceAt (i);

        if (! isPresetResourceName (resource.resourceName) || ! resource.fileName.equalsIgnoreCase (fileName))
            continue;

        if (resource.data == nullptr || resource.size <= 0)
            return {};

        const auto text = juce::String::fromUTF8 (resource.data, resource.size);
        return isCompatiblePresetData (text) ? text : juce::String();
    }

    return {};
}

bool PresetManager::writeEmbeddedPreset (const juce::String& fileName, const juce::String& text, bool force)
{
    const auto target = factoryFolder.getChildFile (fileName);

    // Without force, an existing file counts as success whatever it holds.
    if (! force && target.existsAsFile())
        return true;

    if (text.isEmpty() || ! isFolderReady (target.getParentDirectory()) || ! mayWriteTarget (target))
        return false;

    return writeThroughTemporaryFile (target, text.toRawUTF8(), text.getNumBytesAsUTF8()) == PresetResultCode::ok &&
           target.existsAsFile() && target.getSize() > 0;
}

// Saves the live parameter state; the result is discarded.
void PresetManager::writeDefaultPreset() { savePresetFile (factoryFolder.getChildFile (defaultPresetFileName)); }

bool PresetManager::loadDefaultPreset()
{
    const auto file = factoryFolder.getChildFile (defaultPresetFileName);
    return file.existsAsFile() && loadPresetFile (file);
}

// Searches the presets folder recursively for files with the extension and returns their ids
// sorted ignoring case, such as "Factory/Default" or "User/My Kick".
juce::StringArray PresetManager::listPresetIds() const
{
    juce::StringArray ids;

    for (const auto& entry :
         juce::RangedDirectoryIterator (presetsFolder, true, juce::String ("*") + presetExtension, juce::File::findFiles))
        ids.add (idFromRelativePath (entry.getFile().getRelativePathFrom (presetsFolder)));

    ids.sort (true);
    return ids;
}

// An id containing a slash resolves directly under the presets folder; a bare name prefers an
// existing user file, then an existing factory file, and otherwise names a new file in the user
// folder, so "Kick Click" with no user copy resolves to the factory file.
juce::File PresetManager::presetFileForId (const juce::String& presetId) const
{
    auto s = presetId.trim().replaceCharacter ('\\', '/');

    if (s.endsWithIgnoreCase (presetExtension))
        s = s.upToLastOccurrenceOf (presetExtension, false, false).trim();

    if (! isRelativeIdInsideRoot (s))
        return {};

    const auto fileName = s + presetExtension;
    juce::File file;

    if (s.containsChar ('/'))
        file = presetsFolder.getChildFile (fileName);
    else if (const auto user = userFolder.getChildFile (fileName); user.existsAsFile())
        file = user;
    else if (const auto factory = factoryFolder.getChildFile (fileName); factory.existsAsFile())
        file = factory;
    else
        file = userFolder.getChildFile (fileName);

    // The resolved file must still lie inside the presets folder; anything else, and any id
    // rejected above, gives an empty File.
    return file.isAChildOf (presetsFolder) ? file : juce::File();
}

// Cleans a name for use as a file name: control characters and the characters illegal on Windows
// become spaces, runs of spaces collapse, and trailing dots and spaces go, so "My:Kick?.." becomes
// "My Kick"; errorText is set whenever the result is empty.
juce::String PresetManager::sanitisePresetName (const juce::String& name, juce::String& errorText)
{
    errorText.clear();
    auto s = name.trim();

    // Drops four characters whenever the name ends with the extension, ignoring case.
    if (s.endsWithIgnoreCase (presetExtension))
        s = s.dropLastCharacters (4);

    juce::String cleaned;

    for (auto c : s)
        cleaned += (c < 32 || juce::String ("\"*/:<>?\\|").containsChar (c)) ? (juce::juce_wchar) ' ' : c;

    while (cleaned.contains ("  "))
        cleaned = cleaned.replace ("  ", " ");

    s = withoutTrailingDotsAndSpaces (cleaned.trim());

    if (isInvalidPresetName (s))
    {
        errorText = "Preset name is invalid.";
        return {};
    }

    // Compared in upper case, so "con" and "Com1" are refused as well.
    if (isReservedWindowsName (s.toUpperCase()))
    {
        errorText = "Preset name is reserved on Windows.";
        return {};
    }

    // Cutting to 64 characters can expose trailing dots or spaces, so they are stripped again and
    // the name is rechecked.
    if (s.length() > 64)
        s = withoutTrailingDotsAndSpaces (s.substring (0, 64).trim());

    if (isInvalidPresetName (s))
    {
        errorText = "Preset name is invalid.";
        return {};
    }

    return s;
}

bool PresetManager::isReservedWindowsName (const juce::String& upperCaseName)
{
    if (upperCaseName == "CON" || upperCaseName == "PRN" || upperCaseName == "AUX" || upperCaseName == "NUL")
        return true;

    // Only the number right after the prefix counts: "LPT9" and "COM1X" are reserved, while
    // "LPT10", "COM0" and "COMPUTER" (read as 0) are not.
    if (upperCaseName.startsWith ("COM") || upperCaseName.startsWith ("LPT"))
    {
        const auto number = leadingInteger (upperCaseName.substring (3));
        return number >= 1 && number <= 9;
    }

    return false;
}

// The name is only trimmed here, not sanitised; a slash in it makes a subfolder, so "Drums/Kick"
// is saved as "User/Drums/Kick".
PresetResult PresetManager::saveUserPreset (const juce::String& name, juce::String& savedId)
{
    savedId.clear();
    const auto trimmed = name.trim();

    if (trimmed.isEmpty())
        return PresetResult::fail (PresetResultCode::invalidName, "Preset name cannot be empty.");

    if (trimmed.startsWithIgnoreCase (factoryFolderName + "/"))
        return PresetResult::fail (PresetResultCode::invalidName, "Cannot save into Factory.");

    const auto id = userFolderName + "/" + trimmed;
    const auto file = presetFileForId (id);

    // An empty path means presetFileForId refused the id, for example for a ".." segment; the
    // child check refuses anything that resolves outside the user folder.
    if (file.getFullPathName().isEmpty() || ! file.isAChildOf (userFolder))
        return PresetResult::fail (PresetResultCode::invalidName, "Invalid user preset path.");

    if (const auto result = savePresetFile (file); ! result.wasOk())
        return result;

    if (! file.existsAsFile() || file.getSize() <= 0)
        return PresetResult::fail (PresetResultCode::replaceFailed, "Preset file missing after save.");

    // savedId stays cleared on every failure and is set only here.
    savedId = id;
    return PresetResult::ok();
}

PresetResult PresetManager::checkPresetTarget (const juce::File& target)
{
    if (! isFolderReady (target.getParentDirectory()))
        return PresetResult::fail (PresetResultCode::folderNotCreated, "Failed to create preset parent directory.");

    if (! mayWriteTarget (target))
        return PresetResult::fail (PresetResultCode::notWritable, "Write access denied for preset target.");

    return PresetResult::ok();
}

PresetResult PresetManager::savePresetFile (const juce::File& target)
{
    if (const auto check = checkPresetTarget (target); ! check.wasOk())
        return check;

    auto copy = parameterState->copyState();
    // The slot flag and the preset name are removed, so a preset file never carries either.
    copy.removeProperty (ParameterState::isStateAProperty, nullptr);
    copy.removeProperty (ParameterState::presetNameProperty, nullptr);

    const auto xml = copy.createXml();

    if (xml == nullptr)
        return PresetResult::fail (PresetResultCode::serialiseFailed, "Could not serialise preset state.");

    const auto text = xml->toString();

    const auto written = writeThroughTemporaryFile (target, text.toRawUTF8(), text.getNumBytesAsUTF8());

    if (written == PresetResultCode::tempFileFailed)
        return PresetResult::fail (written, "Failed to open temporary preset file.");

    if (written == PresetResultCode::writeFailed)
        return PresetResult::fail (written, "Failed while writing temporary preset file.");

    // Any other failing code is reported as a failed replace.
    if (written != PresetResultCode::ok)
        return PresetResult::fail (PresetResultCode::replaceFailed, "Failed to replace preset target with temporary file.");

    return PresetResult::ok();
}

bool PresetManager::isCompatibleTree (const juce::ValueTree& tree) const
{
    // A preset is compatible only when its root type equals the live state's root type.
    return tree.isValid() && tree.getType() == parameterState->state.getType();
}

bool PresetManager::isCompatiblePresetData (const juce::String& text) const
{
    // The size limit is applied to the UTF-8 byte count before any parsing.
    if (text.isEmpty() || (juce::int64) text.getNumBytesAsUTF8() > maxPresetFileBytes)
        return false;

    const auto xml = BoundedXml::parse (text);
    return xml != nullptr && isCompatibleTree (juce::ValueTree::fromXml (*xml));
}

bool PresetManager::loadPresetFile (const juce::File& file, BypassOnLoad bypass)
{
    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
        return false;

    juce::String text;

    if (! readBoundedText (file, maxPresetFileBytes, text))
        return false;

    const auto xml = BoundedXml::parse (text);

    if (xml == nullptr)
        return false;

    auto tree = juce::ValueTree::fromXml (*xml);

    if (! isCompatibleTree (tree))
        return false;

    // Removing these keeps a loaded preset from changing the live slot selection or the slot's
    // preset name.
    tree.removeProperty (ParameterState::isStateAProperty, nullptr);
    tree.removeProperty (ParameterState::presetNameProperty, nullptr);
    ParameterState::readParamValues (tree, *parameterState);

    // The preset's own bypass never replaces the live one, not for a single
    // block: the live value goes into the tree before it replaces the state.
    if (bypass == BypassOnLoad::keepLive)
        ParameterState::keepLiveParam (parameterState->copyState(), tree, ParameterIds::bypassOn);

    {
        // The flags are raised only around the replacement itself and are lowered even if
        // replaceState throws.
        const ScopedStateLoad raised (loadingStateFlag, applyingStateFlag);
        parameterState->replaceState (tree);
    }

    // Called only after a successful replacement, with the id relative to the presets folder, for
    // example "User/My Kick".
    if (onPresetLoaded)
        onPresetLoaded (presetIdForFile (file));

    return true;
}

juce::String PresetManager::presetIdForFile (const juce::File& file) const
{
    return idFromRelativePath (file.getRelativePathFrom (presetsFolder));
}
