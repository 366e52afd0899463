#pragma once

#include "HoverListBox.h"
#include "PanelPainter.h"
#include "PresetBrowserRow.h"

#include <functional>
#include <memory>
#include <vector>

namespace MrvDialog
{
/** The preset browser: a panel with a list of folder headers, presets, a
    separator, "Save Preset" and "Delete Current Preset". Folders collapse on a
    click; the current preset is checked, highlighted and scrolled into view;
    the height of the enclosing call-out box follows the visible rows.

    Row clicks call back synchronously; each callback may delete the content.
    The content keeps no pointer into its owner: it reaches the owner only
    through the callbacks and shares the folder state by a shared pointer. */
class PresetCalloutContent : public juce::Component, public juce::ListBoxModel
{
public:
    /** A null folderState makes the content keep its own. */
    PresetCalloutContent (std::vector<PresetBrowserRow> rows,
                          std::function<void (const juce::String&)> onLoadPresetToUse,
                          std::function<void()> onSavePresetToUse,
                          std::function<void()> onDeletePresetToUse,
                          bool deleteIsEnabled,
                          std::shared_ptr<PresetFolderState> folderStateToShare,
                          std::function<void()> onCloseToUse);
    ~PresetCalloutContent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent& event) override;

    /** Recomputes the visible rows, keeps the view steady, reselects the current row and resizes the box. */
    void rebuildRows();
    void toggleFolder (const PresetBrowserRow& folderRow);
    bool isFolderExpanded (const PresetBrowserRow& folderRow) const;
    /** Sizes the content, and the call-out box around it, to the visible rows. */
    void updateCalloutHeight();
    /** Puts the row above the given one at the top of the view. */
    void scrollToRow (int row);
    void selectCurrentRow();

    /** Where the call-out box's top-left is kept, in the coordinates of the box's parent. */
    void setAnchorPosition (juce::Point<int> position);

    const std::vector<PresetBrowserRow>& getVisibleRows() const noexcept { return visibleRows; }
    HoverListBox& getList() noexcept { return list; }

    static constexpr int rowHeight = 28;
    static constexpr int maxRowsInView = 14;
    /** min (rows, 14) x 28 + 8: at most 400 px. */
    static int heightForVisibleRows (int numVisibleRows);

private:
    PresetFolderState& folders();
    const PresetFolderState& folders() const;
    int findCurrentRow() const;

    std::vector<PresetBrowserRow> visibleRows;
    std::vector<PresetBrowserRow> sourceRows;
    std::shared_ptr<PresetFolderState> folderState;
    PresetFolderState ownFolderState;
    std::function<void (const juce::String&)> onLoadPreset;
    std::function<void()> onSavePreset;
    std::function<void()> onDeletePreset;
    std::function<void()> onClose;
    bool deleteEnabled = false;
    juce::Point<int> anchorPosition;
    bool hasAnchorPosition = false;
    bool pendingScrollToCurrent = false;
    juce::String lastToggledFolder;
    bool restoreFolderScroll = false;
    HoverListBox list { "PresetList", this };
    // The shadow images live while this panel does.
    ShadowCache::User shadowCache;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCalloutContent)
};
} // namespace MrvDialog
