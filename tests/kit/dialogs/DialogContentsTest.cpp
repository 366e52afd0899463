/*
 * Checks the dialog contents without showing a dialog. It covers the bounds laid out at each
 * dialog size, the texts, fonts and button captions taken from the constructor arguments, and the
 * preset name field staying on one line. Each layoutOf overload calls resized itself and gathers
 * the child bounds into one Layout, so the cases compare whole layouts.
 */
#include "ConfirmContent.h"
#include "DialogParts.h"
#include "FontSet.h"
#include "TextInputContent.h"

#include <gtest/gtest.h>

using namespace MrvDialog;

namespace
{
using Rect = juce::Rectangle<int>;

struct Layout
{
    Rect brand, title, message, field, confirm, cancel;
    // Defaults to true, so cases that leave it out expect a visible cancel button.
    bool cancelShown = true;
};

Layout layoutOf (ConfirmContent& c)
{
    c.resized();
    return { c.brandLabel.getBounds(), c.titleLabel.getBounds(),   c.messageLabel.getBounds(), {},
             c.okButton.getBounds(),   c.cancelButton.getBounds(), c.cancelButton.isVisible() };
}

Layout layoutOf (TextInputContent& c)
{
    c.resized();
    return { c.brandLabel.getBounds(),    c.titleLabel.getBounds(),   c.messageLabel.getBounds(), c.textEditor.getBounds(),
             c.confirmButton.getBounds(), c.cancelButton.getBounds(), c.cancelButton.isVisible() };
}
} // namespace

