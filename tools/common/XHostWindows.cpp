/*
 * Makes plain X11 host windows and reads back what the X server holds for them: their child
 * windows and a sampled picture of their pixels. Every function talks to the server directly, so
 * the caller keeps the Display open for as long as these windows are used.
 */
#include "XHostWindows.h"

#include <X11/Xutil.h>

#include <set>

Window createHostWindow (Display* display, int x, int y, int width, int height)
{
    const auto screen = DefaultScreen (display);
    const auto window = XCreateSimpleWindow (display,
                                             RootWindow (display, screen),
                                             x,
                                             y,
                                             (unsigned int) width,
                                             (unsigned int) height,
                                             0,
                                             BlackPixel (display, screen),
                                             BlackPixel (display, screen));
    XMapWindow (display, window);
    // XSync waits until the server has handled the create and map requests, so a view attached
    // right after finds the window in place.
    XSync (display, False);
    return window;
}

std::vector<Window> childrenOf (Display* display, Window window)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;

    // XQueryTree returns 0 on failure, which leaves the vector empty; on success Xlib allocates
    // the child list, which is copied out and then freed.
    if (XQueryTree (display, window, &root, &parent, &children, &count) != 0)
    {
        result.assign (children, children + count);
        XFree (children);
    }

    return result;
}

std::vector<unsigned long> pictureOf (Display* display, Window window, int width, int height)
{
    auto* image = XGetImage (display, window, 0, 0, (unsigned int) width, (unsigned int) height, AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;

    if (image == nullptr)
        return pixels;

    // A step of 2 on both axes keeps a quarter of the pixels: a 512 x 528 window gives 256 x 264 =
    // 67584 values.
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            pixels.push_back (XGetPixel (image, x, y));

    XDestroyImage (image);
    return pixels;
}

int coloursIn (Display* display, Window window, int width, int height)
{
    const auto pixels = pictureOf (display, window, width, height);
    // Counts distinct pixel values in the sample; an unreadable window gives an empty sample and
    // so 0.
    return (int) std::set<unsigned long> (pixels.begin(), pixels.end()).size();
}
