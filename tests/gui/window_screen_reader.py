"""Reads the real game window through the accessibility bus, as a screen
reader would, while a game is played on it with real keys: the rungs as
words, the goal, the status texts on the board (words used, steps to go,
"Solution shown") and the next-word field by the current word, after each
move; what completion offers for typed letters; once the game has ended,
how it went and its New Game, Share Result and Statistics buttons, after
a solution shown and after a win; and,
once a daily puzzle has been refused (the list has no common words), the
first screen's choices as toggle buttons in their groups, the chosen ones
pressed.

    window_screen_reader.py PID

The game must be on the ring list (card cold cord ward warm wold word worm),
playing cold to warm, with the distance shown.
"""
import subprocess
import sys
import time

import pyatspi

from atspi_tree import application, walk

STEP_SECONDS = 20


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


class Window:
    def __init__(self, app):
        self.app = app

    def nodes(self):
        return walk(self.app, [])

    def labels(self):
        return [n.name or "" for n in self.nodes() if n.getRoleName() == "label" and showing(n)]

    def named(self, name):
        return [n for n in self.nodes() if n.name == name]

    def rungs(self, words):
        """The showing labels that read as words of the list, in order; a
        rung reads its word first, then what changed."""
        return [name.split(":")[0] for name in self.labels() if name.split(":")[0] in words]

    def status(self):
        """The labels that read the status bar's texts."""
        return [name for name in self.labels() if "Word" in name and "Used" in name or "Solution shown" in name]


def wait_for(what, check, seconds=STEP_SECONDS):
    deadline = time.time() + seconds
    last = None
    while time.time() < deadline:
        last = check()
        if last is True:
            return True
        time.sleep(0.2)
    print("FAIL: %s (%s)" % (what, last))
    return False


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


WORDS = {"card", "cold", "cord", "ward", "warm", "wold", "word", "worm"}


def expect_step(window, ladder, used, to_go):
    """The board after a move: its rungs, goal, status texts and field."""
    field = "Next word after %s" % ladder[-1]
    status = "%d Word%s Used" % (used, "" if used == 1 else "s")
    steps = "%d step%s to go at best" % (to_go, "" if to_go == 1 else "s")

    def check():
        labels = window.labels()
        rungs = window.rungs(WORDS)
        problems = []
        # The goal stands last, at the foot of the ladder.
        if rungs != ladder + ["warm"]:
            problems.append("rungs %r" % rungs)
        if not any(status in name and steps in name for name in labels):
            problems.append("no label reads %r and %r: %r" % (status, steps, window.status()))
        # Read where a sighted player reads it, and only there.
        elif sum(1 for name in labels if status in name) != 1:
            problems.append("the status is read more than once: %r" % window.status())
        if not window.named(field):
            problems.append("nothing named %r" % field)
        return True if not problems else "; ".join(problems)

    ok = wait_for("the board at %s" % ladder[-1], check)
    if ok:
        print("read %s: rungs, goal, %r, %r and %r" % (ladder[-1], status, steps, field))
    return ok


def expect_completion(window, typed, offered):
    """Typed letters: the words offered to complete them, wherever the field
    shows them (a list under it), are the next words they begin."""

    def check():
        shown = set()
        for node in window.nodes():
            if node.getRoleName() in ("table cell", "list item", "menu item") and showing(node):
                if node.name in WORDS:
                    shown.add(node.name)
        return True if shown == set(offered) else "offered %r" % sorted(shown)

    type_text(typed)
    ok = wait_for("completion of %r offers %r" % (typed, offered), check)
    keys("Escape", "ctrl+a", "BackSpace")
    if ok:
        print("typing %r offered %r" % (typed, offered))
    return ok


CHOICES = [("Length", ["Any Length", "Easy", "Medium", "Hard"]), ("Words", ["Any Word", "Common Words"])]
CHOSEN = {"Any Length", "Any Word"}


def chosen(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_CHECKED) or states.contains(pyatspi.STATE_PRESSED)


def group_of(node):
    """The name of the nearest enclosing node that has one."""
    parent = node.parent
    for _ in range(3):
        if parent is None:
            return None
        if parent.name:
            return parent.name
        parent = parent.parent
    return None


