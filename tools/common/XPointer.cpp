/*
 * Drives the pointer in two ways. sendPointerEvent delivers a synthetic motion or button event
 * straight to one window. XTestPointer instead makes the server itself move the pointer and press
 * button 1 or Shift, as a real device would. It records whether it holds the button or Shift, so
 * its destructor can let go of both and park the pointer. Each event-making call ends with XSync.
 */
#include "XPointer.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

void sendPointerEvent (Display* display, Window window, int type, int x, int y, unsigned int state)
{
    XEvent event {};
    const auto fill = [&] (auto& pointer)
    {
        pointer.type = type;
        pointer.display = display;
        pointer.window = window;
        pointer.root = DefaultRootWindow (display);
        pointer.time = CurrentTime;
        pointer.x = x;
        pointer.y = y;
        pointer.state = state;
        pointer.same_screen = True;
    };

    if (type == MotionNotify)
    {
        fill (event.xmotion);
    }
    else
    {
        fill (event.xbutton);
        // Button events always report button 1.
        event.xbutton.button = Button1;
    }

    // The event mask follows the event type, so only clients selecting that kind of input receive
    // it.
    const auto mask = type == MotionNotify ? PointerMotionMask : type == ButtonPress ? ButtonPressMask : ButtonReleaseMask;
    XSendEvent (display, window, True, mask, &event);
    XSync (display, False);
}

XTestPointer::XTestPointer (Display* xDisplay) : display (xDisplay)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // This is false when there is no display or no XTest extension; only the destructor checks it.
    available = display != nullptr && XTestQueryExtension (display, &eventBase, &errorBase, &major, &minor) != False;
}

XTestPointer::~XTestPointer()
{
    if (! available)
        return;

    // Releases anything still held, so a test that ends mid-drag leaves no button or key stuck
    // down.
    if (buttonHeld)
        release();

    if (shiftHeld)
        releaseShift();

    park();
}

void XTestPointer::sync() const { XSync (display, False); }

void XTestPointer::moveTo (Window window, int x, int y) const
{
    int screenX = 0, screenY = 0;
    Window child = 0;
    // XTestFakeMotionEvent takes screen positions, so window coordinates are first translated to
    // root coordinates.
    XTranslateCoordinates (display, window, DefaultRootWindow (display), x, y, &screenX, &screenY, &child);
    moveTo (screenX, screenY);
}

void XTestPointer::moveTo (int screenX, int screenY) const
{
    XTestFakeMotionEvent (display, DefaultScreen (display), screenX, screenY, CurrentTime);
    sync();
}

void XTestPointer::press()
{
    XTestFakeButtonEvent (display, Button1, True, CurrentTime);
    buttonHeld = true;
    sync();
}

void XTestPointer::release()
{
    XTestFakeButtonEvent (display, Button1, False, CurrentTime);
    buttonHeld = false;
    sync();
}

void XTestPointer::click()
{
    press();
    release();
}

void XTestPointer::pressShift()
{
    XTestFakeKeyEvent (display, XKeysymToKeycode (display, XK_Shift_L), True, CurrentTime);
    shiftHeld = true;
    sync();
}

void XTestPointer::releaseShift()
{
    XTestFakeKeyEvent (display, XKeysymToKeycode (display, XK_Shift_L), False, CurrentTime);
    shiftHeld = false;
    sync();
}

void XTestPointer::park() const
{
    const auto screen = DefaultScreen (display);
    // Moves the pointer to the last on-screen pixel; on a 1280 x 1024 screen this is (1279, 1023).
    moveTo (DisplayWidth (display, screen) - 1, DisplayHeight (display, screen) - 1);
}
