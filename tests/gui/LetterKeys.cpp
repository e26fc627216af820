#include "LetterKeys.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <X11/Xlib.h>

// The server's own key when it has one; else a free key code is given the
// letter, as xdotool does.
bool keyForLetter(unsigned long letter)
{
    GdkDisplay* gdk = gdk_display_get_default();
    if (!GDK_IS_X11_DISPLAY(gdk))
        return false;
    Display* display = GDK_DISPLAY_XDISPLAY(gdk);
    KeySym symbol = static_cast<KeySym>(letter);
    if (XKeysymToKeycode(display, symbol) != 0)
        return true;
    int least = 0, most = 0, perCode = 0;
    XDisplayKeycodes(display, &least, &most);
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(least), most - least + 1, &perCode);
    int freeCode = 0;
    for (int code = most; code >= least && freeCode == 0; --code) {
        bool empty = true;
        for (int i = 0; i < perCode; ++i)
            empty = empty && map[(code - least) * perCode + i] == NoSymbol;
        if (empty)
            freeCode = code;
    }
    XFree(map);
    if (freeCode == 0)
        return false;
    XChangeKeyboardMapping(display, freeCode, 1, &symbol, 1);
    XSync(display, False);
    return true;
}