TEST (DialogContents, LayoutAtTheDialogSizes)
{
    const auto brandWidth = measureTextWidth (fontBold (16.0f), "Morvane  |");
    // The expected bounds are built from this measured width, so it is first held to a plausible
    // range.
    ASSERT_GT (brandWidth, 60);
    ASSERT_LT (brandWidth, 140);

    struct Case
    {
        const char* name;
        std::function<Layout()> lay;
        Layout expected;
    };

    // The two 128 px buttons and their 20 px gap are centred: (480 - 276) / 2 = 102, and 102 + 148
    // = 250. OK alone sits at (480 - 128) / 2 = 176. The button row always sits 54 px above the
    // bottom: 180 - 54 = 126 and 192 - 54 = 138.
    const Case cases[] = {
        { "question",
          []
          {
              ConfirmContent c ("Delete Preset", "Sure?", "Delete", "Cancel");
              return layoutOf (c);
          },
          { { 12, 6, brandWidth, 28 },
            { 12 + brandWidth, 6, 456 - brandWidth, 28 },
            { 14, 46, 452, 68 },
            {},
            { 102, 126, 128, 32 },
            { 250, 126, 128, 32 } } },
        { "message with OK only",
          []
          {
              ConfirmContent c ("Invalid Name", "Not valid.", "OK", "");
              return layoutOf (c);
          },
          { { 12, 6, brandWidth, 28 },
            { 12 + brandWidth, 6, 456 - brandWidth, 28 },
            { 14, 46, 452, 68 },
            {},
            { 176, 126, 128, 32 },
            {},
            false } },
        { "preset name",
          []
          {
              PresetNameContent c ("Save Preset", "Enter a name for the new preset", "My Preset");
              return layoutOf (c);
          },
          { { 12, 6, brandWidth, 36 },
            { 12 + brandWidth, 6, 456 - brandWidth, 36 },
            { 12, 53, 456, 16 },
            { 24, 75, 432, 32 },
            { 102, 138, 128, 32 },
            { 250, 138, 128, 32 } } },
        { "question squeezed below its header",
          []
          {
              ConfirmContent c ("T", "M", "", "Cancel");
              // Nothing is clamped to stay on screen. The same centring puts the buttons at x -98
              // and 50 and y 30 - 54 = -24, while the title width and message height shrink to 0.
              c.setSize (80, 30);
              return layoutOf (c);
          },
          { { 12, 6, 56, 18 }, { 68, 6, 0, 18 }, { 14, 36, 52, 0 }, {}, { -98, -24, 128, 32 }, { 50, -24, 128, 32 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto actual = c.lay();
        EXPECT_EQ (actual.brand, c.expected.brand);
        EXPECT_EQ (actual.title, c.expected.title);
        EXPECT_EQ (actual.message, c.expected.message);
        EXPECT_EQ (actual.field, c.expected.field);
        EXPECT_EQ (actual.confirm, c.expected.confirm);
        EXPECT_EQ (actual.cancelShown, c.expected.cancelShown);

        // The bounds of a hidden cancel button are not compared.
        if (c.expected.cancelShown)
        {
            EXPECT_EQ (actual.cancel, c.expected.cancel);
        }
    }
}

TEST (DialogContents, TextsSizesAndFonts)
{
    struct Case
    {
        juce::String okText, cancelText, okShown, cancelShown;
    };

    // Captions are upper-cased. An empty OK text falls back to OK, and an empty cancel text hides
    // the cancel button.
    for (const auto& c : { Case { "Delete", "Cancel", "DELETE", "CANCEL" },
                           Case { "Overwrite", "cancel", "OVERWRITE", "CANCEL" },
                           Case { "", "", "OK", "" },
                           Case { "OK", "", "OK", "" } })
    {
        ConfirmContent content ("Overwrite Preset", "\"Kick\" already exists. Overwrite it?", c.okText, c.cancelText);
        EXPECT_EQ (content.getBounds(), juce::Rectangle<int> (0, 0, 480, 180));
        EXPECT_EQ (content.brandLabel.getText(), "Morvane  |");
        EXPECT_EQ (content.titleLabel.getText(), "Overwrite Preset");
        EXPECT_EQ (content.messageLabel.getText(), "\"Kick\" already exists. Overwrite it?");
        EXPECT_EQ (content.okButton.getButtonText(), c.okShown);
        EXPECT_EQ (content.cancelButton.isVisible(), c.cancelShown.isNotEmpty());

        if (c.cancelShown.isNotEmpty())
        {
            EXPECT_EQ (content.cancelButton.getButtonText(), c.cancelShown);
        }
    }

    PresetNameContent name ("Save Preset", "Enter a name for the new preset", "My Preset");
    EXPECT_EQ (name.getBounds(), juce::Rectangle<int> (0, 0, 480, 192));
    EXPECT_EQ (name.titleLabel.getText(), "Save Preset");
    EXPECT_EQ (name.messageLabel.getText(), "Enter a name for the new preset");
    EXPECT_EQ (name.messageLabel.getFont().getHeight(), 15.0f);
    EXPECT_EQ (name.titleLabel.getFont().getHeight(), 16.0f);
    EXPECT_EQ (name.textEditor.getText(), "My Preset");
    EXPECT_EQ (name.confirmButton.getButtonText(), "SAVE");
    EXPECT_EQ (name.cancelButton.getButtonText(), "CANCEL");
    EXPECT_EQ (name.textEditor.findColour (juce::TextEditor::highlightColourId), juce::Colour (0x42d368ac));

    // A plain text input is 480 x 384, has OK as its caption and uses a 16 pt message font, where
    // the preset name content uses 15.
    TextInputContent plain ("Rename", "New name", "x");
    EXPECT_EQ (plain.getBounds(), juce::Rectangle<int> (0, 0, 480, 384));
    EXPECT_EQ (plain.confirmButton.getButtonText(), "OK");
    EXPECT_EQ (plain.messageLabel.getFont().getHeight(), 16.0f);
}

TEST (DialogContents, TheNameFieldStaysOneLine)
{
    PresetNameContent content ("Save Preset", "Enter a name for the new preset", "");
    int submits = 0;
    content.onSubmit = [&submits] { ++submits; };
    auto& field = content.textEditor;

    field.insertTextAtCaret ("Kick\nTight\r\n");
    // Return is consumed by the field and submits exactly once.
    EXPECT_TRUE (field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    // Each line-break character becomes a space: \n gives one and \r\n gives two, leaving two
    // trailing spaces.
    EXPECT_EQ (field.getText(), "Kick Tight  ");
    EXPECT_EQ (submits, 1);
    EXPECT_FALSE (field.isMultiLine());
}
