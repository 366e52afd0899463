#include "EditorScene.h"
#include "PngFile.h"
#include "support/ScopedTempHome.h"

#include <iostream>

// Writes the editor window in each of its states at scale 1 and 2:
//   xvfb-run -a zel_screenshot <output folder>
int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: zel_screenshot <output folder>\n";
        return 2;
    }

    // The processors install their presets under HOME; keep the user's own out of the pictures.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const ScopedTempHome home;
    juce::ScopedJuceInitialiser_GUI juce;

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    int written = 0;

    for (const auto& shot : editorShots())
    {
        EditorScene scene (shot.channels);
        shot.prepare (scene);

        for (const auto& [suffix, scale] : { std::pair { "", 1.0f }, std::pair { "@2x", 2.0f } })
        {
            const auto file = folder.getChildFile (shot.name + suffix + ".png");

            if (! writePngFile (scene.render (scale), file))
            {
                std::cerr << "cannot write " << file.getFullPathName() << "\n";
                return 1;
            }

            ++written;
        }
    }

    std::cout << "wrote " << written << " screenshots to " << folder.getFullPathName() << "\n";
    return 0;
}
