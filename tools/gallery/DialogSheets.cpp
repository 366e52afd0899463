/*
 * Builds two gallery sheets, dialogs drawn over the pedal and the preset browser hung below its
 * preset bar, each picture from a fresh PedalScene that is rendered at scale 1 and then discarded.
 * The topHost and topContent helpers reach the topmost dialog through the scene's probe and cast
 * it to the kind the caller expects, so they must only be called once a dialog of that kind is on
 * top. Hover states are reached by driving a button's hover animation with explicit time stamps,
 * with no timer running.
 */
#include "GallerySupport.h"
#include "PedalSheets.h"

#include "BarButton.h"
#include "ConfirmContent.h"
#include "EditorScene.h"
#include "EmbeddedDialog.h"
#include "EmbeddedDialogHost.h"
#include "PresetCalloutContent.h"
#include "PresetDialogTexts.h"
#include "SyntheticMouseEvent.h"
#include "TextInputContent.h"

namespace
{
/** The real pedal, prepared as the gallery shows it, owning the dialogs shown over it. */
struct PedalScene : EditorScene
{
    PedalScene() { preparePedalForGallery (*this); }

    juce::Component* owner() { return &getEditor(); }
    juce::Image render() { return EditorScene::render (1.0f); }
};

// The reference dynamic_cast throws std::bad_cast if the top dialog is not an EmbeddedDialogHost,
// and the top dialog is dereferenced, so a dialog must already be open.
MrvDialog::EmbeddedDialogHost& topHost (PedalScene& scene)
{
    return dynamic_cast<MrvDialog::EmbeddedDialogHost&> (*scene.probe().topDialog());
}

template <typename ContentType>
ContentType& topContent (PedalScene& scene)
{
    // Throws std::bad_cast when the top dialog holds content of another type, so callers must open
    // the matching dialog first.
    return dynamic_cast<ContentType&> (*topHost (scene).content);
}

void hover (BarButton& button)
{
    // Sets the target at time 1000 and advances to 1150, 150 units later, so the button's hover
    // state comes from the given times alone.
    button.setHoverTarget (1.0f, 1000);
    button.advanceHover (1150);
}

void openNameDialog (PedalScene& scene)
{
    const auto prompt = PresetDialogTexts::saveNamePrompt();
    // Opens the save-name dialog with "Kick Tight" already filled in and no result callback.
    MrvDialog::showPresetNameDialog (scene.owner(), prompt.title, prompt.message, "Kick Tight", nullptr);
}

void openConfirmDialog (PedalScene& scene, const PresetDialogText& text, const juce::String& okText, const juce::String& cancelText)
{
    // An empty cancelText is passed for a message that has only an OK button, as in the
    // invalid-name picture below.
    MrvDialog::showConfirmDialog (scene.owner(), text.title, text.message, okText, cancelText, nullptr);
}

GallerySheet dialogSheet()
{
    SheetBuilder sheet ("Dialogs");

    {
        PedalScene scene;
        openConfirmDialog (scene, PresetDialogTexts::deleteQuestion ("Kick Tight"), "Delete", "Cancel");
        sheet.add ("question", scene.render());
    }
    {
        PedalScene scene;
        openConfirmDialog (scene, PresetDialogTexts::invalidName(), "OK", "");
        hover (topContent<MrvDialog::ConfirmContent> (scene).okButton);
        sheet.add ("message with OK only, hovered", scene.render());
    }

    sheet.newRow();

    {
        // The editor has a window of its own, so the text field really holds the focus.
        PedalScene scene;
        openNameDialog (scene);
        topContent<MrvDialog::PresetNameContent> (scene).textEditor.insertTextAtCaret ("Snare Crack");
        sheet.add ("preset name typed, focused", scene.render());
    }
    {
        PedalScene scene;
        openNameDialog (scene);
        hover (topContent<MrvDialog::PresetNameContent> (scene).confirmButton);
        sheet.add ("preset name preselected, SAVE hovered", scene.render());
    }
    {
        PedalScene scene;
        openNameDialog (scene);
        // A second dialog opened while the name dialog is still up stacks above it, so the picture
        // shows the question over the name dialog.
        openConfirmDialog (scene, PresetDialogTexts::overwriteQuestion ("Kick Tight"), "OVERWRITE", "CANCEL");
        sheet.add ("overwrite question over the name dialog", scene.render());
    }

    return { "dialogs.png", sheet.build() };
}

// isFactory follows from the key's "Factory/" prefix; rows made with an empty key, such as the
// separator and action rows, are never factory rows.
PresetBrowserRow row (PresetBrowserRowKind kind, const juce::String& key = {}, const juce::String& text = {}, bool current = false)
{
    PresetBrowserRow r;
    r.kind = kind;
    r.key = key;
    r.text = text;
    r.isCurrent = current;
    r.isFactory = key.startsWith ("Factory/");
    return r;
}

// Builds the full list, 17 rows: 0 is the Factory folder, 1 to 7 the factory presets, 8 Drums, 9
// and 10 its presets, 11 User, 12 and 13 its presets, 14 the separator, 15 Save Preset and 16
// Delete. The folder rows use their name as key and its upper case as text; a preset shows the
// part after its last "/" and is current only when its id equals currentId.
std::vector<PresetBrowserRow> browserRows (const juce::String& currentId)
{
    std::vector<PresetBrowserRow> rows;
    const auto folder = [&rows] (const juce::String& name)
    { rows.push_back (row (PresetBrowserRowKind::folder, name, name.toUpperCase())); };
    const auto preset = [&rows, &currentId] (const juce::String& id)
    { rows.push_back (row (PresetBrowserRowKind::preset, id, id.fromLastOccurrenceOf ("/", false, false), id == currentId)); };

    folder ("Factory");

    for (const auto* name : { "Default", "Bass But Bigger", "Bass Grind", "Clanky Bass", "El Basico", "Fat Snare", "Guitar Presence" })
        preset (juce::String ("Factory/") + name);

    folder ("Drums");
    preset ("User/Drums/Kick Tight");
    preset ("User/Drums/Snare Crack");
    folder ("User");
    preset ("User/Vocal Edge");
    preset ("User/A preset whose name is far too long for the browser");
    rows.push_back (row (PresetBrowserRowKind::separator));
    rows.push_back (row (PresetBrowserRowKind::savePreset));
    rows.push_back (row (PresetBrowserRowKind::deleteCurrentPreset));
    return rows;
}

/** The browser as the editor hangs it below the preset bar. */
juce::Image renderBrowser (const juce::String& currentId,
                           PresetFolderState folders,
                           int hoveredRow,
                           std::function<void (MrvDialog::PresetCalloutContent&)> prepare = nullptr)
{
    PedalScene scene;
    // The flag passed after the callbacks is true only when the current preset is not a factory
    // one; folders is moved into a shared state object owned together with the browser.
    MrvDialog::PresetCalloutContent browser (browserRows (currentId),
                                             nullptr,
                                             nullptr,
                                             nullptr,
                                             ! currentId.startsWith ("Factory/"),
                                             std::make_shared<PresetFolderState> (std::move (folders)),
                                             nullptr);
    // The width is set while the browser's own height is kept.
    browser.setBounds (54, 55, 406, browser.getHeight());
    scene.getEditor().addAndMakeVisible (browser);

    // A synthetic move to the centre of the row's area puts the list into its hovered state
    // without a real pointer; a negative index leaves nothing hovered.
    if (hoveredRow >= 0)
    {
        auto& list = browser.getList();
        list.mouseMove (mouseEventFor (list, list.getRowPosition (hoveredRow, true).getCentre().toFloat(), {}));
    }

    // Runs after the hover and before the render, so it can change the list state that ends up in
    // the picture.
    if (prepare != nullptr)
        prepare (browser);

    auto image = scene.render();
    // The browser is a local, so it is detached from the editor before it and the scene go out of
    // scope.
    scene.getEditor().removeChildComponent (&browser);
    return image;
}

GallerySheet browserSheet()
{
    SheetBuilder sheet ("Preset browser");
    // The row numbers count rows as the list shows them: with Drums collapsed, row 5 is El Basico,
    // the fifth row below the Factory folder.
    sheet.add ("Drums collapsed, current preset checked", renderBrowser ("Factory/Bass Grind", { { "Drums", false } }, -1));
    sheet.add ("a preset hovered", renderBrowser ("Factory/Bass Grind", { { "Drums", false } }, 5));
    sheet.newRow();
    // With Factory collapsed its seven presets drop out of view, so row 9 is the delete row:
    // Factory, Drums, two drum presets, User, two user presets, separator, Save Preset, then
    // Delete.
    sheet.add ("user preset current, delete hovered", renderBrowser ("User/Drums/Kick Tight", { { "Factory", false } }, 9));
    sheet.add ("all open, scrolled to the current preset; Save Preset selected by the keys",
               renderBrowser ("User/Drums/Snare Crack",
                              {},
                              -1,
                              [] (MrvDialog::PresetCalloutContent& browser) { browser.getList().selectRow (15, true, true); }));
    return { "browser.png", sheet.build() };
}
} // namespace

// The dialog sheet comes first, then the browser sheet.
std::vector<GallerySheet> renderDialogSheets() { return { dialogSheet(), browserSheet() }; }
