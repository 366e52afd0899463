/*
 * Drives the preset browser callout in a test editor window. It checks the rows built from the
 * preset tree on disk, where the box hangs, how it toggles and closes, and what clicking a row
 * does. Before each test the fixture writes five preset files and loads User/Kick Tight, so every
 * test starts from the same tree and current preset. Each helper works through the probe and
 * delivers pending messages before returning. A separate fixture tests the reopen guard's
 * arithmetic on a bare editor.
 */
#include "EditorTestSupport.h"
#include "SyntheticMouseEvent.h"

#include <gtest/gtest.h>

#include <set>

using Kind = PresetBrowserRowKind;

namespace
{
/** A fixture preset tree: the factory presets, user presets at two depths,
    a folder of its own and two files directly in the preset root. */
class PresetBrowserInWindow : public EditorTestSupport::PresetSceneTest
{
protected:
    // Two of these paths sit directly in the preset root; the first test relies on them being left
    // out of the browser, and Kick Click also shares its name with a factory preset.
    PresetBrowserInWindow()
    {
        for (const auto* path : { "User/Kick Tight", "User/Drums/Snare Crack", "Extra/Warm", "Crunch", "Kick Click" })
            writePreset (path);

        // Makes User/Kick Tight the current preset, which the row flags and the initial selection
        // are checked against.
        probe().loadPresetIntoActiveSlot ("User/Kick Tight");
    }

    // Flushes pending messages before looking the browser up; a missing browser is recorded as a
    // failure before the reference is taken.
    MrvDialog::PresetCalloutContent& openBrowser()
    {
        probe().openPresetBrowser();
        scene->deliverMessages();
        auto* browser = probe().presetBrowser();
        EXPECT_NE (browser, nullptr);
        return *browser;
    }

    juce::StringArray visibleTexts()
    {
        juce::StringArray texts;

        if (auto* browser = probe().presetBrowser())
            for (const auto& row : browser->getVisibleRows())
                texts.add (row.text);

        return texts;
    }

    // Returns the index of the first visible row with exactly this text, or -1; clickRow's
    // ASSERT_GE turns a missing row into a failure instead of a click.
    int rowIndexOf (const juce::String& text)
    {
        const auto& rows = probe().presetBrowser()->getVisibleRows();

        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].text == text)
                return (int) i;

        return -1;
    }

    // The point (20, 20) only builds the mouse event; the clicked row comes from the index
    // argument.
    void clickRow (int row)
    {
        auto* browser = probe().presetBrowser();
        ASSERT_NE (browser, nullptr);
        ASSERT_GE (row, 0);
        browser->listBoxItemClicked (row, mouseEventFor (*browser, { 20.0f, 20.0f }));
        scene->deliverMessages();
    }

    void clickRow (const juce::String& text) { clickRow (rowIndexOf (text)); }

    // The three bar buttons should carry the same menuHoverLock value; this fails if they disagree
    // and returns the first.
    bool barIsHoverLocked()
    {
        auto p = probe();
        const auto locks = { (bool) p.previousPreset().getProperties()["menuHoverLock"],
                             (bool) p.presetDisplay().getProperties()["menuHoverLock"],
                             (bool) p.nextPreset().getProperties()["menuHoverLock"] };
        EXPECT_TRUE (std::all_of (locks.begin(), locks.end(), [&] (bool l) { return l == *locks.begin(); }));
        return *locks.begin();
    }
};

// Default first and the rest alphabetical: the order shown under FACTORY, with the default pinned
// on top.
const juce::StringArray factoryNames { "Default",      "Bass But Bigger", "Bass Grind",      "Clanky Bass", "El Basico",
                                       "Fat Snare",    "Guitar Presence", "Huge Drum Rooms", "Kick Click",  "Kick Drum Enlarger",
                                       "Low End Mess", "Push Dem Mids",   "Rat Parade",      "Zelageddon" };
} // namespace

TEST_F (PresetBrowserInWindow, RowsFollowThePresetTree)
{
    auto& browser = openBrowser();
    const auto& rows = browser.getVisibleRows();

    juce::StringArray expected { "FACTORY" };
    expected.addArray (factoryNames);
    // The three empty texts are the separator, save and delete rows, which carry no text; the root
    // files Crunch and Kick Click are absent.
    expected.addArray ({ "EXTRA", "Warm", "USER", "Kick Tight", "Snare Crack", "", "", "" });
    EXPECT_EQ (visibleTexts(), expected) << "files in the preset root are not listed";

    std::set<juce::String> folderKeys;

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.text);

        if (row.kind == Kind::folder)
        {
            EXPECT_TRUE (folderKeys.insert (row.folderKey()).second) << "two folders share a key";
        }

        if (row.kind == Kind::preset)
        {
            EXPECT_EQ (row.isCurrent, row.key == "User/Kick Tight");
            // Anything outside User counts as factory, so Extra/Warm is marked factory too.
            EXPECT_EQ (row.isFactory, ! row.key.startsWith ("User/"));
            EXPECT_TRUE (library().presetFileForId (row.key).existsAsFile()) << "every listed preset loads its own file";
        }
    }

    // Snare Crack sits two levels deep yet shows only its name; its key keeps the full path.
    EXPECT_EQ (rows[(size_t) rowIndexOf ("Snare Crack")].key, "User/Drums/Snare Crack");
    EXPECT_EQ (rows.back().kind, Kind::deleteCurrentPreset);
    EXPECT_EQ (browser.getList().getSelectedRow(), rowIndexOf ("Kick Tight")) << "the current preset is selected";

    // The preset buttons step through the same presets.
    for (const auto& entry : probe().presetEntries())
        EXPECT_TRUE (entry.id.containsChar ('/')) << entry.id;
}

