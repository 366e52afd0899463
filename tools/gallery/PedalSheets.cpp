/*
 * Renders the whole pedal into four PNG sheets: the prepared pedal at scale 1 and 2, then the same
 * scene with foot switch held, bypass on and a sine playing, and a second fresh scene with both
 * panels opened and advanced 100 before rendering.
 */
#include "PedalSheets.h"

#include "EditorScene.h"
#include "processor/ParameterIds.h"

std::vector<GallerySheet> renderPedalSheets()
{
    std::vector<GallerySheet> sheets;

    {
        EditorScene scene;
        preparePedalForGallery (scene);
        sheets.push_back ({ "pedal.png", scene.render (1.0f) });
        sheets.push_back ({ "pedal@2x.png", scene.render (2.0f) });

        // The bypassed picture is taken after the two normal ones, since it changes the scene they
        // share.
        scene.probe().footSwitch().setState (juce::Button::buttonDown);
        scene.setParameter (ParameterIds::bypassOn, 1.0f);
        scene.playSine (-9.0f, 300);
        sheets.push_back ({ "pedal-bypassed.png", scene.render (1.0f) });
    }

    {
        EditorScene scene;
        preparePedalForGallery (scene);
        scene.probe().showPanels (true, true);
        scene.advance (100);
        sheets.push_back ({ "pedal-panels.png", scene.render (1.0f) });
    }

    return sheets;
}
