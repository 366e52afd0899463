/*
 * Renders the kit's controls one at a time and collects them into seven captioned sheets. Each
 * control is placed on a Stage, a plain or pedal-backdrop component carrying the kit's
 * look-and-feel, and snapshotted at renderScale. Animated states, hover fades, meter levels and
 * drags, are reached by calling the controls' tick, hover and mouse methods with fixed time stamps
 * and synthetic mouse events, so every picture is reproducible. Controls made as locals are added
 * for the render and then removed, while controls made through Stage::make are owned and deleted
 * by the stage.
 */
#include "GallerySheets.h"
#include "GallerySupport.h"

#include "BarButton.h"
#include "DadaLookAndFeel.h"
#include "EmbeddedImage.h"
#include "EphemeralOverlay.h"
#include "FontSet.h"
#include "IOVerticalSlider.h"
#include "InfoPanel.h"
#include "InteractiveSlider.h"
#include "KitColours.h"
#include "MorvanePanelToggleHitboxButton.h"
#include "MorvaneWhiteSmallKnobVectorLNF.h"
#include "MsDelayForPhaseControl.h"
#include "PanelPainter.h"
#include "SimpleVUMeter.h"
#include "SmallKnobTextOverlay.h"
#include "SyntheticMouseEvent.h"
#include "ToggleImageButton.h"

namespace
{
// With a scale of 2, an 80 x 80 knob on a 12 pixel margin becomes a 104 x 104 stage and a 208 x
// 208 image. The crop rectangles in panelSheet and overlaySheet multiply by 2 directly, so they
// line up only while this stays 2.
constexpr float renderScale = 2.0f;
const juce::Colour enclosure { 0xff1b5e5d };

/** A plain backdrop that hosts one control (or a group) while it is rendered. */
class Stage : public juce::Component
{
public:
    Stage (juce::Colour fill, juce::Image backdropToUse = {}) : colour (fill), backdrop (std::move (backdropToUse))
    {
        // The stage's children take this look-and-feel unless they set one of their own.
        setLookAndFeel (&lookAndFeel);
    }

    // Children are detached and the owned controls deleted first, so that nothing still uses
    // hitboxLnf or the stage's look-and-feel; the look-and-feel is then unset before the
    // lookAndFeel member is destroyed.
    ~Stage() override
    {
        removeAllChildren();
        owned.clear();
        setLookAndFeel (nullptr);
    }

    /** Adds a control that the stage owns for the render. */
    template <typename ComponentType, typename... Args>
    ComponentType& make (Args&&... args)
    {
        // OwnedArray::add returns the stored pointer as a Component, so it is cast back to the
        // type that was just made.
        auto* c = owned.add (std::make_unique<ComponentType> (std::forward<Args> (args)...));
        addAndMakeVisible (*c);
        return *static_cast<ComponentType*> (c);
    }

    // Public so that code filling a stage can hand it to a hit-box button; it lives as long as the
    // stage's owned controls.
    MorvaneHitboxLNF hitboxLnf;

    void paint (juce::Graphics& g) override
    {
        g.fillAll (colour);

        // The backdrop, when given, is stretched over the whole stage on top of the fill colour.
        if (backdrop.isValid())
            g.drawImage (backdrop, getLocalBounds().toFloat(), juce::RectanglePlacement::fillDestination);
    }

