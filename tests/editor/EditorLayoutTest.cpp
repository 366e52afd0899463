/*
 * Checks the fixed 512 by 528 layout of a non-resizable editor through the fixture's editor and
 * probe. Each named child's parent and bounds are checked against a table, and each fader's track
 * against its meter. Other tests check that the veil's height is clamped, that the child order is
 * the same before and after bypassing, that painting covers the whole window, which controls
 * refuse keyboard focus, and what names two components carry.
 */
#include "EditorTestSupport.h"

using EditorLayout = EditorTestSupport::EditorTest;

TEST_F (EditorLayout, EveryChildSitsAtItsPlace)
{
    const struct
    {
        const char* name;
        const char* parent;
        // Bounds are in the parent's coordinates, so rows under infoPanel or settingsPanel are
        // measured from that panel's corner.
        juce::Rectangle<int> bounds;
    } table[] = {
        { "previousPresetButton", "editor", { 134, 15, 34, 34 } },
        { "presetDisplayButton", "editor", { 168, 15, 176, 34 } },
        { "nextPresetButton", "editor", { 344, 15, 34, 34 } },
        { "slotAButton", "editor", { 386, 15, 34, 34 } },
        { "slotBButton", "editor", { 420, 15, 34, 34 } },
        { "settingsButton", "editor", { 462, 15, 34, 34 } },
        { "driveKnob", "editor", { 152, 104, 80, 80 } },
        { "amountKnob", "editor", { 280, 104, 80, 80 } },
        { "freqKnob", "editor", { 216, 184, 80, 80 } },
        { "ledImageComponent", "editor", { 216, 280, 80, 80 } },
        { "bypassButton", "editor", { 232, 344, 48, 48 } },
        { "inputMeter", "editor", { 64, 176, 8, 176 } },
        { "outputMeter", "editor", { 440, 176, 8, 176 } },
        { "inputSlider", "editor", { 38, 162, 60, 266 } },
        { "outputSlider", "editor", { 414, 162, 60, 266 } },
        { "panelToggleHitbox", "editor", { 16, 0, 128, 64 } },
        { "infoPanel", "editor", { 8, 72, 240, 288 } },
        { "manualButton", "infoPanel", { 56, 152, 128, 32 } },
        { "websiteButton", "infoPanel", { 56, 192, 128, 32 } },
        { "shortcutsButton", "infoPanel", { 56, 232, 128, 32 } },
        { "settingsPanel", "editor", { 256, 72, 240, 344 } },
        { "channelModeButton", "settingsPanel", { 56, 24, 128, 32 } },
        { "limiterModeButton", "settingsPanel", { 56, 64, 128, 32 } },
        { "polarityButton", "settingsPanel", { 56, 104, 60, 32 } },
        { "delayControl", "settingsPanel", { 124, 104, 60, 32 } },
        { "filterPlacementButton", "settingsPanel", { 56, 144, 128, 32 } },
        { "hpfKnob", "settingsPanel", { 16, 200, 64, 64 } },
        { "mixKnob", "settingsPanel", { 88, 200, 64, 64 } },
        { "lpfKnob", "settingsPanel", { 160, 200, 64, 64 } },
        { "hpfTextOverlay", "settingsPanel", { 16, 272, 64, 16 } },
        { "mixTextOverlay", "settingsPanel", { 88, 272, 64, 16 } },
        { "lpfTextOverlay", "settingsPanel", { 160, 272, 64, 16 } },
        { "versionLabel", "settingsPanel", { 16, 304, 208, 16 } },
        { "bypassOverlay", "editor", { 0, 64, 512, 464 } },
    };

    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 512, 528));
    EXPECT_FALSE (editor.isResizable());

    const auto children = probe.placedChildren();

    for (const auto& row : table)
    {
        // Children are looked up by the probe's names, not by component names, which the last test
        // shows can differ.
        const auto found =
            std::find_if (children.begin(), children.end(), [&row] (const auto& c) { return juce::String (c.name) == row.name; });
        // ASSERT stops the test, so a missing name is reported once instead of the next line
        // dereferencing the end iterator.
        ASSERT_NE (found, children.end()) << row.name;
        auto* component = found->component;
        const auto parentName =
            component->getParentComponent() == &editor ? juce::String ("editor") : probe.nameOf (component->getParentComponent());
        EXPECT_EQ (parentName, row.parent) << row.name;
        EXPECT_EQ (component->getBounds(), row.bounds) << row.name;
    }

    // Each fader's track lies exactly over its meter.
    for (const auto* name : { "inputSlider", "outputSlider" })
    {
        const auto found =
            std::find_if (children.begin(), children.end(), [name] (const auto& c) { return juce::String (c.name) == name; });
        // The reference dynamic_cast throws when the child is not an IOVerticalSlider.
        auto& fader = dynamic_cast<IOVerticalSlider&> (*found->component);
        const auto geometry = fader.getGeometry();
        // The inputSlider row puts the fader at y 162, so trackTop must be 14 for the track to
        // begin at the meter's top, y 176. With a height of 176 the track then ends at the meter's
        // bottom, y 352.
        EXPECT_EQ (fader.getY() + geometry.trackTop, 176) << name;
        EXPECT_EQ (geometry.trackHeight, 176) << name;
    }
}

