/*
 * Shows the preset list in a call-out panel and turns row clicks into load, save, delete and close
 * callbacks. sourceRows keeps every row it was given. rebuildRows filters them into visibleRows by
 * dropping preset rows under a collapsed folder, and the list box sees only visibleRows through
 * getNumRows and paintListBoxItem. Folder state lives in the shared map when one is given,
 * otherwise in ownFolderState, so a shared map keeps collapses across showings. After each
 * rebuild, the content sizes itself and its CallOutBox to the row count and pins the box to its
 * anchor.
 */
#include "PresetCalloutContent.h"

#include "FontSet.h"
#include "KitColours.h"
#include "PanelPainter.h"

namespace MrvDialog
{
namespace
{
void drawFolderIcon (juce::Graphics& g, juce::Rectangle<float> area, float alpha)
{
    // Skips building paths when the clip leaves nothing to draw.
    if (g.isClipEmpty())
        return;

    // The icon fits in a square of side s centred in the area. r is a corner radius capped at 3
    // px, and b is the top of the body. Example for a 28 px row: the area is 20 x 16, so s = 16, r
    // = min (2.88, 3) = 2.88 and b = y0 + 5.28.
    const auto s = juce::jmin (area.getWidth(), area.getHeight());
    const auto x0 = area.getCentreX() - s * 0.5f, y0 = area.getCentreY() - s * 0.5f;
    const auto r = juce::jmin (0.18f * s, 3.0f);
    const auto b = y0 + 0.33f * s;

    juce::Path folder;
    // Traces one closed outline: from the body's top-left, up over the tab between 0.2 s and 0.65
    // s, along the top, and around the body with quadratic rounded corners.
    folder.startNewSubPath (x0 + r, b);
    folder.lineTo (x0 + 0.1f * s, b);
    folder.lineTo (x0 + 0.2f * s, y0 + 0.18f * s);
    folder.lineTo (x0 + 0.65f * s, y0 + 0.18f * s);
    folder.lineTo (x0 + 0.75f * s, b);
    folder.lineTo (x0 + s - r, b);
    folder.quadraticTo (x0 + s, b, x0 + s, b + r);
    folder.lineTo (x0 + s, y0 + s - r);
    folder.quadraticTo (x0 + s, y0 + s, x0 + s - r, y0 + s);
    folder.lineTo (x0 + r, y0 + s);
    folder.quadraticTo (x0, y0 + s, x0, y0 + s - r);
    folder.lineTo (x0, b + r);
    folder.quadraticTo (x0, b, x0 + r, b);

    g.setColour (KitColours::white.withAlpha (alpha));
    g.strokePath (folder, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void drawCheckIcon (juce::Graphics& g, juce::Rectangle<float> area)
{
    if (g.isClipEmpty())
        return;

    // The tick's points are fractions of the area, so it scales with the row height.
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    juce::Path check;
    check.startNewSubPath (x + 0.15f * w, y + 0.55f * h);
    check.lineTo (x + 0.4f * w, y + 0.8f * h);
    check.lineTo (x + 0.85f * w, y + 0.2f * h);

    g.setColour (KitColours::white);
    g.strokePath (check, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// Only preset rows can be current; isCurrent on any other kind is ignored.
bool isCurrentPreset (const PresetBrowserRow& row) { return row.kind == PresetBrowserRowKind::preset && row.isCurrent; }
} // namespace

PresetCalloutContent::PresetCalloutContent (std::vector<PresetBrowserRow> rows,
                                            std::function<void (const juce::String&)> onLoadPresetToUse,
                                            std::function<void()> onSavePresetToUse,
                                            std::function<void()> onDeletePresetToUse,
                                            bool deleteIsEnabled,
                                            std::shared_ptr<PresetFolderState> folderStateToShare,
                                            std::function<void()> onCloseToUse) :
    sourceRows (std::move (rows)),
    folderState (std::move (folderStateToShare)), onLoadPreset (std::move (onLoadPresetToUse)),
    onSavePreset (std::move (onSavePresetToUse)), onDeletePreset (std::move (onDeletePresetToUse)), onClose (std::move (onCloseToUse)),
    deleteEnabled (deleteIsEnabled)
{
    setOpaque (false);
    addAndMakeVisible (list);
    list.setMultipleSelectionEnabled (false);
    list.setRowHeight (rowHeight);
    // A transparent list background and outline let the panel drawn in paint show through.
    list.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    list.setColour (juce::ListBox::outlineColourId, juce::Colours::transparentBlack);
    list.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, KitColours::scrollThumb);
    list.getVerticalScrollBar().setColour (juce::ScrollBar::trackColourId, KitColours::scrollTrack);

    // emplace inserts only missing keys, so a folder already collapsed in the shared map stays
    // collapsed, and new folders are recorded as expanded.
    for (const auto& row : sourceRows)
        if (row.kind == PresetBrowserRowKind::folder)
            folders().emplace (row.folderKey(), true);

    // The rows select the current preset; the scroll to it waits for the list's size.
    rebuildRows();
    // findCurrentRow searches only visible rows, so a current preset inside a collapsed folder
    // gets no scroll.
    pendingScrollToCurrent = findCurrentRow() >= 0;

    setWantsKeyboardFocus (true);
}

// The list holds this as its model. Clearing it stops the list from calling into this object while
// the members are destroyed.
PresetCalloutContent::~PresetCalloutContent() { list.setModel (nullptr); }

// Every read and write goes through here, so the shared map takes precedence over ownFolderState
// whenever it is set.
PresetFolderState& PresetCalloutContent::folders() { return folderState != nullptr ? *folderState : ownFolderState; }

const PresetFolderState& PresetCalloutContent::folders() const { return folderState != nullptr ? *folderState : ownFolderState; }

int PresetCalloutContent::findCurrentRow() const
{
    // Gives the index of the first current preset among the visible rows, or -1 if there is none.
    const auto found = std::find_if (visibleRows.begin(), visibleRows.end(), isCurrentPreset);
    return found != visibleRows.end() ? (int) std::distance (visibleRows.begin(), found) : -1;
}

int PresetCalloutContent::heightForVisibleRows (int numVisibleRows)
{
    // Examples: 3 rows give 3 x 28 + 8 = 92; 20 rows are capped at 14, giving 400; 0 or negative
    // counts give 8.
    return rowHeight * juce::jlimit (0, maxRowsInView, numVisibleRows) + 8;
}

bool PresetCalloutContent::isFolderExpanded (const PresetBrowserRow& folderRow) const
{
    const auto& map = folders();
    const auto found = map.find (folderRow.folderKey());
    // A folder with no stored state counts as expanded.
    return found == map.end() || found->second;
}

void PresetCalloutContent::rebuildRows()
{
    // The scroll position is read before updateContent and the resize, so it can be put back
    // afterwards.
    auto* viewport = list.getViewport();
    const auto viewPosition = viewport != nullptr ? viewport->getViewPosition() : juce::Point<int>();
    // std::exchange reads and clears the flag, so only the rebuild that directly follows a toggle
    // scrolls to the folder.
    const auto scrollToFolder = std::exchange (restoreFolderScroll, false);

    visibleRows.clear();
    // folderOpen starts true, so presets before any folder row are always shown. Separator, save
    // and delete rows are never filtered.
    bool folderOpen = true;

    for (const auto& row : sourceRows)
    {
        if (row.kind == PresetBrowserRowKind::folder)
            folderOpen = isFolderExpanded (row);
        else if (row.kind == PresetBrowserRowKind::preset && ! folderOpen)
            continue;

        visibleRows.push_back (row);
    }

    list.updateContent();
    // Resizing here, before the view position is set, lets the position apply to the list's new
    // size.
    updateCalloutHeight();

    auto newPosition = viewPosition;

    // After a toggle, the toggled folder goes to the top. For example, a folder at visible index 5
    // gives y = 5 x 28 = 140.
    if (scrollToFolder)
    {
        const auto folder = std::find_if (visibleRows.begin(),
                                          visibleRows.end(),
                                          [this] (const PresetBrowserRow& row)
                                          { return row.kind == PresetBrowserRowKind::folder && row.folderKey() == lastToggledFolder; });

        if (folder != visibleRows.end())
            newPosition.y = (int) std::distance (visibleRows.begin(), folder) * rowHeight;
    }

    // With no toggle, the old position is restored, so a rebuild does not jump the view.
    if (viewport != nullptr)
        viewport->setViewPosition (newPosition);

    const auto current = findCurrentRow();

    if (current >= 0)
    {
        // The first true means the list itself does not scroll; scrolling is done explicitly by
        // scrollToRow.
        list.selectRow (current, true, true);

        // After a toggle, the folder position wins over scrolling to the current preset.
        if (! scrollToFolder)
            scrollToRow (current);
    }
    else
    {
        list.deselectAllRows();
    }

    repaint();
}

void PresetCalloutContent::toggleFolder (const PresetBrowserRow& folderRow)
{
    const auto key = folderRow.folderKey();
    // The value is flipped from what isFolderExpanded reports, so a folder with no stored key
    // (expanded) is stored as false.
    folders()[key] = ! isFolderExpanded (folderRow);
    lastToggledFolder = key;
    restoreFolderScroll = true;
    rebuildRows();
}

void PresetCalloutContent::scrollToRow (int row)
{
    if (auto* viewport = list.getViewport())
        viewport->setViewPosition (viewport->getViewPositionX(), juce::jmax (row - 1, 0) * rowHeight);
    else
        list.scrollToEnsureRowIsOnscreen (row);
}

void PresetCalloutContent::selectCurrentRow()
{
    const auto current = findCurrentRow();

    if (current < 0)
        return;

    list.selectRow (current, true, true);
    scrollToRow (current);
}

void PresetCalloutContent::setAnchorPosition (juce::Point<int> position)
{
    anchorPosition = position;
    hasAnchorPosition = true;
}

void PresetCalloutContent::updateCalloutHeight()
{
    const auto height = heightForVisibleRows ((int) visibleRows.size());
    // Before the content is placed in a CallOutBox, only its own height changes.
    auto* box = findParentComponentOfClass<juce::CallOutBox>();

    if (box == nullptr)
    {
        if (getHeight() != height)
            setSize (getWidth(), height);

        return;
    }

    // The anchor, when set, replaces the box's own position as the target.
    const auto target = hasAnchorPosition ? anchorPosition : box->getPosition();

    if (getHeight() != height)
    {
        // The box is given the content's size, so it shrinks or grows with the visible rows.
        setBounds (getX(), getY(), getWidth(), height);
        box->setBounds (box->getX(), box->getY(), getWidth(), height);
    }

    box->setTopLeftPosition (target);

    // The box places itself again after a size change; put it back once that has run.
    juce::Timer::callAfterDelay (1,
                                 [safeBox = juce::Component::SafePointer<juce::CallOutBox> (box), target]
                                 {
                                     // The SafePointer is null if the box was closed within the
                                     // delay.
                                     if (auto* shown = safeBox.getComponent())
                                         shown->setTopLeftPosition (target);
                                 });
}

void PresetCalloutContent::resized()
{
    // The 4 px inset on each side matches the + 8 in heightForVisibleRows. The sizes are clamped
    // at zero for tiny bounds.
    list.setBounds (4, 4, juce::jmax (getWidth() - 8, 0), juce::jmax (getHeight() - 8, 0));

    // Only the first resize after construction selects and scrolls to the current preset, once the
    // list has a size.
    if (std::exchange (pendingScrollToCurrent, false))
        selectCurrentRow();
}

void PresetCalloutContent::paint (juce::Graphics& g)
{
    auto style = calloutPanelStyle (KitColours::midGrey);
    style.cornerRadius = 12.0f;
    drawPanel (g, getLocalBounds().toFloat(), style);
}

int PresetCalloutContent::getNumRows() { return (int) visibleRows.size(); }

void PresetCalloutContent::paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    if (! juce::isPositiveAndBelow (rowNumber, (int) visibleRows.size()))
        return;

    const auto& row = visibleRows[(size_t) rowNumber];
    const auto kind = row.kind;

    if (kind == PresetBrowserRowKind::preset || kind == PresetBrowserRowKind::savePreset ||
        kind == PresetBrowserRowKind::deleteCurrentPreset)
    {
        // A selected Save row is filled like the current preset. A selected Delete row is filled
        // only while delete is enabled. Preset rows use isCurrent rather than the selection.
        const auto selectedAction = rowIsSelected && (kind == PresetBrowserRowKind::savePreset ||
                                                      (kind == PresetBrowserRowKind::deleteCurrentPreset && deleteEnabled));
        const auto current = (kind == PresetBrowserRowKind::preset && row.isCurrent) || selectedAction;

        // Folders and separators never get a fill; other rows get the dark fill when current and
        // the hover fill under the mouse.
        if (current || list.getHoveredRow() == rowNumber)
        {
            g.setColour (current ? KitColours::nearBlack : KitColours::rowHover);
            g.fillRoundedRectangle (4.0f, 2.0f, (float) juce::jmax (width - 8, 0), (float) juce::jmax (height - 4, 0), 12.0f);
        }
    }

    // w leaves 20 px of margin for the text and the folder icon.
    const auto w = juce::jmax (width - 20, 0);
    const auto h = juce::jmax (height, 0);
    const auto drawRowText = [&g] (const juce::String& text, juce::Rectangle<int> area)
    { g.drawText (text, area, juce::Justification::centredLeft, true); };

    g.setColour (KitColours::white);

    switch (kind)
    {
        case PresetBrowserRowKind::folder:
        {
            g.setFont (fontBold (18.0f));
            // The folder name stops 26 px short of w, and the icon starts at w - 10. Example at
            // width 300: w = 280, the text spans 10 to 264 and the icon spans 270 to 290.
            drawRowText (row.text, { 10, 0, w - juce::jmin (w, 26), h });
            drawFolderIcon (g,
                            juce::Rectangle<int> (w - 10, 6, 20, juce::jmax (height - 12, 0)).toFloat(),
                            isFolderExpanded (row) ? 0.9f : 0.45f);
            break;
        }

        case PresetBrowserRowKind::preset:
        {
            g.setFont (fontMediumWithFallback (17.0f));
            const auto checkColumn = juce::jmin (w, 16);

            if (row.isCurrent)
            {
                // The tick sits at x = 12 in a column at most 16 px wide, and the name starts
                // after it at checkColumn + 10.
                drawCheckIcon (g, juce::Rectangle<int> (12, 6, juce::jmax (checkColumn - 4, 0), juce::jmax (height - 12, 0)).toFloat());
                g.setColour (KitColours::white);
                drawRowText ("  " + row.text, { checkColumn + 10, 0, w - checkColumn, h });
            }
            else
            {
                // Names that are not current start at 10, with seven leading spaces in place of
                // the check column.
                drawRowText ("       " + row.text, { 10, 0, w, h });
            }

            break;
        }

        case PresetBrowserRowKind::separator:
        {
            g.setColour (KitColours::black);
            // The separator is a 1 px black line at the vertical middle, 8 px in from each side.
            g.drawLine (8.0f, (float) (height / 2), (float) (width - 8), (float) (height / 2), 1.0f);
            break;
        }

        case PresetBrowserRowKind::savePreset:
        {
            g.setFont (fontMediumWithFallback (17.0f));
            drawRowText ("Save Preset", { 10, 0, w, h });
            break;
        }

        case PresetBrowserRowKind::deleteCurrentPreset:
        {
            g.setFont (fontMediumWithFallback (17.0f));
            // A disabled delete row is drawn in near-black text, and clicks on it load or delete
            // nothing.
            g.setColour (deleteEnabled ? KitColours::white : KitColours::nearBlack);
            drawRowText ("Delete Current Preset", { 10, 0, w, h });
            break;
        }
    }
}

void PresetCalloutContent::listBoxItemClicked (int rowNumber, const juce::MouseEvent&)
{
    if (! juce::isPositiveAndBelow (rowNumber, (int) visibleRows.size()))
        return;

    // The row is copied: toggleFolder rebuilds visibleRows and callbacks may delete this, either
    // of which would leave a reference dangling.
    const auto row = visibleRows[(size_t) rowNumber];

    // Folder and separator clicks never stay selected and never close the browser.
    if (row.kind == PresetBrowserRowKind::folder || row.kind == PresetBrowserRowKind::separator)
    {
        if (row.kind == PresetBrowserRowKind::folder)
            toggleFolder (row);

        list.deselectAllRows();
        return;
    }

    // Each callback may delete this content: call copies, and only ask to close while it lives.
    const juce::Component::SafePointer<PresetCalloutContent> alive (this);

    if (row.kind == PresetBrowserRowKind::preset)
    {
        // The clicked preset is selected at once, before the load callback runs.
        list.selectRow (rowNumber, true, true);

        if (auto load = onLoadPreset)
            load (row.key);
    }
    else if (row.kind == PresetBrowserRowKind::savePreset)
    {
        if (auto save = onSavePreset)
            save();
    }
    else if (deleteEnabled)
    {
        if (auto remove = onDeletePreset)
            remove();
    }

    if (auto* content = alive.getComponent())
        if (auto close = content->onClose)
            close();
}
} // namespace MrvDialog
