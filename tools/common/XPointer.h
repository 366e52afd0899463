#pragma once

#include <X11/Xlib.h>

/** Pointer input for the test hosts and the tests, on an X display. */

/** A pointer event sent to one window alone: the window sees a press, a release (of the left
    button) or a motion at a point of its own, with the given button and key state, while the X
    server's pointer stays where it is and holds no button. */
void sendPointerEvent (Display* display, Window window, int type, int x, int y, unsigned int state);

/** The X server's own pointer, moved and pressed through the X test extension: its events go to
    the window under it, as a user's do, and the server knows which buttons and keys are held.
    Whatever is still held when it goes is released, and the pointer is parked in the screen's
    bottom right corner. */
class XTestPointer
{
public:
    explicit XTestPointer (Display* display);
    ~XTestPointer();

    /** Whether the display has the X test extension. */
    bool isAvailable() const noexcept { return available; }

    /** Moves the pointer to a point of a window, or of the screen. */
    void moveTo (Window window, int x, int y) const;
    void moveTo (int screenX, int screenY) const;

    void press();
    void release();

    /** A left click where the pointer is. */
    void click();

    void pressShift();
    void releaseShift();

    /** The bottom right corner of the screen, where no test host puts a window. */
    void park() const;

private:
    void sync() const;

    Display* display;
    bool available = false;
    bool buttonHeld = false, shiftHeld = false;

    XTestPointer (const XTestPointer&) = delete;
    XTestPointer& operator= (const XTestPointer&) = delete;
};