TEST_F (EditorLayout, ShortWindowGivesTheVeilNoNegativeHeight)
{
    // The veil starts below the 64-pixel top bar; a 40-pixel window would give 40 - 64 = -24,
    // which must be clamped to a height of 0. At 528 the height is 528 - 64 = 464.
    editor.setSize (512, 40);
    EXPECT_EQ (probe.bypassVeil().getBounds(), juce::Rectangle<int> (0, 64, 512, 0));
    editor.setSize (512, 528);
    EXPECT_EQ (probe.bypassVeil().getBounds(), juce::Rectangle<int> (0, 64, 512, 464));
}

TEST_F (EditorLayout, LayersStackWithTheVeilUnderThePanelsAndTheBarOnTop)
{
    juce::StringArray order;

    for (auto* child : editor.getChildren())
        order.add (probe.nameOf (child));

    // The names run from back to front: the veil lies above the controls but below both panels,
    // and the top bar's buttons and the two flash overlays are on top.
    const juce::StringArray expected { "driveKnob",         "amountKnob",           "freqKnob",         "inputMeter",
                                       "inputSlider",       "outputMeter",          "outputSlider",     "ledImageComponent",
                                       "bypassButton",      "panelToggleHitbox",    "bypassOverlay",    "infoPanel",
                                       "settingsPanel",     "previousPresetButton", "nextPresetButton", "presetDisplayButton",
                                       "slotAButton",       "slotBButton",          "settingsButton",   "presetFlashOverlay",
                                       "buttonFlashOverlay" };
    EXPECT_EQ (order, expected);

    // Bypassing restacks; the order stays.
    set (ParameterIds::bypassOn, 1.0f);
    // One advance of 16 lets the editor act on the bypass change before the order is read again.
    advance (16);
    juce::StringArray after;

    for (auto* child : editor.getChildren())
        after.add (probe.nameOf (child));

    EXPECT_EQ (after, expected);
}

TEST_F (EditorLayout, HiddenUntilOpenedAndBackgroundFillsTheWindow)
{
    EXPECT_FALSE (probe.infoPanel().isVisible());
    EXPECT_FALSE (probe.settingsPanel().isVisible());
    EXPECT_FALSE (probe.bypassVeil().isVisible());

    // The artwork is drawn at half its size, uncropped: it covers the whole
    // window (the last column blends with the edge when resampled) and the
    // top bar's bottom line lands on row 63.
    juce::Image image (juce::Image::ARGB, 512, 528, true);
    {
        juce::Graphics g (image);
        editor.paint (g);
    }

    for (auto corner : { juce::Point<int> (0, 0), juce::Point<int> (511, 0), juce::Point<int> (0, 527), juce::Point<int> (511, 527) })
        EXPECT_GE (image.getPixelAt (corner.x, corner.y).getAlpha(), 250) << corner.toString();

    // Row 63 is the last row of the 64-pixel top bar; each channel may be off by 6 to allow for
    // resampling.
    const auto line = image.getPixelAt (256, 63);
    EXPECT_NEAR (line.getRed(), 0x2c, 6);
    EXPECT_NEAR (line.getBlue(), 0x31, 6);
}

TEST_F (EditorLayout, KnobsAndTheLogoNeverTakeTheFocusButTheEditorWantsIt)
{
    EXPECT_TRUE (editor.getWantsKeyboardFocus());

    for (const auto& child : probe.placedChildren())
    {
        const juce::String name (child.name);

        // Only the knobs and these three components are checked; other buttons may take the focus.
        if (name.endsWith ("Knob") || name == "previousPresetButton" || name == "nextPresetButton" || name == "panelToggleHitbox")
        {
            EXPECT_FALSE (child.component->getWantsKeyboardFocus()) << name;
        }
    }
}

TEST_F (EditorLayout, NamedChildrenCarryTheirComponentNames)
{
    // These compare the components' own names, which differ from the names the probe and the
    // layout table use.
    const std::pair<juce::Component*, const char*> named[] = {
        { &probe.logo(), "morvanePanelToggleHitbox" },
        { &probe.footSwitch(), "bypassOn" },
    };

    for (const auto& [component, name] : named)
        EXPECT_EQ (component->getName(), name);
}