def expect_first_screen(window):
    """The choices read in order, each in its named group, the settings'
    ones pressed and no other."""

    labels = {name for _, names in CHOICES for name in names}

    def check():
        # The tool bar's Path Calculator is a toggle button too.
        toggles = [n for n in window.nodes()
                   if n.getRoleName() == "toggle button" and showing(n) and n.name in labels]
        read = [(group_of(n), n.name, chosen(n)) for n in toggles]
        expected = [(group, name, name in CHOSEN) for group, names in CHOICES for name in names]
        return True if read == expected else "read %r" % read

    ok = wait_for("the first screen's choices", check)
    if ok:
        print("read the first screen's choices, %s pressed" % " and ".join(sorted(CHOSEN)))
    return ok


def expect_end_of_game(window, outcome):
    """How the game went, read where the next-word field was, with the
    buttons that lead on."""

    buttons = ["New Game", "Share Result", "Statistics..."]

    def check():
        # A long line wraps: its words are what is read.
        said = [name for name in window.labels() if " ".join(name.split()).startswith(outcome)]
        read = [n.name for n in window.nodes() if n.getRoleName() == "push button" and showing(n)]
        missing = [name for name in buttons if name not in read]
        if not said or missing:
            return "labels %r, buttons %r" % (window.labels(), read)
        return True

    ok = wait_for("how the game went (%s...) and its buttons" % outcome, check)
    if ok:
        print("read %r with %s" % (outcome, ", ".join(buttons)))
    return ok


def press(window, name, last=False):
    """Presses the showing push button of that name, if there is one: the
    first, or the last (the tool bar's come before the board's)."""
    found = [node for node in window.nodes()
             if node.getRoleName() == "push button" and node.name == name and showing(node)]
    if not found:
        return "no button %r" % name
    found[-1 if last else 0].queryAction().doAction(0)
    return True


def win_by_hints(window):
    """Takes hints (Ctrl+H) until the game is won and answers the win's
    box through the bus."""
    for _ in range(12):
        keys("ctrl+h")
        time.sleep(0.7)
        if press(window, "OK") is True:
            return True
    return "no win after twelve hints"



def main():
    pid = int(sys.argv[1])
    app = application(pid, time.time() + 60)
    if app is None:
        print("FAIL: the game never showed up on the accessibility bus")
        return 1
    window = Window(app)
    ok = expect_step(window, ["cold"], 0, 4)
    # cold's next words are cord and wold; the list holds card, word and
    # worm too, which are no moves from cold.
    ok = expect_completion(window, "co", ["cord"]) and ok
    ok = expect_completion(window, "w", ["wold"]) and ok
    for word, ladder, used, to_go in (("cord", ["cold", "cord"], 1, 3), ("card", ["cold", "cord", "card"], 2, 2)):
        type_text(word)
        keys("Return")
        ok = expect_step(window, ladder, used, to_go) and ok

    # The solution, from the Game menu by its mnemonics; the game asks first,
    # and its question is answered through the bus, as no window manager
    # hands it the keyboard.
    keys("alt+g")
    time.sleep(0.5)
    keys("s")
    ok = wait_for("the question before the solution", lambda: press(window, "Show Solution")) and ok
    ok = wait_for("the status texts read \"Solution shown\"",
                  lambda: True if any("Solution shown" in name for name in window.labels())
                  else "status %r" % window.status()) and ok
    if not ok:
        print("what the bus shows:")
        for node in window.nodes():
            print("  %s: %r%s" % (node.getRoleName(), node.name, "" if showing(node) else " (hidden)"))
        return 1
    print("read \"Solution shown\"")
    ok = expect_end_of_game(window, "Solution shown after") and ok
    # A new game from the board's own button, won by hints: how it went
    # after a win.
    ok = wait_for("a new game from the board's button", lambda: press(window, "New Game", last=True)) and ok
    ok = wait_for("the new game's field", lambda: True if any(
        n.getRoleName() == "text" and showing(n) and n.name.startswith("Next word after") for n in window.nodes())
        else "no field") and ok
    ok = wait_for("the win", lambda: win_by_hints(window), 30) and ok
    ok = expect_end_of_game(window, "Solved in") and ok
    # The ring list has no common words: the daily puzzle is refused, its
    # box answered through the bus, and the first screen offers a game.
    keys("alt+g")
    time.sleep(0.5)
    keys("d")
    ok = wait_for("the box that refuses the daily puzzle", lambda: press(window, "OK")) and ok
    return 0 if expect_first_screen(window) and ok else 1


if __name__ == "__main__":
    sys.exit(main())