TEST_F (PresetBrowserInWindow, HangsBelowThePresetBarAndTheDisplayTogglesIt)
{
    auto p = probe();
    auto& editor = scene->getEditor();
    p.openStateMenu (0);

    // A click on the display opens it; it closes the state menu.
    p.click (p.presetDisplay());
    scene->deliverMessages();
    auto* box = p.presetBrowserBox();
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (p.stateMenuBox(), nullptr);
    EXPECT_FALSE (p.buttonFlash().isVisible()) << "the display does not flash";

    // 23 rows: 14 fit; 80 px left of "<", 6 px below the display.
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (54, 55, 406, 400));
    // The browser fills the box from its origin; the height of 400 is 14 rows of 28 px plus 8.
    EXPECT_EQ (p.presetBrowser()->getBounds(), juce::Rectangle<int> (0, 0, 406, 400));
    EXPECT_EQ (&box->getLookAndFeel(), sharedTransparentCalloutLookAndFeel().get());
    EXPECT_EQ (editor.getIndexOfChildComponent (box), editor.getNumChildComponents() - 1) << "above everything";
    EXPECT_TRUE (barIsHoverLocked());

    // Closed by a toggle, it stays closed for 220 ms.
    const juce::Component::SafePointer<juce::Component> closing (box);
    // A fixed time makes the 220 ms window exact: 5219 is still inside it, 5220 is not.
    const juce::uint32 now = 5000;
    p.togglePresetBrowser (now);
    EXPECT_EQ (p.presetBrowserBox(), nullptr);
    ASSERT_NE (closing, nullptr) << "dismissed later by the framework";
    EXPECT_FALSE (closing->isVisible()) << "never shown without its look-and-feel";
    EXPECT_FALSE (barIsHoverLocked());

    p.togglePresetBrowser (now + 219);
    EXPECT_EQ (p.presetBrowserBox(), nullptr);
    p.togglePresetBrowser (now + 220);
    EXPECT_NE (p.presetBrowserBox(), nullptr);

    // Opening the state menu closes it.
    p.openStateMenu (1);
    EXPECT_EQ (p.presetBrowserBox(), nullptr);
    p.closeStateMenu();
}

TEST_F (PresetBrowserInWindow, CollapsedFoldersStayCollapsedWhenItOpensAgain)
{
    openBrowser();
    clickRow ("USER");
    EXPECT_FALSE (probe().expandedFolders().at ("User"));
    EXPECT_EQ (probe().presetBrowserBox()->getHeight(), 400) << "20 rows still fill it";

    clickRow ("FACTORY");
    // Collapsing FACTORY hides its 14 presets, leaving 7 rows, so the box shrinks to 7 × 28 + 8 =
    // 204 px.
    EXPECT_EQ (visibleTexts(), juce::StringArray ({ "FACTORY", "EXTRA", "Warm", "USER", "", "", "" }));
    EXPECT_EQ (probe().presetBrowserBox()->getHeight(), 7 * 28 + 8);
    probe().closePresetBrowser();

    // Reopening keeps the stored folder states, so both folders stay shut and the box keeps the
    // shorter height in the same place.
    auto& again = openBrowser();
    EXPECT_EQ (visibleTexts(), juce::StringArray ({ "FACTORY", "EXTRA", "Warm", "USER", "", "", "" }));
    EXPECT_EQ (probe().presetBrowserBox()->getBounds(), juce::Rectangle<int> (54, 55, 406, 7 * 28 + 8));
    EXPECT_EQ (again.getList().getSelectedRow(), -1) << "the current preset is folded away";
}

TEST_F (PresetBrowserInWindow, ARowLoadsIntoTheActiveSlotAndClosesTheBrowser)
{
    openBrowser();
    const juce::Component::SafePointer<juce::CallOutBox> box (probe().presetBrowserBox());
    clickRow ("Rat Parade");

    EXPECT_EQ (activePreset(), "Factory/Rat Parade");
    EXPECT_EQ (probe().presetDisplay().getButtonText(), " Rat Parade ");
    EXPECT_TRUE (probe().presetFlash().isVisible());
    EXPECT_EQ (probe().presetFlash().getBounds(), probe().presetDisplay().getBounds());
    EXPECT_EQ (box, nullptr);
    EXPECT_FALSE (barIsHoverLocked());

    // The disabled delete row of a factory preset only closes the browser.
    clickRow ((int) openBrowser().getVisibleRows().size() - 1);
    EXPECT_EQ (probe().presetBrowserBox(), nullptr);
    EXPECT_EQ (probe().dialogCount(), 0);
}

using PresetBrowserGuard = EditorTestSupport::EditorTest;

TEST_F (PresetBrowserGuard, SurvivesTheCounterWrapping)
{
    // A fresh editor is never held back, whatever the counter reads.
    for (const juce::uint32 now : { 0u, 219u, 0xffffff80u, 0xffffffffu })
        EXPECT_FALSE (probe.isPresetBrowserReopenBlocked (now)) << now;

    // Armed at 0xffffffff, a query at armedAt + 1 wraps to 0 and must still be blocked, since 1 ms
    // is under 220. An elapsed time of 0xffffffff wraps to one tick before arming and must count
    // as long past.
    for (const juce::uint32 armedAt : { 1000u, 0xffffff00u, 0xffffffffu })
    {
        probe.armPresetBrowserReopenGuard (armedAt);

        for (const auto& [elapsed, blocked] : { std::pair { 0u, true },
                                                { 1u, true },
                                                { 219u, true },
                                                { 220u, false },
                                                { 221u, false },
                                                { 0x7fffffffu, false },
                                                { 0xffffffffu, false } })
            EXPECT_EQ (probe.isPresetBrowserReopenBlocked (armedAt + elapsed), blocked) << armedAt << " + " << elapsed;
    }
}
