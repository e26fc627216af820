"""Reads the board's pieces through the accessibility bus, as a screen
reader would, and checks that the rungs read as words (common ones saying
so), the goal as its word, the starting word's meaning, the status texts as
text, the next-word field by the current word, and the open list of next
words row by row, each word with its mark.

    board_screen_reader.py APPLICATION_NAME
"""
import sys
import time

import pyatspi

from atspi_tree import walk


def find_application(name, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def read_window(app, seconds=30):
    """The (role, name) of every object, once the ladder is there."""
    deadline = time.time() + seconds
    found = []
    while time.time() < deadline:
        found = [(node.getRoleName(), node.name or "") for node in walk(app, [])]
        if any(name == "warm" for _, name in found):
            return found
        time.sleep(0.2)
    return found


def list_problems(app):
    """What is wrong with the open list of next words as a screen reader
    reads it: a table named "Next words", a word and its mark a row, the
    first word highlighted."""
    tables = []

    def find(node):
        if node is None:
            return
        if node.getRoleName() == "table" and node.name == "Next words":
            tables.append(node)
        for child in node:
            find(child)

    find(app)
    if not tables:
        return ["no table named 'Next words'"]
    cells = [c for c in tables[0] if c is not None and c.getRoleName() == "table cell"]
    rows = [(cells[i].name, cells[i + 1].name) for i in range(0, len(cells) - 1, 2)]
    # The sample's next words after "ward"; its common words among them.
    expected = [("bard", ""), ("card", "common"), ("hard", "common")]
    problems = []
    if rows[: len(expected)] != expected:
        problems.append("the list's rows read %r, not %r first" % (rows, expected))
    selected = [c.name for c in cells if c.getState().contains(pyatspi.STATE_SELECTED) and c.name]
    if selected[:1] != ["bard"]:
        problems.append("the highlighted row reads %r, not bard" % selected)
    return problems


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print("the program never showed up on the accessibility bus")
        return 1
    found = read_window(app)
    labels = [name for role, name in found if role == "label"]
    problems = []

    # The sample's common words are card, cold, hard, ward and warm: the
    # goal, warm, is common too, and must still read as the goal alone.
    common = ", common word"
    ladder = ["cold" + common, "cord", "card" + common, "ward" + common, "wad", "ward" + common]
    rungs = [name for name in labels if name in set(ladder)]
    if rungs[: len(ladder)] != ladder:
        problems.append("the rungs read %r, not %r" % (rungs, ladder))
    if "warm" + common in labels:
        problems.append("the goal reads as a rung")
    if "cold (adjective)" not in labels:
        problems.append("no label reads the starting word's part of speech")
    if not any(name.startswith("1. having a low or inadequate temperature") for name in labels):
        problems.append("no label reads the starting word's first meaning")
    if "warm" not in labels:
        problems.append("no label reads the goal, warm")
    if "Goal" not in labels:
        problems.append("the goal has no caption")
    if not any("5 Words Used" in name and "1 step to go at best" in name for name in labels):
        problems.append("no label reads the status texts")
    named_field = [role for role, name in found if name == "Next word after ward"]
    if not named_field:
        problems.append("nothing is named after the current word")
    problems += list_problems(app)

    for problem in problems:
        print(problem)
    if problems:
        print("what the bus shows:")
        for role, name in found:
            print("  %s: %r" % (role, name))
        return 1
    print("read %d rungs, the goal, the meaning, the status texts, the field (%s) and the list"
          % (len(ladder), ", ".join(named_field)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
