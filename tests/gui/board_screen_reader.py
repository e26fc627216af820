"""Reads the board's pieces through the accessibility bus, as a screen
reader would, and checks that the rungs read as words (common ones saying
so) with the letter each changed, added or deleted, and lie where they are
drawn, inside the window; the goal as its word, the starting word's
meaning, the status texts as text, the next-word field by the current word,
the open list of next words row by row, each word with its mark; and that
the keyboard reaches the rungs and the goal, each read with its meaning.

    board_screen_reader.py APPLICATION_NAME [reading|keys]

reading (the default) reads the board as it shows; keys checks the places
and moves along the ladder by keys, under a window manager (which places
the window away from the screen's corner, and closes an open list).
"""
import subprocess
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


# The sample's common words are card, cold, hard, ward and warm: the goal,
# warm, is common too, and must still read as the goal alone. Each rung
# after the first says which letter changed, came or went.
COMMON = ", common word"
LADDER = ["cold" + COMMON, "cord: l changed to r", "card" + COMMON + ": o changed to a",
          "ward" + COMMON + ": c changed to w", "wad: r deleted", "ward" + COMMON + ": r added after a"]


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(names), check=True)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.x + box.width, box.y + box.height)


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def position_problems(app, spoken):
    """The rungs in sight lie inside the ladder's scroll pane, the starting
    word and the goal inside the window, all on the screen, one under the
    other as drawn: a magnifier or a review by mouse finds them there."""
    nodes = walk(app, [])
    frames = [n for n in nodes if n.getRoleName() == "frame"]
    panes = [n for n in nodes if n.getRoleName() == "scroll pane"]
    if not frames or not panes:
        return ["no frame or no scroll pane"]
    window, pane = extents(frames[0]), extents(panes[0])
    if window[0] <= 0 and window[1] <= 0:
        return ["the window stands at the screen's corner, where window and screen places are one: %r" % (window,)]
    labels = [n for n in nodes if n.getRoleName() == "label"]
    rungs = [n for n in labels if n.name in spoken]
    problems = []
    tops = []
    for rung in rungs:
        box = extents(rung)
        tops.append(box[1])
        if box[1] >= pane[1] and box[3] <= pane[3] and not inside(box, pane):
            problems.append("%r at %r, outside the ladder %r" % (rung.name, box, pane))
    if tops != sorted(tops):
        problems.append("the rungs do not stand one under the other: %r" % tops)
    for node in labels:
        if node.name in (spoken[0], "warm") and not inside(extents(node), window):
            problems.append("%r at %r, outside the window %r" % (node.name, extents(node), window))
    in_sight = [r for r in rungs if inside(extents(r), pane)]
    if len(in_sight) < 3:
        problems.append("only %d rungs in the ladder's sight" % len(in_sight))
    return problems


def focused_name(app, seconds=5, unlike=None):
    """The name of the focused object, once it is not unlike."""
    deadline = time.time() + seconds
    name = None
    while time.time() < deadline:
        for node in walk(app, []):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                name = node.name or ""
        if name is not None and name != unlike:
            return name
        time.sleep(0.2)
    return name


def keyboard_problems(app, spoken):
    """Shift+Tab from the field reaches the ladder on its newest rung; Home,
    Up, End and Down move along it; each stop reads its move and meaning."""
    keys("Escape")
    name = focused_name(app)
    for _ in range(4):
        keys("shift+Tab")
        name = focused_name(app, unlike=name)
        if name and name.startswith(spoken[-1]):
            break
    newest = spoken[-1] + ". Meaning: a person who is under the protection or in the custody of another"
    if name != newest:
        return ["Shift+Tab reached %r, not the newest rung %r" % (name, newest)]
    problems = []
    moves = [("Home", spoken[0] + ". Meaning: having a low or inadequate temperature"),
             ("Down", spoken[1] + ". Meaning: a line made of twisted fibers or threads"),
             ("End", "warm, the goal. Meaning: having or producing a comfortable and agreeable degree of heat or imparting or maintaining heat"),
             ("Up", newest)]
    for key, expected in moves:
        keys(key)
        name = focused_name(app, unlike=name)
        if name != expected:
            problems.append("%s read %r, not %r" % (key, name, expected))
    # The first rung under the starting word, in sight after Home and Down.
    keys("Home", "Down")
    focused_name(app, unlike=name)
    problems += ["after Home and Down: " + p for p in position_problems(app, spoken)]
    return problems


def report(problems, found, done):
    for problem in problems:
        print(problem)
    if problems:
        print("what the bus shows:")
        for role, name in found:
            print("  %s: %r" % (role, name))
        return 1
    print(done)
    return 0


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print("the program never showed up on the accessibility bus")
        return 1
    found = read_window(app)
    if len(sys.argv) > 2 and sys.argv[2] == "keys":
        problems = position_problems(app, LADDER) + keyboard_problems(app, LADDER)
        return report(problems, found, "found the rungs where they are drawn, and read each one's meaning from the keys")
    labels = [name for role, name in found if role == "label"]
    problems = []

    ladder = LADDER
    rungs = [name for name in labels if name in set(ladder)]
    if rungs[: len(ladder)] != ladder:
        problems.append("the rungs read %r, not %r" % (rungs, ladder))
    if "warm" + COMMON in labels:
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
    return report(problems, found, "read %d rungs with their moves, the goal, the meaning, the status texts, "
                  "the field (%s) and the list" % (len(ladder), ", ".join(named_field)))


if __name__ == "__main__":
    sys.exit(main())
