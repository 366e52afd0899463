/*
 * Blurs a 32-bit image in place with two stack-blur passes, first along each row and then down
 * each column. blurLines serves both directions through a line step and a pixel step. Each pass
 * keeps a triangle-weighted running sum per channel: the centre pixel weighs radius + 1 and each
 * neighbour one less per step, so moving the kernel one pixel costs a few additions instead of a
 * new sum. The total weight is (radius + 1)^2, and the two tables turn that division into a
 * multiply and a shift picked by radius.
 */
#include "StackBlur.h"

#include <array>
#include <cstdint>

namespace
{
// Indexed by radius and always read together with shiftTable at the same index.
constexpr std::array<uint16_t, 255> multiplyTable {
    512, 512, 456, 512, 328, 456, 335, 512, 405, 328, 271, 456, 388, 335, 292, 512, 454, 405, 364, 328, 298, 271, 496, 456, 420, 388,
    360, 335, 312, 292, 273, 512, 482, 454, 428, 405, 383, 364, 345, 328, 312, 298, 284, 271, 259, 496, 475, 456, 437, 420, 404, 388,
    374, 360, 347, 335, 323, 312, 302, 292, 282, 273, 265, 512, 497, 482, 468, 454, 441, 428, 417, 405, 394, 383, 373, 364, 354, 345,
    337, 328, 320, 312, 305, 298, 291, 284, 278, 271, 265, 259, 507, 496, 485, 475, 465, 456, 446, 437, 428, 420, 412, 404, 396, 388,
    381, 374, 367, 360, 354, 347, 341, 335, 329, 323, 318, 312, 307, 302, 297, 292, 287, 282, 278, 273, 269, 265, 261, 512, 505, 497,
    489, 482, 475, 468, 461, 454, 447, 441, 435, 428, 422, 417, 411, 405, 399, 394, 389, 383, 378, 373, 368, 364, 359, 354, 350, 345,
    341, 337, 332, 328, 324, 320, 316, 312, 309, 305, 301, 298, 294, 291, 287, 284, 281, 278, 274, 271, 268, 265, 262, 259, 257, 507,
    501, 496, 491, 485, 480, 475, 470, 465, 460, 456, 451, 446, 442, 437, 433, 428, 424, 420, 416, 412, 408, 404, 400, 396, 392, 388,
    385, 381, 377, 374, 370, 367, 363, 360, 357, 354, 350, 347, 344, 341, 338, 335, 332, 329, 326, 323, 320, 318, 315, 312, 310, 307,
    304, 302, 299, 297, 294, 292, 289, 287, 285, 282, 280, 278, 275, 273, 271, 269, 267, 265, 263, 261, 259
};

constexpr std::array<uint8_t, 255> shiftTable {
    9,  11, 12, 13, 13, 14, 14, 15, 15, 15, 15, 16, 16, 16, 16, 17, 17, 17, 17, 17, 17, 17, 18, 18, 18, 18, 18, 18, 18, 18, 18, 19,
    19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 21,
    21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 22, 22, 22, 22, 22, 22,
    22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 23,
    23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23,
    23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24,
    24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24,
    24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24
};

// Largest index into both tables; it also sizes the ring of pixels in blurLines.
constexpr int maxRadius = 254;

/** One pass over count lines of length pixels each. Sums are unsigned: at the
    largest radius a channel sum reaches 255 * 255^2, and its product with the
    multiplier needs 64 bits. */
void blurLines (uint8_t* base, int lines, int length, int lineStep, int pixelStep, int radius)
{
    // Number of pixels under the kernel and the length of the ring used in this pass; radius 2
    // gives 5.
    const auto div = 2 * radius + 1;
    const uint64_t multiplier = multiplyTable[(size_t) radius];
    const auto shift = shiftTable[(size_t) radius];
    const auto last = length - 1;

    // Ring of the div pixels now under the kernel, sized for the largest radius and reused for
    // every line; each line fills slots 0..div-1 before it reads any of them.
    std::array<std::array<uint8_t, 4>, 2 * maxRadius + 1> stack {};

    for (int line = 0; line < lines; ++line)
    {
        uint8_t* row = base + (std::ptrdiff_t) line * lineStep;
        // The vertical pass swaps the two steps, so pixel (index) walks along a row or down a
        // column.
        auto pixel = [row, pixelStep] (int index) { return row + (std::ptrdiff_t) index * pixelStep; };

        // sum is the weighted total. sumOut holds the centre and the pixels left of it, whose
        // weights shrink by one per step. sumIn holds the pixels right of the centre, whose
        // weights grow by one.
        uint32_t sum[4] = {}, sumIn[4] = {}, sumOut[4] = {};

        // The left half and the centre repeat the first pixel, as if the line extended past its
        // start; weights run from 1 to radius + 1, so sumOut starts as (radius + 1) times pixel 0.
        for (int i = 0; i <= radius; ++i)
        {
            const auto* src = pixel (0);
            auto& slot = stack[(size_t) i];
            const auto weight = (uint32_t) (i + 1);

            for (int c = 0; c < 4; ++c)
            {
                slot[(size_t) c] = src[c];
                sum[c] += src[c] * weight;
                sumOut[c] += src[c];
            }
        }

        // Right half: pixels 1..radius with weights radius down to 1, clamped to the last pixel
        // when the line is shorter than the radius.
        for (int i = 1; i <= radius; ++i)
        {
            const auto* src = pixel (juce::jmin (i, last));
            auto& slot = stack[(size_t) (i + radius)];
            const auto weight = (uint32_t) (radius + 1 - i);

            for (int c = 0; c < 4; ++c)
            {
                slot[(size_t) c] = src[c];
                sum[c] += src[c] * weight;
                sumIn[c] += src[c];
            }
        }

        // The kernel's centre starts at ring index radius.
        auto stackPointer = radius;

        for (int x = 0; x < length; ++x)
        {
            auto* dst = pixel (x);

            // Weighted sum divided by (radius + 1)^2 through the tables, capped at 255 so the
            // 8-bit store cannot wrap.
            for (int c = 0; c < 4; ++c)
                dst[c] = (uint8_t) juce::jmin<uint64_t> (255, ((uint64_t) sum[c] * multiplier) >> shift);

            // The old centre and every pixel left of it lose one unit of weight.
            for (int c = 0; c < 4; ++c)
                sum[c] -= sumOut[c];

            // The slot radius places behind the centre, modulo div, holds the leftmost pixel,
            // which now leaves the kernel; with radius 2 and the centre at slot 0 that is slot 3.
            auto stackStart = stackPointer + div - radius;
            if (stackStart >= div)
                stackStart -= div;

            auto& leaving = stack[(size_t) stackStart];

            for (int c = 0; c < 4; ++c)
                sumOut[c] -= leaving[(size_t) c];

            // Pixel entering at the right edge, repeating the last pixel past the end of the line;
            // it takes the freed slot with weight 1.
            const auto* incoming = pixel (juce::jmin (x + radius + 1, last));

            for (int c = 0; c < 4; ++c)
            {
                leaving[(size_t) c] = incoming[c];
                sumIn[c] += incoming[c];
                // Adding sumIn raises every right-side weight by one, the new pixel's included.
                sum[c] += sumIn[c];
            }

            // The centre advances; the pixel that becomes the centre moves from the growing half
            // to the shrinking half.
            if (++stackPointer >= div)
                stackPointer = 0;

            const auto& centre = stack[(size_t) stackPointer];

            for (int c = 0; c < 4; ++c)
            {
                sumOut[c] += centre[(size_t) c];
                sumIn[c] -= centre[(size_t) c];
            }
        }
    }
}
} // namespace

// Clamped to 0..maxRadius so any radius reads inside the table.
int stackBlurMultiplier (int radius) { return multiplyTable[(size_t) juce::jlimit (0, maxRadius, radius)]; }

int stackBlurShift (int radius) { return shiftTable[(size_t) juce::jlimit (0, maxRadius, radius)]; }

void stackBlurARGB (juce::Image& image, int radius)
{
    // A null or empty image is left alone.
    if (! image.isValid() || image.getWidth() <= 0 || image.getHeight() <= 0)
        return;

    // Radii below 2 become 2 and those above 254 become 254, the range the tables and the ring
    // cover.
    radius = juce::jlimit (2, maxRadius, radius);
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readWrite);

    // Only formats that store four bytes per pixel are blurred; any other image is returned
    // untouched.
    if (bitmap.pixelStride != 4)
        return;

    // Rows first, each of width pixels; then columns, with the pixel and line strides swapped.
    blurLines (bitmap.data, bitmap.height, bitmap.width, bitmap.lineStride, bitmap.pixelStride, radius);
    blurLines (bitmap.data, bitmap.width, bitmap.height, bitmap.pixelStride, bitmap.lineStride, radius);
}
