/*
 * Exercises the preset browser content shown in a call-out: which rows the shared folder state
 * lets through, the height they give, what clicks on each kind of row call back, how rows are
 * highlighted and how hover follows the mouse. A Browser helper builds the content over a fixture
 * of folders, presets and action rows and records every callback as a string, so each test drives
 * the list-box methods and compares recorded calls, visible texts, the selected row or painted
 * pixels. The folder state is a shared map that outlives one Browser, so a later one shows the
 * folders as an earlier one left them.
 */
#include "PresetCalloutContent.h"
#include "KitTestSupport.h"
#include "TransparentCalloutLookAndFeel.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

using namespace MrvDialog;
using Kind = PresetBrowserRowKind;

namespace
{
// Folder rows use the name as id and its upper-case form as visible text, which is how the
// expected lists tell folders from presets; both flags stay false.
PresetBrowserRow folderRow (const char* name) { return { Kind::folder, name, juce::String (name).toUpperCase(), false, false }; }

// Separator and action rows are default rows with only the kind set, so their visible text is
// empty and they appear as "" in the expected lists.
PresetBrowserRow actionRow (Kind kind)
{
    PresetBrowserRow row;
    row.kind = kind;
    return row;
}

PresetBrowserRow presetRow (const juce::String& id, bool current = false)
{
    // The visible text is the part after the last slash, so "User/Drums/Kick Tight" shows as "Kick
    // Tight"; the last flag is set only for ids under "Factory/".
    return { Kind::preset, id, id.fromLastOccurrenceOf ("/", false, false), current, id.startsWith ("Factory/") };
}

/** Factory, two user folders and the action rows; "User/Drums/Kick Tight" is current. */
std::vector<PresetBrowserRow> fixtureRows()
{
    // With every folder expanded: folders at rows 0, 4 and 7, presets at 1 to 3, 5, 6 and 8, the
    // separator at 9, Save at 10 and Delete at 11; the row numbers in the tests refer to this
    // order.
    return { folderRow ("Factory"),
             presetRow ("Factory/Default"),
             presetRow ("Factory/Bass Grind"),
             presetRow ("Factory/Fat Snare"),
             folderRow ("Drums"),
             presetRow ("User/Drums/Kick Tight", true),
             presetRow ("User/Drums/Room"),
             folderRow ("User"),
             presetRow ("User/Vocal Edge"),
             actionRow (Kind::separator),
             actionRow (Kind::savePreset),
             actionRow (Kind::deleteCurrentPreset) };
}

/** A browser content with counted callbacks. */
struct Browser
{
    // Passing nullptr for the folder state, as several tests do, leaves the content with no shared
    // state to read or write.
    explicit Browser (std::shared_ptr<PresetFolderState> folders = std::make_shared<PresetFolderState>(),
                      std::vector<PresetBrowserRow> rows = fixtureRows(),
                      bool deleteEnabled = true) :
        folderState (folders)
    {
        // Each callback appends a fixed string to calls, so a test compares the whole ordered
        // sequence, for example "load Factory/Bass Grind" then "close".
        content = std::make_unique<PresetCalloutContent> (
            std::move (rows),
            [this] (const juce::String& id) { calls.add ("load " + id); },
            [this] { calls.add ("save"); },
            [this] { calls.add ("delete"); },
            deleteEnabled,
            folders,
            [this] { calls.add ("close"); });
        // Only the width is set; the height stays what the content chose from its visible rows,
        // which the tests read back.
        content->setSize (406, content->getHeight());
    }

    juce::StringArray visibleTexts() const
    {
        juce::StringArray texts;

        for (const auto& row : content->getVisibleRows())
            texts.add (row.text);

        return texts;
    }

    // The row index, not the point, picks the row; the point only has to lie inside the content.
    void clickRow (int row) { content->listBoxItemClicked (row, mouseEventFor (*content, { 20.0f, 20.0f })); }

    std::shared_ptr<PresetFolderState> folderState;
    std::unique_ptr<PresetCalloutContent> content;
    juce::StringArray calls;
};

// Paints one row into a transparent 398 by 28 image so its pixels can be sampled without showing a
// window.
juce::Image paintRow (PresetCalloutContent& content, int row, bool selected)
{
    juce::Image image (juce::Image::ARGB, 398, 28, true);
    juce::Graphics g (image);
    content.paintListBoxItem (row, g, 398, 28, selected);
    return image;
}

// Tells white text from dark text on the transparent background: a pixel must be both bright and
// nearly opaque to count.
bool hasBrightPixels (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.8f && image.getPixelAt (x, y).getAlpha() > 200)
                return true;

