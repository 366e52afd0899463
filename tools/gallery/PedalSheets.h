#pragma once

#include "GallerySheets.h"

/** The whole pedal: the real editor on a real processor, at rest, bypassed
    with the foot switch held, with both panels open, and at twice the size.
    Needs a display and the message thread. */
std::vector<GallerySheet> renderPedalSheets();

/** The in-editor dialogs and the preset browser list over the real pedal.
    Needs a display and the message thread. */
std::vector<GallerySheet> renderDialogSheets();
