#!/usr/bin/env python3
"""The smallest clipboard manager, for the end-to-end test: it holds the
CLIPBOARD_MANAGER selection and, when a program hands its clipboard over
before it ends (the SAVE_TARGETS request of the freedesktop.org clipboard
manager convention), reads the clipboard's UTF-8 text and writes it to the
file given. Prints "ready" once it holds the selection.

    clipboard_manager.py SAVED_TEXT_FILE
"""
import sys

from Xlib import X, display
from Xlib.protocol import event


def main():
    saved_file = sys.argv[1]
    screen_display = display.Display()
    root = screen_display.screen().root
    window = root.create_window(0, 0, 1, 1, 0, screen_display.screen().root_depth)

    def atom(name):
        return screen_display.intern_atom(name)

    manager, save_targets = atom("CLIPBOARD_MANAGER"), atom("SAVE_TARGETS")
    clipboard, utf8, holder = atom("CLIPBOARD"), atom("UTF8_STRING"), atom("RUNGLE_TEST_SAVED")
    window.set_selection_owner(manager, X.CurrentTime)
    screen_display.flush()
    print("ready", flush=True)
    request = None
    while True:
        happened = screen_display.next_event()
        if happened.type == X.SelectionRequest and happened.target == save_targets:
            request = happened
            window.convert_selection(clipboard, utf8, holder, X.CurrentTime)
            screen_display.flush()
        elif happened.type == X.SelectionNotify and request is not None:
            text = b""
            if happened.property != X.NONE:
                value = window.get_full_property(holder, X.AnyPropertyType)
                if value is not None:
                    text = value.value if isinstance(value.value, bytes) else bytes(value.value)
            with open(saved_file, "wb") as out:
                out.write(text)
            answer = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                           selection=request.selection, target=request.target,
                                           property=request.property)
            request.requestor.send_event(answer)
            screen_display.flush()
            request = None


if __name__ == "__main__":
    main()
