"""What the screen-reader tests share: finding a program on the
accessibility bus, and walking its tree as a screen reader meets it."""
import time

import pyatspi


def application(pid, deadline):
    """The program's application on the bus, or None if it has not come by
    the deadline (a time.time() value)."""
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application leaving the bus meanwhile
                pass
        time.sleep(0.2)
    return None


def walk(node, found):
    """Every node under node, node first, in the order a screen reader meets
    them, added to found; returns found."""
    if node is None:
        return found
    found.append(node)
    try:
        for child in node:
            walk(child, found)
    except Exception:  # a window closing while it is read
        pass
    return found
