/*
 * Lays out the gallery's captioned pictures into one image per sheet. SheetBuilder collects cells
 * and row breaks as they come, and build then makes two passes over the same rows, first to size
 * the image, then to draw the title, each picture and its caption. Every cell is at least 120
 * pixels wide, the pictures in a row are top-aligned, and each row is as tall as its tallest
 * picture plus room for the captions.
 */
#pragma once

#include "EmbeddedImage.h"
#include "FontSet.h"
#include "KitColours.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/* Pieces shared by the gallery's sheet files. */

inline const juce::Colour sheetBackground { 0xff18181b };

/** Lays captioned images out in rows. */
class SheetBuilder
{
public:
    explicit SheetBuilder (juce::String titleToUse) : title (std::move (titleToUse)) {}

    void add (const juce::String& caption, juce::Image image) { cells.push_back ({ caption, std::move (image) }); }
    /* A break is stored as the index of the next cell to be added, so a newRow after the last add
       never matches a cell and adds no row. */
    void newRow() { rowBreaks.push_back ((int) cells.size()); }

    juce::Image build() const
    {
        constexpr int gap = 24, captionHeight = 34, titleHeight = 56;
        std::vector<std::vector<const Cell*>> rows (1);

        for (size_t i = 0; i < cells.size(); ++i)
        {
            /* An empty current row is not followed by another, so a break before the first cell or
               two breaks in a row make no empty rows. */
            if (std::find (rowBreaks.begin(), rowBreaks.end(), (int) i) != rowBreaks.end() && ! rows.back().empty())
                rows.emplace_back();

            rows.back().push_back (&cells[i]);
        }

        /* A row is one gap plus each cell's width, at least 120, plus a gap after it; cells 208
           and 100 wide give 24 + 232 + 144 = 400. Each row adds its tallest picture, the 34 pixel
           caption band and a gap to the 56 pixel title height. */
        int width = 0, height = titleHeight;

        for (const auto& row : rows)
        {
            int rowWidth = gap, rowHeight = 0;

            for (auto* cell : row)
            {
                rowWidth += juce::jmax (cell->image.getWidth(), 120) + gap;
                rowHeight = juce::jmax (rowHeight, cell->image.getHeight());
            }

            width = juce::jmax (width, rowWidth);
            height += rowHeight + captionHeight + gap;
        }

        /* An RGB image cleared at creation and then filled with the sheet colour. */
        juce::Image sheet (juce::Image::RGB, width, height, true);
        juce::Graphics g (sheet);
        g.fillAll (sheetBackground);
        g.setColour (KitColours::lightText);
        g.setFont (fontBold (26.0f));
        g.drawText (title, gap, 12, width - 2 * gap, 34, juce::Justification::centredLeft, false);

        int y = titleHeight;
        g.setFont (fontMedium (15.0f));

        for (const auto& row : rows)
        {
            int x = gap, rowHeight = 0;

            for (auto* cell : row)
            {
                const auto cellWidth = juce::jmax (cell->image.getWidth(), 120);
                /* A picture narrower than 120 is centred in its cell; a 100 pixel picture is drawn
                   10 pixels in. */
                g.drawImageAt (cell->image, x + (cellWidth - cell->image.getWidth()) / 2, y);
                g.setColour (juce::Colour (0xffb8b6b0));
                /* The caption box reaches half a gap past each side of the cell and sits 6 pixels
                   below the picture, 20 high, inside the 34 pixel caption band. */
                g.drawText (cell->caption,
                            x - gap / 2,
                            y + cell->image.getHeight() + 6,
                            cellWidth + gap,
                            20,
                            juce::Justification::centredTop,
                            true);
                x += cellWidth + gap;
                rowHeight = juce::jmax (rowHeight, cell->image.getHeight());
            }

            y += rowHeight + captionHeight + gap;
        }

        return sheet;
    }

private:
    struct Cell
    {
        juce::String caption;
        juce::Image image;
    };

    juce::String title;
    std::vector<Cell> cells;
    std::vector<int> rowBreaks;
};
