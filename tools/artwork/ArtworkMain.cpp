/*
 * Command-line tool that renders the pedal artwork into four PNG files. Fonts come from the first
 * folder and the images go to the second, and relative paths are resolved against the working
 * directory. It exits with 2 on wrong usage and with 1 when the output folder cannot be made or an
 * image fails to write.
 */
#include "PedalArtwork.h"
#include "PngFile.h"

#include <juce_events/juce_events.h>

#include <iostream>

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: zel_artwork <font folder> <output folder>\n";
        return 2;
    }

    // JUCE's GUI initialiser comes before any font or image work and stays alive until main
    // returns.
    juce::ScopedJuceInitialiser_GUI juce;
    const juce::File fonts (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::File output (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));

    // createDirectory also succeeds when the folder already exists, so reruns overwrite the files.
    if (! output.createDirectory())
    {
        std::cerr << "cannot create " << output.getFullPathName() << "\n";
        return 1;
    }

    const PedalArtwork artwork (fonts);
    const std::pair<const char*, juce::Image> images[] = {
        { "PEDALS_BG.png", artwork.background() },
        { "ELE_PEDALS_OD_LED.png", artwork.litLed() },
        { "ZOZ_IDARIZ_CMP_TOGGLE.png", artwork.pressedSwitch() },
        { "ZOZ_IDARIZ_OD_KNOB.png", artwork.knob() },
    };

    for (const auto& [name, image] : images)
    {
        if (! writePngFile (image, output.getChildFile (name)))
        {
            std::cerr << "cannot write " << name << "\n";
            return 1;
        }
    }

    return 0;
}
