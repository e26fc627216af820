"""What a screen reader gets from the statistics chart, the keyboard
shortcuts window, the Help page and the About window, read through AT-SPI
from the running probe.

Usage: atspi_test.py PID LANGUAGE   (LANGUAGE: en or de)
"""
import sys
import time

import pyatspi

from atspi_tree import application, walk

EXPECTED = {
    "en": {
        "chart": "Wins by steps over the shortest ladder",
        "words": "0 over: 2 wins, 1 over: 0 wins, 2 over: 1 win, 3 over: 0 wins, 4+ over: 0 wins",
        "title": "Keyboard Shortcuts",
        "shortcuts": [("Ctrl+N", "Start a new game"), ("Ctrl+Shift+Z", "Redo the word undone"),
                      ("F1", "Show the help"), ("Ctrl+?", "Show the keyboard shortcuts"),
                      ("Ctrl+Q", "Quit the game")],
        "help": "Help",
        "help text": ["Climb from the starting word to the ending word", "Pick each next word"],
        "help lines": ["Contents", "How to play", "Stuck?"],
        "about text": ["A word-ladder game: climb from a starting word", "Version "],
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
        "help": "Hilfe",
        "help text": ["Klettere vom Startwort zum Zielwort"],
        "help lines": ["Inhalt", "So wird gespielt", "Nicht weiter?"],
        "about text": ["Ein Wortleiter-Spiel: Klettere von einem Startwort", "Version "],
    },
}


def role(node):
    return node.getRoleName()


def flat(text):
    return " ".join(text.split())


def lines_of(node):
    """The node's text line by line, as a screen reader moves through it
    with the arrow keys: each line from getTextAtOffset at the line's start."""
    text = node.queryText()
    lines, offset, count = [], 0, text.characterCount
    while offset < count:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            break
        lines.append(line.rstrip("\n"))
        offset = end
    return text.getText(0, -1), lines


def read_pages(app, expected):
    """Help's page as text read line by line, links among its lines; About's
    name, version and page."""
    failures = []
    helps = [n for n in app if n is not None and n.name == expected["help"]]
    if len(helps) != 1:
        return ["no window titled %r among %s" % (expected["help"], [n.name for n in app])]
    texts = [n for n in walk(helps[0], []) if role(n) == "text" and n.name == expected["help"]]
    if len(texts) != 1:
        failures.append("Help has no text named %r: %s" % (expected["help"], [(role(n), n.name) for n in walk(helps[0], [])]))
    else:
        whole, lines = lines_of(texts[0])
        if len([line for line in lines if line.strip()]) < 20:
            failures.append("Help reads only %d lines: %r" % (len(lines), lines[:5]))
        if "".join(lines) != whole.replace("\n", ""):
            failures.append("Help's lines are not its whole text: %r" % lines[:5])
        for phrase in expected["help text"]:
            if phrase not in flat(whole):
                failures.append("Help does not read %r: %r" % (phrase, whole[:200]))
        for line in expected["help lines"]:
            if line not in lines:
                failures.append("Help has no line %r: %r" % (line, lines[:12]))
    abouts = [n for n in app if n is not None and any("Word Rungle" == flat(x.name) for x in walk(n, []) if role(x) == "label")]
    if len(abouts) != 1:
        return failures + ["no About window naming Word Rungle among %s" % [n.name for n in app]]
    labels = " | ".join(flat(n.name) for n in walk(abouts[0], []) if role(n) == "label")
    for phrase in expected["about text"]:
        if phrase not in labels:
            failures.append("About does not read %r: %r" % (phrase, labels[:300]))
    return failures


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
    failures += read_pages(app, expected)
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("AT-SPI reads the chart's name and figures, each shortcut, Help and About (%s)" % language)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