    return false;
}
} // namespace

TEST (PresetCalloutContent, VisibleRowsFollowTheFolderState)
{
    struct Case
    {
        const char* name;
        PresetFolderState before;
        juce::StringArray expected;
        int selectedRow;
    };

    // Folder names map to expanded flags and a folder with no entry shows expanded. With Factory
    // collapsed the current preset moves from row 5 to row 2; with Drums collapsed it is hidden,
    // so nothing is selected. An empty expected list means the rows of a Browser with fresh state.
    const Case cases[] = {
        { "all folders seen for the first time",
          {},
          { "FACTORY", "Default", "Bass Grind", "Fat Snare", "DRUMS", "Kick Tight", "Room", "USER", "Vocal Edge", "", "", "" },
          5 },
        { "factory collapsed earlier",
          { { "Factory", false } },
          { "FACTORY", "DRUMS", "Kick Tight", "Room", "USER", "Vocal Edge", "", "", "" },
          2 },
        { "the current preset's folder collapsed",
          { { "Drums", false }, { "User", true } },
          { "FACTORY", "Default", "Bass Grind", "Fat Snare", "DRUMS", "USER", "Vocal Edge", "", "", "" },
          -1 },
        { "keys compare case-sensitively", { { "drums", false } }, {}, 5 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Browser browser (std::make_shared<PresetFolderState> (c.before));
        const auto expected = c.expected.isEmpty() ? Browser().visibleTexts() : c.expected;

        EXPECT_EQ (browser.visibleTexts(), expected);
        EXPECT_EQ (browser.content->getList().getSelectedRow(), c.selectedRow);
        // Each visible row takes 28 pixels plus 8 in all, so twelve rows give 344.
        EXPECT_EQ (browser.content->getHeight(), expected.size() * 28 + 8);

        // Every folder now has an entry; entries made earlier keep their value.
        for (const auto* key : { "Factory", "Drums", "User" })
            EXPECT_EQ (browser.folderState->count (key), 1u) << key;

        // Entries set beforehand, including "drums", which names no folder, keep their value.
        for (const auto& [key, expanded] : c.before)
            EXPECT_EQ (browser.folderState->at (key), expanded);
    }
}

TEST (PresetCalloutContent, HeightFollowsTheVisibleRowsUpTo14)
{
    // Up to 14 rows the height is rows × 28 + 8, so 3 rows give 92; from 14 rows on it stays at
    // 400.
    for (const auto& [rows, height] : { std::pair { 0, 8 }, { 3, 92 }, { 13, 372 }, { 14, 400 }, { 20, 400 } })
    {
        std::vector<PresetBrowserRow> list;

        for (int i = 0; i < rows; ++i)
            list.push_back (presetRow ("Factory/P" + juce::String (i)));

        // No folder rows and no folder state: every preset is visible, so the row count alone sets
        // the height.
        Browser browser (nullptr, list);
        EXPECT_EQ (browser.content->getHeight(), height) << rows << " rows";
        EXPECT_EQ (PresetCalloutContent::heightForVisibleRows (rows), height);
    }
}

TEST (PresetCalloutContent, ClicksCallBackThenAskToClose)
{
    struct Case
    {
        const char* name;
        bool deleteEnabled;
        int row;
        juce::StringArray calls;
    };

    // Presets and enabled action rows call back and then ask to close; a disabled Delete only asks
    // to close; the separator and indices outside 0 to 11 do nothing.
    const Case cases[] = {
        { "a preset", true, 2, { "load Factory/Bass Grind", "close" } },
        { "Save Preset", true, 10, { "save", "close" } },
        { "Delete Current Preset", true, 11, { "delete", "close" } },
        { "Delete Current Preset while disabled", false, 11, { "close" } },
        { "the separator", true, 9, {} },
        { "beyond the last row", true, 12, {} },
        { "before the first row", true, -1, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Browser browser (nullptr, fixtureRows(), c.deleteEnabled);
        browser.clickRow (c.row);
        EXPECT_EQ (browser.calls, c.calls);
    }
}

TEST (PresetCalloutContent, ACallbackMayDeleteTheContent)
{
    // The load callback destroys the content that called it; the close request is then not made,
    // so closes stays 0. Save, delete and the folder state are null here.
    std::unique_ptr<PresetCalloutContent> content;
    int closes = 0;
    content = std::make_unique<PresetCalloutContent> (
        fixtureRows(),
        [&content] (const juce::String&) { content.reset(); },
        nullptr,
        nullptr,
        true,
        nullptr,
        [&closes] { ++closes; });

    content->listBoxItemClicked (1, mouseEventFor (*content, { 20.0f, 20.0f }));
    EXPECT_EQ (content, nullptr);
    EXPECT_EQ (closes, 0);
}

TEST (PresetCalloutContent, FolderClicksPersistInTheSharedStateAndKeepTheFolderAtTheTop)
{
    std::vector<PresetBrowserRow> rows;

    // Four folders of eight presets each: folder rows at 0, 9, 18 and 27, with "Bass/Preset 7" at
    // row 17 as the current preset.
    for (const auto* folder : { "Factory", "Bass", "Drums", "Keys" })
    {
        rows.push_back (folderRow (folder));

        for (int i = 0; i < 8; ++i)
            rows.push_back (presetRow (juce::String (folder) + "/Preset " + juce::String (i), juce::String (folder) == "Bass" && i == 7));
    }

    auto folders = std::make_shared<PresetFolderState>();
    {
        Browser browser (folders, rows);
        auto& list = browser.content->getList();
        // 36 rows exceed 14, so the height is capped at 400.
        ASSERT_EQ (browser.content->getHeight(), 400);

        // The current preset (row 17) lies below the view: after the first
        // layout the row above it heads the view.
        EXPECT_EQ (list.getSelectedRow(), 17);
        EXPECT_EQ (list.getViewport()->getViewPositionY(), 16 * 28);

        browser.clickRow (9); // "BASS"
        EXPECT_TRUE (browser.calls.isEmpty());
        EXPECT_FALSE (folders->at ("Bass"));
        // Collapsing Bass hides its eight presets: 36 − 8 = 28 rows remain.
        EXPECT_EQ (browser.content->getVisibleRows().size(), 28u);
        EXPECT_EQ (list.getViewport()->getViewPositionY(), 9 * 28) << "the toggled folder stands at the top";
        EXPECT_EQ (list.getSelectedRow(), -1) << "the current preset is hidden";

        // Once Factory collapses, Bass is row 1 and Drums row 2, so row 2 stays DRUMS for the
        // clicks that follow.
        browser.clickRow (0); // "FACTORY"
        browser.clickRow (2); // "DRUMS"
        // Four folder rows plus the eight Keys presets remain.
        EXPECT_EQ (browser.content->getVisibleRows().size(), 12u);
        EXPECT_EQ (browser.content->getHeight(), 12 * 28 + 8);

        // Two more clicks on DRUMS expand it and collapse it again, so only Keys is left expanded.
        browser.clickRow (2); // "DRUMS" again
        EXPECT_TRUE (folders->at ("Drums"));
        browser.clickRow (2);
    }

    // The next showing starts with the folders as they were left.
    Browser again (folders, rows);
    juce::StringArray expected { "FACTORY", "BASS", "DRUMS", "KEYS" };

    for (int i = 0; i < 8; ++i)
        expected.add ("Preset " + juce::String (i));

    EXPECT_EQ (again.visibleTexts(), expected);
}

TEST (PresetCalloutContent, RowHighlights)
{
    // Fill colours expected for the current row and for the hovered row.
    const auto current = juce::Colour (0xff1c1c1c);
    const auto hover = juce::Colour (0xd98e8e8e);

    struct Case
    {
        const char* name;
        bool deleteEnabled;
        int row;
        bool selected, hovered;
        juce::Colour expected;
    };

    // The current preset and a selected enabled action show the current colour; hover shows only
    // on other presets and on a disabled Delete; selection alone leaves a plain preset clear, and
    // the folder and separator stay clear when hovered.
    const Case cases[] = {
        { "current preset", true, 5, false, false, current },
        { "current preset, hovered", true, 5, false, true, current },
        { "other preset", true, 2, false, false, juce::Colours::transparentBlack },
        { "other preset, hovered", true, 2, false, true, hover },
        { "other preset, selected", true, 2, true, false, juce::Colours::transparentBlack },
        { "folder, hovered", true, 0, false, true, juce::Colours::transparentBlack },
        { "separator, hovered", true, 9, false, true, juce::Colours::transparentBlack },
        { "Save Preset, selected by the keys", true, 10, true, false, current },
        { "Delete Current Preset, selected", true, 11, true, false, current },
        { "Delete Current Preset disabled, selected", false, 11, true, false, juce::Colours::transparentBlack },
        { "Delete Current Preset disabled, hovered", false, 11, false, true, hover },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Browser browser (nullptr, fixtureRows(), c.deleteEnabled);
        browser.content->setSize (406, 400);
        auto& list = browser.content->getList();

        // Hover is set by a mouse move from the row component under the row's centre, in that
        // component's coordinates, and checked before painting.
        if (c.hovered)
        {
            // The mouse reaches the list through the row component under it.
            auto* holder = list.getViewport()->getViewedComponent();
            const auto centre = holder->getLocalPoint (&list, list.getRowPosition (c.row, true).getCentre());
            auto* row = holder->getComponentAt (centre);
            ASSERT_NE (row, nullptr);
            ASSERT_NE (row, holder);
            list.mouseMove (mouseEventFor (*row, row->getLocalPoint (holder, centre).toFloat(), {}));
            ASSERT_EQ (list.getHoveredRow(), c.row);
        }

        // Within one step of the premultiplied image's rounding.
        const auto pixel = paintRow (*browser.content, c.row, c.selected).getPixelAt (6, 14);
        EXPECT_EQ (pixel.getAlpha(), c.expected.getAlpha());
        EXPECT_NEAR (pixel.getRed(), c.expected.getRed(), 1);
        EXPECT_NEAR (pixel.getGreen(), c.expected.getGreen(), 1);
        EXPECT_NEAR (pixel.getBlue(), c.expected.getBlue(), 1);
    }

    // Disabled, the delete text is dark; enabled, white.
    Browser enabled (nullptr, fixtureRows(), true), disabled (nullptr, fixtureRows(), false);
    EXPECT_TRUE (hasBrightPixels (paintRow (*enabled.content, 11, false)));
    EXPECT_FALSE (hasBrightPixels (paintRow (*disabled.content, 11, false)));
}

TEST (PresetCalloutContent, HoverTracksTheRowUnderTheMouse)
{
    Browser browser;
    browser.content->setSize (406, 400);
    auto& list = browser.content->getList();

    // Rows are 28 high from y 0, so 3 × 28 + 5 falls in row 3 and a drag to 7 × 28 + 5 in row 7; x
    // = −3 lies outside the list and clears the hover, as does leaving the list.
    list.mouseMove (mouseEventFor (list, { 40.0f, 3 * 28.0f + 5.0f }, {}));
    EXPECT_EQ (list.getHoveredRow(), 3);
    list.mouseDrag (mouseEventFor (list, { 40.0f, 7 * 28.0f + 5.0f }, {}));
    EXPECT_EQ (list.getHoveredRow(), 7);
    list.mouseMove (mouseEventFor (list, { -3.0f, 28.0f }, {}));
    EXPECT_EQ (list.getHoveredRow(), -1);
    list.mouseMove (mouseEventFor (list, { 40.0f, 28.0f }, {}));
    list.mouseExit (mouseEventFor (list, { 40.0f, 28.0f }, {}));
    EXPECT_EQ (list.getHoveredRow(), -1);
}

TEST (PresetCalloutContent, TheCallOutBoxFollowsTheRowsAndStaysAnchored)
{
    juce::Component window;
    window.setSize (512, 528);
    auto lookAndFeel = sharedTransparentCalloutLookAndFeel();
    Browser browser;
    // The box is anchored to a strip one pixel high at (54, 49); it is then moved to (54, 55), the
    // point the content is told to keep.
    juce::CallOutBox box (*browser.content, { 54, 49, 406, 1 }, &window);
    box.setLookAndFeel (lookAndFeel.get());
    box.setArrowSize (0.0f);
    box.setBounds (box.getX(), box.getY(), 406, browser.content->getHeight());
    box.setTopLeftPosition (54, 55);
    browser.content->setAnchorPosition ({ 54, 55 });
    ASSERT_EQ (browser.content->getHeight(), 12 * 28 + 8);

    browser.clickRow (4); // "DRUMS" collapses
    // Delivers posted messages so any resize queued by the click reaches the box before the check.
    deliverPostedMessages();

    EXPECT_EQ (browser.content->getHeight(), 10 * 28 + 8);
    // Collapsing DRUMS hides two presets, so the box keeps its top left and width and shrinks to
    // 10 × 28 + 8 = 288.
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (54, 55, 406, 10 * 28 + 8));
    // The box stops using the shared look-and-feel and leaves the window before the locals are
    // destroyed.
    box.setLookAndFeel (nullptr);
    window.removeChildComponent (&box);
}
