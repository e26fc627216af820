"""What a screen reader gets from the statistics chart and the keyboard
shortcuts window, read through AT-SPI from the running probe.

Usage: atspi_test.py PID LANGUAGE   (LANGUAGE: en or de)
"""
import sys
import time

import pyatspi

EXPECTED = {
    "en": {
        "chart": "Wins by steps over the shortest ladder",
        "words": "0 over: 2 wins, 1 over: 0 wins, 2 over: 1 win, 3 over: 0 wins, 4+ over: 0 wins",
        "title": "Keyboard Shortcuts",
        "shortcuts": [("Ctrl+N", "Start a new game"), ("Ctrl+Shift+Z", "Redo the word undone"),
                      ("F1", "Show the help"), ("Ctrl+?", "Show the keyboard shortcuts"),
                      ("Ctrl+Q", "Quit the game")],
    },
    "de": {
        "chart": "Siege nach Schritten über der kürzesten Leiter",
        "words": "0 darüber: 2 Siege, 1 darüber: 0 Siege, 2 darüber: 1 Sieg, 3 darüber: 0 Siege, "
                 "4+ darüber: 0 Siege",
        "title": "Tastenkürzel",
        "shortcuts": [("Strg+N", "Ein neues Spiel beginnen"),
                      ("Strg+Umschalt+Z", "Das zurückgenommene Wort wiederholen"),
                      ("F1", "Die Hilfe zeigen"), ("Strg+?", "Die Tastenkürzel zeigen"),
                      ("Strg+Q", "Das Spiel beenden")],
    },
}


def application(pid, deadline):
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
    """Every node under node, in the order a screen reader meets them."""
    found.append(node)
    for child in node:
        if child is not None:
            walk(child, found)
    return found


def role(node):
    return node.getRoleName()


def flat(text):
    return " ".join(text.split())


def main():
    pid, language = int(sys.argv[1]), sys.argv[2]
    expected = EXPECTED[language]
    app = application(pid, time.time() + 30)
    if app is None:
        print("FAIL: the probe is not on the accessibility bus")
        return 1
    failures = []
    nodes = walk(app, [])
    charts = [n for n in nodes if role(n) == "chart"]
    if len(charts) != 1:
        failures.append("%d charts, not one: %s" % (len(charts), [(role(n), n.name) for n in nodes]))
    else:
        chart = charts[0]
        if chart.name != expected["chart"]:
            failures.append("the chart's name is %r" % chart.name)
        if chart.description != expected["words"]:
            failures.append("the chart's description is %r" % chart.description)
    labels = [n.name for n in nodes if role(n) == "label"]
    if expected["words"] not in [flat(label) for label in labels]:
        failures.append("no text beside the chart reads %r" % expected["words"])

    windows = [n for n in app if n is not None and n.name == expected["title"]]
    if len(windows) != 1:
        failures.append("no window titled %r among %s" % (expected["title"], [n.name for n in app]))
    else:
        texts = [n.name for n in walk(windows[0], []) if role(n) == "label"]
        for keys, action in expected["shortcuts"]:
            # Each key is read, and what it does right after it.
            if keys not in texts:
                failures.append("the shortcuts window does not read %r" % keys)
            elif texts[texts.index(keys) + 1] != action:
                failures.append("after %r comes %r, not %r" % (keys, texts[texts.index(keys) + 1], action))
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("AT-SPI reads the chart's name and figures and each shortcut (%s)" % language)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
