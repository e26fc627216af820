#!/usr/bin/env python3
"""Word ladder answers for the end-to-end test, worked out independently of
the program so that what it prints and shows can be checked.

Two words are neighbours when one letter is deleted, changed or added, as in
the game's drop-down list, which offers a word's neighbours in ascending
byte order.

  word_ladder.py check DICT < stdout
      Every line must read "(Items in queue: N) START to END in K steps",
      with START and END different dictionary words, K their distance and N
      counting up from 1. Prints the first pair; exit status 1 on any error.
  word_ladder.py picks DICT START END
      Prints, for one shortest ladder from START to END, the position
      (0-based) of each next word in the drop-down list of the word before
      it: the keyboard moves needed to play the ladder.
"""
import collections
import re
import string
import sys

LINE = re.compile(r"^\(Items in queue: (\d+)\) (\S+) to (\S+) in (\d+) steps$")


def load(path):
    with open(path, encoding="utf-8") as f:
        return set(f.read().split())


def neighbours(word, words):
    found = set()
    for i in range(len(word) + 1):
        for c in string.ascii_lowercase:
            found.add(word[:i] + c + word[i:])
            if i < len(word):
                found.add(word[:i] + c + word[i + 1:])
        if i < len(word):
            found.add(word[:i] + word[i + 1:])
    found.discard(word)
    return sorted(w for w in found if w in words)


def ladder(start, end, words):
    """One shortest ladder from start to end, both included, or None."""
    previous = {start: None}
    queue = collections.deque([start])
    while queue:
        word = queue.popleft()
        if word == end:
            path = []
            while word is not None:
                path.append(word)
                word = previous[word]
            return path[::-1]
        for nxt in neighbours(word, words):
            if nxt not in previous:
                previous[nxt] = word
                queue.append(nxt)
    return None


def check(words):
    errors = []
    first = None
    count = 0
    distances = {}
    for number, raw in enumerate(sys.stdin, 1):
        line = raw.rstrip("\n")
        m = LINE.match(line)
        if not m:
            errors.append("line %d is not a pair line: %r" % (number, line))
            continue
        held, start, end, steps = int(m.group(1)), m.group(2), m.group(3), int(m.group(4))
        count += 1
        if first is None:
            first = (start, end, steps)
        if held != count:
            errors.append("line %d: %d pairs held, expected %d: %r" % (number, held, count, line))
        if start not in words or end not in words:
            errors.append("line %d: word not in the dictionary: %r" % (number, line))
            continue
        if start == end:
            errors.append("line %d: starting and ending word are the same: %r" % (number, line))
            continue
        if (start, end) not in distances:
            path = ladder(start, end, words)
            distances[(start, end)] = len(path) - 1 if path else 0
        if steps != distances[(start, end)]:
            errors.append("line %d: %s to %s is %d steps, not %d" % (
                number, start, end, distances[(start, end)], steps))
    if count == 0:
        errors.append("no pair line at all")
    for e in errors[:20]:
        sys.stderr.write(e + "\n")
    if errors:
        return 1
    print("%s %s %d" % first)
    return 0


def picks(words, start, end):
    path = ladder(start, end, words)
    if not path:
        sys.stderr.write("no ladder from %s to %s\n" % (start, end))
        return 1
    moves = [neighbours(a, words).index(b) for a, b in zip(path, path[1:])]
    print(" ".join(str(m) for m in moves))
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "check":
        return check(load(argv[2]))
    if len(argv) == 5 and argv[1] == "picks":
        return picks(load(argv[2]), argv[3], argv[4])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
