#include "GallerySheets.h"
#include "PedalSheets.h"
#include "PngFile.h"
#include "support/ScopedTempHome.h"

#include <iostream>

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: zel_gallery <output folder>\n";
        return 2;
    }

    // The pedal sheets build processors, which install their presets under HOME.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const ScopedTempHome home;
    juce::ScopedJuceInitialiser_GUI juce;

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    auto sheets = renderGallerySheets();

    for (auto& sheet : renderPedalSheets())
        sheets.push_back (std::move (sheet));

    for (const auto& sheet : sheets)
    {
        const auto file = folder.getChildFile (sheet.fileName);

        if (! writePngFile (sheet.image, file))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
    }

    std::cout << "wrote " << sheets.size() << " sheets to " << folder.getFullPathName() << "\n";
    return 0;
}