    // The snapshot includes the children and is drawn at renderScale, so the image is twice the
    // stage's size.
    juce::Image render() { return createComponentSnapshot (getLocalBounds(), true, renderScale); }

private:
    juce::Colour colour;
    juce::Image backdrop;
    DadaLookAndFeel lookAndFeel;
    juce::OwnedArray<juce::Component> owned;
};

/** Renders one component on a backdrop with a margin around it. */
juce::Image renderOn (juce::Component& component, juce::Colour fill, int margin = 12)
{
    // The stage is the component's size plus the margin on each side; the caller keeps ownership,
    // so the component is taken off the stage before the stage is destroyed.
    Stage stage (fill);
    stage.setSize (component.getWidth() + 2 * margin, component.getHeight() + 2 * margin);
    component.setTopLeftPosition (margin, margin);
    stage.addAndMakeVisible (component);
    auto image = stage.render();
    stage.removeChildComponent (&component);
    return image;
}

GallerySheet knobSheet()
{
    SheetBuilder sheet ("Knobs");

    for (auto position : { 0.0, 0.5, 1.0 })
    {
        InteractiveSlider knob;
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setRange (0.0, 1.0);
        knob.setValue (position, juce::dontSendNotification);
        knob.setSize (80, 80);
        // juce::String (position, 1) gives the captions "0.0", "0.5" and "1.0".
        sheet.add ("pedal knob " + juce::String (position, 1), renderOn (knob, enclosure));
    }

    {
        InteractiveSlider knob;
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setRange (0.0, 1.0);
        knob.setValue (0.25, juce::dontSendNotification);
        knob.setSize (100, 60);
        // A non-square size shows how the knob fits a wide box.
        sheet.add ("pedal knob in 100 x 60", renderOn (knob, enclosure));
    }

    sheet.newRow();

    for (auto position : { 0.0, 0.5, 1.0 })
    {
        InteractiveSlider knob;
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        // The small-knob look-and-feel is shared, so each knob sets it and clears it again before
        // the knob is destroyed.
        knob.setLookAndFeel (&whiteSmallKnobLookAndFeel());
        knob.setRange (0.0, 1.0);
        knob.setValue (position, juce::dontSendNotification);
        knob.setSize (64, 64);
        sheet.add ("small knob " + juce::String (position, 1), renderOn (knob, juce::Colour (0xff0f0f12)));
        knob.setLookAndFeel (nullptr);
    }

    {
        InteractiveSlider knob;
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setLookAndFeel (&whiteSmallKnobLookAndFeel());
        knob.setRange (0.0, 1.0);
        knob.setValue (0.75, juce::dontSendNotification);
        knob.setSize (96, 48);
        sheet.add ("small knob in 96 x 48", renderOn (knob, juce::Colour (0xff0f0f12)));
        knob.setLookAndFeel (nullptr);
    }

    return { "knobs.png", sheet.build() };
}

/** A fader over its meter, placed as the editor places them. */
juce::Image renderFader (double value, bool showValue, float meterLevel)
{
    Stage stage (enclosure);
    // The fader's 60 x 266 bounds plus a 12 pixel margin on each side give 84 x 290.
    stage.setSize (60 + 24, 266 + 24);

    SimpleVUMeter meter;
    // The meter sits 26 pixels in from the fader's left edge and 14 below its top, under the
    // fader.
    meter.setBounds (12 + 26, 12 + 14, 8, 176);
    stage.addAndMakeVisible (meter);
    meter.setSources ([meterLevel] { return meterLevel; }, [] { return true; }, 1000);

    // Steps from 1016 up to 2984 in 16 unit steps, 124 ticks, so the meter is drawn after many
    // frames at the constant level instead of at its first frame.
    for (juce::uint32 t = 1016; t < 3000; t += 16)
        meter.tick (t);

    IOVerticalSlider fader ("IN");
    // The gain parameters' own texts carry no unit, as the editor shows them.
    fader.setRange (-30.0, 30.0, 0.01);
    fader.setThumbSize (16);
    fader.setValue (value, juce::dontSendNotification);
    fader.setBounds (12, 12, 60, 266);
    stage.addAndMakeVisible (fader);

    // A synthetic left press with shift held at (30, 100) is used for the value pictures; no mouse
    // up follows, so the fader is still pressed when it is rendered.
    if (showValue)
        fader.mouseDown (mouseEventFor (fader,
                                        { 30.0f, 100.0f },
                                        juce::ModifierKeys (juce::ModifierKeys::shiftModifier | juce::ModifierKeys::leftButtonModifier),
                                        1,
                                        { 30.0f, 100.0f }));

    return stage.render();
}

GallerySheet faderSheet()
{
    SheetBuilder sheet ("Faders");

    for (auto value : { -30.0, 0.0, 30.0 })
        sheet.add ("name, " + juce::String (value, 0) + " dB", renderFader (value, false, 0.0f));

    // The value pictures also give the meter a level of 0.6, while the name pictures leave it at
    // 0.
    for (auto value : { -30.0, -0.001, 30.0 })
        sheet.add ("value, " + juce::String (value, 0) + " dB", renderFader (value, true, 0.6f));

    return { "faders.png", sheet.build() };
}

GallerySheet meterSheet()
{
    SheetBuilder sheet ("Level meters");

    // Each level is captioned with two decimals, such as "0.85", and rendered with a 20 pixel
    // margin.
    for (auto level : { 0.0f, 0.1f, 0.5f, 0.85f, 0.9f, 0.96f, 1.0f })
    {
        SimpleVUMeter meter;
        meter.setSize (8, 176);
        meter.setVisible (true);
        meter.setSources ([level] { return level; }, [] { return true; }, 1000);

        for (juce::uint32 t = 1016; t < 3000; t += 16)
            meter.tick (t);

        sheet.add (juce::String (level, 2), renderOn (meter, enclosure, 20));
    }

    return { "meters.png", sheet.build() };
}

juce::Image renderBarButton (BarButton& button, juce::Colour fill, float hover = 0.0f)
{
    // A hover of 0 leaves the button idle; any other amount is driven as in the other hover
    // pictures, from time 1000 to 1150.
    if (hover > 0.0f)
    {
        button.setHoverTarget (hover, 1000);
        button.advanceHover (1150);
    }

    return renderOn (button, fill);
}

GallerySheet barButtonSheet()
{
    SheetBuilder sheet ("Bar buttons");
    const auto panel = juce::Colour (0xff101013);

    {
        BarButton b ("PLAIN", fontMedium (15.0f));
        b.setSize (128, 32);
        sheet.add ("plain", renderBarButton (b, panel));
    }
    {
        BarButton b ("SELECTED", fontMedium (15.0f));
        b.setSelected (true);
        b.setSize (128, 32);
        sheet.add ("plain, selected", renderBarButton (b, panel));
    }
    {
        BarButton b ("HOVERED", fontMedium (15.0f));
        b.setSize (128, 32);
        sheet.add ("plain, hovered (outline)", renderBarButton (b, panel, 1.0f));
    }
    {
        BarButton b ("DISABLED", fontMedium (15.0f));
        b.setEnabled (false);
        b.setSize (128, 32);
        sheet.add ("plain, disabled", renderBarButton (b, panel));
    }

    sheet.newRow();

    {
        BarButton b ("PILL", fontMedium (15.0f));
        b.setPillStyle (true);
        b.setSize (128, 32);
        sheet.add ("pill", renderBarButton (b, panel));
    }
    {
        BarButton b ("PILL", fontMedium (15.0f));
        b.setPillStyle (true);
        b.setAdaptiveTextColour (true);
        b.setSize (128, 32);
        sheet.add ("pill, hovered", renderBarButton (b, panel, 1.0f));
    }
    {
        BarButton b ("DUAL MONO", fontMedium (15.0f));
        b.setPillStyle (true);
        b.setAdaptiveTextColour (true);
        b.setCustomColours (KitColours::nearWhite, KitColours::black);
        b.setSize (128, 32);
        sheet.add ("pill, light base", renderBarButton (b, panel));
    }
    {
        BarButton b ("MANUAL", fontMedium (15.0f));
        b.setPillStyle (true);
        b.setAccentHover (true);
        b.setAdaptiveTextColour (true);
        b.setSize (128, 32);
        sheet.add ("pill, accent hover", renderBarButton (b, panel, 1.0f));
    }
    {
        BarButton b ("SHORTCUTS", fontMedium (15.0f));
        b.setPillStyle (true);
        b.setAccentHover (true);
        b.setAdaptiveTextColour (true);
        b.getProperties().set ("role", "shortcut");
        b.setCustomColours (KitColours::accent, KitColours::white);
        b.setSize (128, 32);
        // A hover target of 0.6 shows a partial fade rather than the full hover.
        sheet.add ("shortcut role, hovered", renderBarButton (b, panel, 0.6f));
    }
    {
        BarButton b ("MONO", fontMedium (15.0f));
        b.setPillStyle (true);
        b.setCustomColours (KitColours::disabledFill, KitColours::disabledText);
        b.setSize (128, 32);
        sheet.add ("pill, mono (greyed)", renderBarButton (b, panel));
    }

    sheet.newRow();

    {
        // The top bar: "<" display ">" joined, "A" "B" joined, "+" alone.
        Stage stage (juce::Colour (0xff151518));
        stage.setSize (390, 58);
        BarButton previous ("<", fontMedium (18.0f)), display (" Default * ", fontMedium (17.0f)), next (">", fontMedium (18.0f));
        BarButton slotA ("A", fontMedium (18.0f)), slotB ("B", fontMedium (18.0f)), settings ("+", fontMedium (23.0f));

        // Every button gets the plain hover fill, but only the three navigation buttons keep the
        // fixed light text.
        for (auto* b : { &previous, &display, &next, &slotA, &slotB, &settings })
        {
            b->plainHoverFill = true;
            b->fixedLightText = b == &previous || b == &display || b == &next;
            stage.addAndMakeVisible (*b);
        }

        // Previous and A share one corner pattern and next and B the mirrored one, while the
        // display has none, so each joined group is rounded only at its outer ends.
        display.setCornerSize (0.0f);
        display.setCornerFlags (false, false, false, false);
        previous.setCornerFlags (true, false, false, true);
        slotA.setCornerFlags (true, false, false, true);
        next.setCornerFlags (false, true, true, false);
        slotB.setCornerFlags (false, true, true, false);
        slotA.setSelected (true);
        next.setHoverTarget (1.0f, 1000);
        next.advanceHover (1150);

        // The previous button spans x 12 to 46, the display 46 to 222 and next 222 to 256, so they
        // abut; A and B span 264 to 332 after an 8 pixel gap, and the settings button 340 to 374,
        // leaving 16 pixels of the 390 wide stage on the right.
        previous.setBounds (12, 12, 34, 34);
        display.setBounds (46, 12, 176, 34);
        next.setBounds (222, 12, 34, 34);
        slotA.setBounds (264, 12, 34, 34);
        slotB.setBounds (298, 12, 34, 34);
        settings.setBounds (340, 12, 34, 34);
        sheet.add ("top bar (\">\" hovered, A selected)", stage.render());
    }
    {
        BarButton b ("Copy state", fontMedium (15.0f));
        b.textJustification = juce::Justification::centredLeft;
        b.textInset = 16;
        b.plainHoverFill = true;
        b.fixedLightText = true;
        b.setCornerSize (0.0f);
        b.setSize (160, 30);
        sheet.add ("menu row, hovered", renderBarButton (b, panel, 1.0f));
    }

    return { "barbuttons.png", sheet.build() };
}

GallerySheet delaySheet()
{
    SheetBuilder sheet ("Delay control");
    const auto panel = juce::Colour (0xff101013);

    // One picture of the delay box: its caption, starting value in ms, hover amount and whether it
    // is held by a drag.
    struct Case
    {
        const char* caption;
        float ms;
        float hover;
        bool drag;
    };

    for (const auto& c : { Case { "zero", 0.0f, 0.0f, false },
                           Case { "zero, hovered", 0.0f, 1.0f, false },
                           Case { "1.25 ms", 1.25f, 0.0f, false },
                           Case { "1.25 ms, hovered", 1.25f, 1.0f, false },
                           Case { "6 ms", 6.0f, 0.0f, false },
                           Case { "dragging", 2.5f, 1.0f, true } })
    {
        // The callbacks read and write this local, so the control works on it as it would on a
        // parameter.
        float parameter = c.ms;
        MsDelayForPhaseControl control;
        control.setCallbacks ([&parameter] { return parameter; }, [&parameter] (float v) { parameter = v; }, nullptr, nullptr);
        control.setSize (60, 32);

        if (c.hover > 0.0f)
        {
            control.startHoverFade (c.hover, 1000);
            control.tick (1150);
        }

        // A left press at the centre of the 60 x 32 box starts a drag before the render.
        if (c.drag)
            control.mouseDown (mouseEventFor (control,
                                              { 30.0f, 16.0f },
                                              juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                              1,
                                              { 30.0f, 16.0f }));

        sheet.add (c.caption, renderOn (control, panel));

        // The press is released after the render, so the control is not left mid-drag when it goes
        // out of scope.
        if (c.drag)
            control.mouseUp (mouseEventFor (control, { 30.0f, 16.0f }, {}, 1, { 30.0f, 16.0f }));
    }

    return { "delay.png", sheet.build() };
}

class PanelPreview : public juce::Component
{
public:
    explicit PanelPreview (PanelStyle styleToUse) : style (std::move (styleToUse)) {}
    // Draws the given panel style over the whole component, with no children.
    void paint (juce::Graphics& g) override { drawPanel (g, getLocalBounds().toFloat(), style); }

private:
    PanelStyle style;
};

GallerySheet panelSheet()
{
    SheetBuilder sheet ("Panels");
    const auto backdrop = embeddedImage ("PEDALS_BG_png");

    // Puts the component on a 512 x 528 pedal backdrop and crops a 16 pixel margin around it from
    // the double-size image. The callout panel at (160, 120), 240 x 200, gives a crop of (288,
    // 208, 544, 464).
    auto onPedal = [&backdrop] (juce::Component& c, juce::Point<int> at)
    {
        Stage stage (enclosure, backdrop);
        stage.setSize (512, 528);
        c.setTopLeftPosition (at);
        stage.addAndMakeVisible (c);
        auto image =
            stage.render().getClippedImage ({ (at.x - 16) * 2, (at.y - 16) * 2, (c.getWidth() + 32) * 2, (c.getHeight() + 32) * 2 });
        stage.removeChildComponent (&c);
        return image;
    };

    InfoPanel info;
    info.setSize (240, 288);
    sheet.add ("default style (info panel)", onPedal (info, { 8, 72 }));

    auto callout = calloutPanelStyle (KitColours::midGrey);
    // The callout style gets a 12 pixel corner radius, the thin strip below a radius of 4.
    callout.cornerRadius = 12.0f;
    PanelPreview browser (callout);
    browser.setSize (240, 200);
    sheet.add ("callout style on FF4C4C4C", onPedal (browser, { 160, 120 }));

    auto thin = defaultPanelStyle();
    thin.cornerRadius = 4.0f;
    PanelPreview strip (thin);
    strip.setSize (200, 10);
    sheet.add ("200 x 10 default style", onPedal (strip, { 150, 300 }));

    return { "panels.png", sheet.build() };
}

GallerySheet overlaySheet()
{
    SheetBuilder sheet ("Overlays and small widgets");
    const auto backdrop = embeddedImage ("PEDALS_BG_png");

    // Fills a pedal-backdrop stage through populate and crops the area, scaled by 2 to the image's
    // pixels; { 120, 0, 272, 64 } becomes (240, 0, 544, 128). Controls made with make are deleted
    // with the stage.
    auto crop = [&backdrop] (juce::Rectangle<int> area, std::function<void (Stage&)> populate)
    {
        Stage stage (enclosure, backdrop);
        stage.setSize (512, 528);
        populate (stage);
        return stage.render().getClippedImage (area * 2);
    };

    sheet.add ("flash, white at 0.4",
               crop ({ 120, 0, 272, 64 },
                     [] (Stage& stage)
                     {
                         auto& flash = stage.make<EphemeralOverlay>();
                         flash.fillColour = juce::Colours::white;
                         flash.cornerSize = 0.0f;
                         flash.setBounds (168, 15, 176, 34);
                         // The overlay's alpha sets how strongly the flash shows, here 0.4.
                         flash.setAlpha (0.4f);
                     }));

    sheet.add ("panel-mode flash at 1.0",
               crop ({ 120, 60, 272, 120 },
                     [] (Stage& stage)
                     {
                         auto& flash = stage.make<EphemeralOverlay>();
                         flash.panelStyle = true;
                         flash.setBounds (150, 80, 200, 80);
                         flash.setAlpha (1.0f);
                     }));

    sheet.newRow();

    sheet.add ("bypass veil at 0.72",
               crop ({ 0, 0, 512, 528 },
                     [] (Stage& stage)
                     {
                         auto& veil = stage.make<EphemeralOverlay>();
                         veil.fillColour = juce::Colours::black;
                         veil.cornerSize = 0.0f;
                         // The veil starts at y 64, so the pedal's top 64 pixels stay uncovered.
                         veil.setBounds (0, 64, 512, 464);
                         veil.setAlpha (0.72f);
                     }));

    sheet.newRow();

    for (auto hovered : { false, true })
    {
        sheet.add (hovered ? "logo hit box, hovered" : "logo hit box",
                   crop ({ 0, 0, 160, 64 },
                         [hovered] (Stage& stage)
                         {
                             auto& hitbox = stage.make<MorvanePanelToggleHitboxButton>();
                             // The hit box uses the stage's own look-and-feel, which outlives it
                             // because the stage deletes its owned controls first.
                             hitbox.setLookAndFeel (&stage.hitboxLnf);
                             hitbox.setBounds (16, 0, 128, 64);

                             if (hovered)
                             {
                                 // The hover fade is driven from 1000 to 1150, as with the bar
                                 // buttons.
                                 hitbox.startHoverFade (1.0f, 1000);
                                 hitbox.tick (1150);
                             }
                         }));
    }

    const auto toggleImage = embeddedImage ("ZOZ_IDARIZ_CMP_TOGGLE_png");

    for (auto down : { false, true })
    {
        sheet.add (down ? "foot switch, held" : "foot switch, released",
                   crop ({ 216, 300, 80, 112 },
                         [down, toggleImage] (Stage& stage)
                         {
                             auto& button = stage.make<ToggleImageButton> ("bypassOn");
                             // Both images are the same and drawn only while the button is down,
                             // so the released picture shows just the backdrop.
                             button.onImage = button.offImage = toggleImage;
                             button.drawOnlyWhileDown = true;
                             // The crop leaves 16 pixels on each side of the 48 pixel button, 44
                             // above it and 20 below.
                             button.setBounds (232, 344, 48, 48);

                             if (down)
                                 button.setState (juce::Button::buttonDown);
                         }));
    }

    sheet.newRow();

    for (auto dragged : { false, true })
    {
        // The knob is never added to a stage; the caption only points at it, and it is declared
        // first so it outlives the caption.
        InteractiveSlider knob;
        knob.setRange (0.0, 100.0, 0.01);
        knob.setValue (57.0, juce::dontSendNotification);
        SmallKnobTextOverlay caption;
        caption.slider = &knob;
        caption.name = "mix";
        caption.captionKind = 1;
        caption.setSize (64, 16);

        // The drag is started but never ended, so the caption is rendered in its dragging state.
        if (dragged)
            caption.knobDragStarted();

        sheet.add (dragged ? "caption while dragging" : "caption idle", renderOn (caption, juce::Colour (0xff0f0f12)));
    }

    return { "overlays.png", sheet.build() };
}
} // namespace

// The sheets come out in this order, knobs first and overlays last.
std::vector<GallerySheet> renderGallerySheets()
{
    std::vector<GallerySheet> sheets;
    sheets.push_back (knobSheet());
    sheets.push_back (faderSheet());
    sheets.push_back (meterSheet());
    sheets.push_back (barButtonSheet());
    sheets.push_back (delaySheet());
    sheets.push_back (panelSheet());
    sheets.push_back (overlaySheet());
    return sheets;
}
