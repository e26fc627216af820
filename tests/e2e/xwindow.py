#!/usr/bin/env python3
"""Small X window operations for the end-to-end test that xdotool lacks.

Usage:
  xwindow.py close [--after-return MILLISECONDS] WINDOW_ID
      Asks the window to close, the way a window manager's close box does:
      sends it the WM_PROTOCOLS client message WM_DELETE_WINDOW. Unlike
      `xdotool windowclose`, which destroys the window under the program's
      feet, this lets the toolkit run its normal close handling; and unlike
      `wmctrl -c`, it needs no window manager.
      With --after-return, a press of the Return key goes first (to the
      window that has the keyboard) and the close request follows the given
      number of milliseconds later: a gap far shorter and steadier than
      starting a second program, to land the close while the work started
      by Return is running.
  xwindow.py type WINDOW_ID
      Prints the window's _NET_WM_WINDOW_TYPE without its prefix, e.g.
      NORMAL or DIALOG (nothing if unset).
  xwindow.py wm
      Prints the name of the window manager that has taken the display, as
      it announces itself (_NET_SUPPORTING_WM_CHECK, then _NET_WM_NAME on
      the window named there); nothing while none has. A window manager
      that has gone leaves the property behind on the root window, naming a
      window that no longer exists: that counts as none.

Only libX11 and libXtst are used, through ctypes, so nothing needs to be
built or installed beyond what xdotool already brings.
"""
import ctypes
import ctypes.util
import sys
import time


class ClientMessageData(ctypes.Union):
    _fields_ = [("b", ctypes.c_char * 20), ("s", ctypes.c_short * 10), ("l", ctypes.c_long * 5)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ClientMessageData),
    ]


class XEvent(ctypes.Union):
    # XEvent is a union padded to 24 longs.
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0
CURRENT_TIME = 0
XA_ATOM = 4
XA_WINDOW = 33
ANY_PROPERTY_TYPE = 0
XK_RETURN = 0xFF0D
USAGE = ("usage: xwindow.py close [--after-return MILLISECONDS] WINDOW_ID | xwindow.py type WINDOW_ID"
         " | xwindow.py wm\n")

# An X error (a window gone in the meantime) must not end the program, as
# Xlib's default handler would: the call just finds nothing.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, event: 0)


def open_x11():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetAtomName.restype = ctypes.c_void_p
    x11.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
        ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong))]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]
    x11.XSetErrorHandler(ignore_errors)
    display = x11.XOpenDisplay(None)
    if not display:
        sys.stderr.write("xwindow.py: cannot open the X display\n")
        sys.exit(1)
    return x11, display


def press_return(x11, display):
    xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    keycode = x11.XKeysymToKeycode(display, XK_RETURN)
    xtst.XTestFakeKeyEvent(display, keycode, True, CURRENT_TIME)
    xtst.XTestFakeKeyEvent(display, keycode, False, CURRENT_TIME)
    x11.XFlush(display)


def close(window, delay_ms):
    x11, display = open_x11()
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
    delete_window = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    if delay_ms is not None:
        press_return(x11, display)
        time.sleep(delay_ms / 1000.0)

    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = protocols
    event.xclient.format = 32
    event.xclient.data.l[0] = delete_window
    event.xclient.data.l[1] = CURRENT_TIME
    status = x11.XSendEvent(display, window, False, NO_EVENT_MASK, ctypes.byref(event))
    x11.XSync(display, False)
    x11.XCloseDisplay(display)
    if status == 0:
        sys.stderr.write("xwindow.py: XSendEvent failed\n")
        return 1
    return 0


def first_long(x11, display, window, name, property_type):
    """The property's first 32-bit item, or None when it is unset."""
    prop = x11.XInternAtom(display, name, False)
    actual_type = ctypes.c_ulong()
    actual_format = ctypes.c_int()
    count = ctypes.c_ulong()
    remaining = ctypes.c_ulong()
    data = ctypes.POINTER(ctypes.c_ulong)()
    status = x11.XGetWindowProperty(display, window, prop, 0, 1, False, property_type, ctypes.byref(actual_type),
                                    ctypes.byref(actual_format), ctypes.byref(count),
                                    ctypes.byref(remaining), ctypes.byref(data))
    value = None
    if status == 0 and count.value > 0 and actual_format.value == 32:
        value = data[0]
    if data:
        x11.XFree(data)
    return value


def text_property(x11, display, window, name):
    """The property as text, whatever its type, or None when it is unset."""
    prop = x11.XInternAtom(display, name, False)
    actual_type = ctypes.c_ulong()
    actual_format = ctypes.c_int()
    count = ctypes.c_ulong()
    remaining = ctypes.c_ulong()
    data = ctypes.POINTER(ctypes.c_ulong)()
    status = x11.XGetWindowProperty(display, window, prop, 0, 256, False, ANY_PROPERTY_TYPE,
                                    ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(count),
                                    ctypes.byref(remaining), ctypes.byref(data))
    text = None
    if status == 0 and actual_type.value != 0 and actual_format.value == 8:
        text = ctypes.string_at(data, count.value).decode("utf-8", "replace")
    if data:
        x11.XFree(data)
    return text


def window_type(window):
    x11, display = open_x11()
    atom = first_long(x11, display, window, b"_NET_WM_WINDOW_TYPE", XA_ATOM)
    name = ""
    if atom:
        atom_name = x11.XGetAtomName(display, atom)
        if atom_name:
            name = ctypes.string_at(atom_name).decode()
            x11.XFree(atom_name)
    x11.XCloseDisplay(display)
    print(name.replace("_NET_WM_WINDOW_TYPE_", ""))
    return 0


def window_manager():
    x11, display = open_x11()
    check = first_long(x11, display, x11.XDefaultRootWindow(display), b"_NET_SUPPORTING_WM_CHECK", XA_WINDOW)
    name = None
    # The window manager's own window names itself too; a stale id does not.
    if check and first_long(x11, display, check, b"_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check:
        name = text_property(x11, display, check, b"_NET_WM_NAME") or "unnamed"
    x11.XCloseDisplay(display)
    if name:
        print(name)
    return 0


def main(args):
    if len(args) == 2 and args[0] == "type":
        return window_type(int(args[1], 0))
    if args == ["wm"]:
        return window_manager()
    if args and args[0] == "close":
        if len(args) == 2:
            return close(int(args[1], 0), None)
        if len(args) == 4 and args[1] == "--after-return":
            return close(int(args[3], 0), int(args[2]))
    sys.stderr.write(USAGE)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
