/*
 * Finds a bitmap in the compiled-in resources and decodes it through the image cache, or returns
 * an empty image.
 */
#include "EmbeddedImage.h"

#include <BinaryData.h>

juce::Image embeddedImage (const char* resourceName)
{
    int size = 0;

    if (auto* data = BinaryData::getNamedResource (resourceName, size); data != nullptr && size > 0)
        return juce::ImageCache::getFromMemory (data, size);

    return {};
}
