#!/usr/bin/env bash
# End-to-end test of the real game: starts `rungle` on its own Xvfb server
# and plays it with real mouse and keyboard events (xdotool), judging the
# result by what the program prints, the windows it opens and the pixels it
# draws (ImageMagick).
#
# Usage: run_game_test.sh RUNGLE_BINARY DATA_DIR
#
# Cases:
#   game        a small dictionary: New Game from the tool bar, a ladder
#               played to the "Winner!" box through the drop-down, the path
#               calculator (refused words, unconnected words, a ladder), then
#               File > Exit. game-wm: the same under openbox.
#   keyboard-at-start
#               the keyboard alone, before any click: Alt+F opens the File
#               menu, New Game starts a game, Exit ends the program.
#   keyboard, keyboard-wm (under openbox)
#               a whole game by keys alone: Ctrl+N, Down opens the drop-down
#               without a move, arrows and Return pick, Return closes the
#               "Winner!" box; Ctrl+Z, Ctrl+Shift+Z, Alt+U and Alt+R take a
#               move back and make it again; F1 opens Help, Escape or Return
#               closes it; Ctrl+Q ends the program.
#   settings    the full word list: Hard chosen in the Game menu from the
#               keyboard is written to the settings file at once, the pairs
#               printed from then on have ladders of 10 to 14 steps, and the
#               next run starts with Hard: its pairs, its menu and its file.
#   daily       the full word list, twice: the Daily Puzzle from the Game
#               menu, then from the tool bar, names today in the title and
#               shows the same words; a move keeps the title.
#   puzzle-code the small list: `rungle --puzzle CODE` opens on the puzzle of
#               the code, named in the title.
#   typing      the ring list, cold to warm by its code, under openbox: a
#               word that is no move, typed with Return, shows its reason
#               under the field and changes nothing above it, and the next
#               key takes the reason away; thirty typed moves back and forth
#               keep the window's size and the field in its place; the
#               ladder typed word by word with Return wins the game.
#   leave-question, leave-question-wm (under openbox)
#               the ring list: New Game after a move asks; the question stays
#               until answered, Return keeps the game, Alt+L (Leave Game)
#               starts the next one and the statistics count one game lost.
#   past-daily  the full word list: in Game > Past Daily Puzzle's chooser a
#               later date typed is not taken, an earlier one plays that
#               date's daily, and Show Solution counts it as a medium game
#               and a past daily, not a daily.
#   resume      the ring list: a move taken back, then Ctrl+Q mid-game; the
#               game is in the data folder, and the next start shows the
#               window as it was, with the move there to redo.
#   sigterm, sighup, display-gone
#               the ring list: a move, then SIGTERM or SIGHUP, or the X
#               server ended under the game: the game is kept all the same.
#   kept-game-and-code
#               the ring list: a game kept, then `rungle --puzzle CODE`: the
#               kept game comes back uncounted, and New Game plays the code.
#   pasted-code the ring list: a code with invisible characters, line breaks
#               and a no-break space in it opens its puzzle.
#   shared-result-kept
#               the ring list: a coded puzzle won, its result shared, Ctrl+Q:
#               a clipboard manager of the test's own is handed the text.
#   empty, missing, directory
#               a word list that is empty, absent, or a folder: one error box
#               and, once it is dismissed, the program ends with a failure
#               status, naming the file on standard error.
#   close-*     the full word list: a long path search is requested and the
#               window closed at once, by the close box or by File > Exit.
#   stdout-closed, stderr-closed (and *-wm, the same under openbox)
#               the program started with that stream closed: it shows its
#               window, plays New Game (which prints pairs) and ends on
#               File > Exit.
#   long-word   a word list of one 100,000-letter word and "cat" and "cot":
#               the long word is left out, the game plays cat and cot, and
#               File > Exit mid-game ends the program within 1 s.
#   long-typed-word
#               a 1,000-letter word typed into the path calculator: the
#               "Problem" box still fits on the screen.
#   capitals, one-word
#               word lists with no two connected words: New Game says so in
#               a message box, and the program goes on working.
#   hostile-*   under openbox, something other than the game's own files
#               where the player's files are (FIFOs, window places too large
#               or not numbers, a 20,000-word saved game, a file for the
#               configuration folder) or nothing but the word list beside
#               the game: the window comes at once, with no box, and what
#               was set aside is kept.
# Every case must end the program by itself, with exit status 0 unless the
# case says otherwise. Under openbox (the *-wm cases) it must also print no
# Gtk-CRITICAL or Gtk-WARNING line on standard error.
#
# On failure, screenshots and the program's output are left in
# ./e2e-artifacts (the ctest working directory); with RUNGLE_E2E_KEEP=1 the
# screenshots of passing cases are kept there too. RUNGLE_E2E_CASES="game
# empty" runs only the cases named.
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 RUNGLE_BINARY DATA_DIR" >&2
  exit 2
fi
GAME=$(readlink -f "$1")
DATA=$(readlink -f "$2")
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x11.sh
. "$HERE/x11.sh"
ARTIFACTS=$PWD/e2e-artifacts

for tool in Xvfb xdotool import compare convert python3 timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done
[ -x "$GAME" ] || { echo "FAIL: no program at $GAME" >&2; exit 1; }
[ -f "$DATA/word_list.txt" ] || { echo "FAIL: no word_list.txt in $DATA" >&2; exit 1; }

# Generous bounds, only there so that a broken program cannot hang the test.
WAIT_START=30     # window shown, first pairs printed
SMALL_CODE=17F1-670H-3GQZ-0GB3-8 # bat to dog, for the puzzle-code case
WAIT_STEP=15      # a dialog, a drop-down, a result
WAIT_EXIT=5       # a closed window's process has ended
WAIT_PAIRS=60     # pairs of a chosen length, or the day's pair, from the full list

# Physical path: the program names its files by the path it sees.
WORK=$(cd "$(mktemp -d "${TMPDIR:-/tmp}/rungle-e2e.XXXXXX")" && pwd -P)
XVFB_PID=""
cleanup() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

rm -rf "$ARTIFACTS"

# ------------------------------------------------------------------ display

# start_xvfb, xdo, park_pointer, locate_tool and white_boxes come from x11.sh.

# --------------------------------------------------------- one case's state

CASE=""          # name of the running case
DIR=""           # its working directory (the program's data files)
PID=""           # the program
WIN=""           # the main window
GAME_WIN=""      # the main window while the path calculator's takes the keys
WM_PID=""        # the window manager, in the cases that have one
ENDED_AT=""      # when expect_exit saw the program gone ($EPOCHREALTIME)
MENU_AT=""       # when file_menu sent its command key ($EPOCHREALTIME)

log() { echo "[$CASE] $*"; }

# Ends the case with diagnostics. Cases run in subshells, so exit only ends
# the case.
fail() {
  echo "[$CASE] FAIL: $*" >&2
  mkdir -p "$ARTIFACTS"
  import -window root "$ARTIFACTS/$CASE-failure.png" 2>/dev/null &&
    echo "[$CASE]   screen saved as $ARTIFACTS/$CASE-failure.png" >&2
  local f
  for f in "$DIR"/shot-*.png; do
    [ -e "$f" ] && cp "$f" "$ARTIFACTS/$CASE-$(basename "$f")"
  done
  echo "[$CASE]   windows of the program:" >&2
  list_windows >&2
  if [ -f "$DIR/stdout" ]; then
    cp "$DIR/stdout" "$ARTIFACTS/$CASE-stdout.txt"
    echo "[$CASE]   standard output: $(wc -l <"$DIR/stdout") lines, the last ones:" >&2
    tail -n 5 "$DIR/stdout" | sed 's/^/      /' >&2
  fi
  if [ -s "$DIR/stderr" ]; then
    cp "$DIR/stderr" "$ARTIFACTS/$CASE-stderr.txt"
    echo "[$CASE]   standard error:" >&2
    tail -n 20 "$DIR/stderr" | sed 's/^/      /' >&2
  fi
  exit 1
}

list_windows() {
  [ -n "$PID" ] || return 0
  local w
  for w in $(find_windows ''); do
    echo "      $w '$(xdo getwindowname "$w")' $(xdo getwindowgeometry "$w" | tail -n +2 | tr -s ' \n' ' ')"
  done
}

# Working directory with the program's pictures and pages, and the given
# dictionary file, if any.
prepare_dir() {
  DIR=$WORK/$CASE
  mkdir -p "$DIR"
  cp "$DATA"/*.gif "$DATA"/*.svg "$DATA"/*.png "$DATA"/*.htm "$DIR"/
  [ -z "${1:-}" ] || cp "$1" "$DIR/word_list.txt"
  # The game keeps its settings and its window's place in the user's
  # configuration, and its statistics and game in play in the user's data:
  # each case is a first run, whatever ran before it.
  cp -r "$XDG_CONFIG_HOME" "$DIR/config"
  mkdir -p "$DIR/data"
  export XDG_CONFIG_HOME=$DIR/config XDG_DATA_HOME=$DIR/data
}

# $1: stdout or stderr to start the program with that stream closed.
start_game() {
  case "${1:-}" in
    stdout) (cd "$DIR" && exec "$GAME" >&- 2>"$DIR/stderr") & ;;
    stderr) (cd "$DIR" && exec "$GAME" >"$DIR/stdout" 2>&-) & ;;
    *) (cd "$DIR" && exec "$GAME" >"$DIR/stdout" 2>"$DIR/stderr") & ;;
  esac
  PID=$!
  trap end_case EXIT
  log "started rungle, pid $PID${1:+, $1 closed}"
}

end_case() {
  stop_game
  stop_wm
}

stop_game() {
  if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then
    kill -9 "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null
  fi
}

# A finished child stays a zombie until waited for, so ask /proc.
running() {
  local state
  state=$(awk '{print $3}' "/proc/$PID/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# Waits for the program to end by itself; fails unless it ends in time with
# the expected status: 0 (the default), or "failure" for an exit of its own
# choosing with a non-zero status (not a death by a signal). Sets ENDED_AT.
expect_exit() {
  local why=$1 expected=${2:-0} deadline=$((SECONDS + WAIT_EXIT)) start=$EPOCHREALTIME
  # Polled often: the long-word case times the exit.
  while running; do
    if [ $SECONDS -ge $deadline ]; then
      fail "still running $WAIT_EXIT s after $why"
    fi
    sleep 0.02
  done
  ENDED_AT=$EPOCHREALTIME
  local status=0
  wait "$PID" || status=$?
  local pid=$PID
  PID=""
  if [ "$expected" = failure ]; then
    [ "$status" -ne 0 ] || fail "exit status 0 after $why (pid $pid), expected a failure"
    [ "$status" -lt 126 ] || fail "exit status $status after $why (pid $pid): killed by a signal"
  else
    [ "$status" -eq "$expected" ] || fail "exit status $status after $why (pid $pid), expected $expected"
  fi
  # Under a window manager, as a player runs it, GTK's critical and warning
  # lines mean a widget misused by the program, not noise to look past.
  if [ -n "$WM_PID" ] && [ -f "$DIR/stderr" ] && grep -qE 'Gtk-(CRITICAL|WARNING)' "$DIR/stderr"; then
    grep -E 'Gtk-(CRITICAL|WARNING)' "$DIR/stderr" | head -n 10 | sed 's/^/      /' >&2
    fail "GTK complained on standard error under a window manager (lines above)"
  fi
  if [ -f "$DIR/stderr" ] && grep -qiE 'assert|segmentation|terminate called|double free|corrupted' "$DIR/stderr"; then
    fail "the program reported an error on standard error"
  fi
  log "ended with status $status, $(seconds_since "$start" "$ENDED_AT") s after $why"
}

# Seconds from one $EPOCHREALTIME to another (or to now), to a hundredth.
seconds_since() {
  awk -v a="$1" -v b="${2:-$EPOCHREALTIME}" 'BEGIN { printf "%.2f", b - a }'
}

# openbox on the test's display, for the cases that need a window manager
# between the program and the X server; it goes with the case.
start_wm() {
  command -v openbox >/dev/null ||
    fail "openbox is not installed (scripts/setup.sh installs it)"
  openbox --sm-disable >"$DIR/openbox.log" 2>&1 &
  WM_PID=$!
  trap end_case EXIT
  local deadline=$((SECONDS + WAIT_START)) name=""
  until name=$(python3 "$HERE/xwindow.py" wm) && [ -n "$name" ]; do
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox ended at start-up: $(cat "$DIR/openbox.log")"
    [ $SECONDS -lt $deadline ] || fail "openbox did not take the display within $WAIT_START s"
    sleep 0.1
  done
  log "window manager $name, pid $WM_PID"
}

stop_wm() {
  if [ -n "$WM_PID" ]; then
    kill "$WM_PID" 2>/dev/null
    wait "$WM_PID" 2>/dev/null
    WM_PID=""
  fi
}

# Prints the ids of the program's visible windows whose title matches the
# extended regular expression.
find_windows() {
  xdo search --all --onlyvisible --pid "$PID" --name "$1" 2>/dev/null
}

# Waits for one visible window of the program titled by the regex and of the
# given _NET_WM_WINDOW_TYPE (NORMAL, DIALOG); prints its id.
wait_window() {
  local title=$1 type=$2 what=$3 deadline=$((SECONDS + ${4:-$WAIT_STEP})) w
  while [ $SECONDS -lt $deadline ]; do
    running || fail "the program ended while waiting for $what"
    for w in $(find_windows "$title"); do
      if [ "$(python3 "$HERE/xwindow.py" type "$w" 2>/dev/null)" = "$type" ]; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.2
  done
  fail "no $what within ${4:-$WAIT_STEP} s"
}

wait_window_gone() {
  local w=$1 what=$2 deadline=$((SECONDS + WAIT_STEP))
  while find_windows '' | grep -qx "$w"; do
    [ $SECONDS -lt $deadline ] || fail "$what still shown after $WAIT_STEP s"
    sleep 0.1
  done
}

# A transient window (drop-down list, menu) of the program: visible, not
# one of its titled windows, and not a 1-pixel or off-screen helper window.
popup_window() {
  local w x width height
  for w in $(find_windows ''); do
    [ "$w" = "$WIN" ] && continue
    xdo getwindowname "$w" 2>/dev/null | grep -qxE 'Word Rungle|Winner!|Problem|Result' && continue
    read -r x width height < <(xdo getwindowgeometry --shell "$w" 2>/dev/null |
      awk -F= '{ v[$1] = $2 } END { print v["X"] + 0, v["WIDTH"] + 0, v["HEIGHT"] + 0 }')
    if [ "$width" -ge 40 ] && [ "$height" -ge 20 ] && [ "$x" -ge 0 ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# $2: seconds to let it finish drawing and take the keyboard.
wait_popup() {
  local what=$1 deadline=$((SECONDS + WAIT_STEP))
  until popup_window >/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$what did not open"
    sleep 0.05
  done
  sleep "${2:-0.3}"
}

wait_popup_gone() {
  local what=$1 deadline=$((SECONDS + WAIT_STEP))
  while popup_window >/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$what did not close"
    sleep 0.1
  done
}

# Screenshot of the main window (or of the window given); prints the file.
# Called in command substitutions, so the count lives in a file.
shot() {
  local count
  count=$(($(cat "$DIR/shot-count" 2>/dev/null || echo 0) + 1))
  echo "$count" >"$DIR/shot-count"
  local file
  file=$DIR/shot-$(printf '%02d' "$count")-$1.png
  import -window "${2:-$WIN}" "$file" || fail "could not take a screenshot"
  echo "$file"
}

# A screenshot once the window has stopped changing: on a busy machine a
# step's repaint can still be under way a second later. Prints the file.
settled_shot() {
  local name=$1 previous current tries
  previous=$(shot "$name") || return 1
  for tries in $(seq 25); do
    sleep 0.2
    current=$(shot "$name") || return 1
    if [ "$(pixels_changed "$previous" "$current")" -eq 0 ]; then
      echo "$current"
      return 0
    fi
    previous=$current
  done
  echo "$current"
}

# Number of differing pixels between two images, optionally both cropped.
pixels_changed() {
  local a=$1 b=$2 crop=${3:-}
  if [ -n "$crop" ]; then
    convert "$a" -crop "$crop" +repage "$DIR/crop-a.png"
    convert "$b" -crop "$crop" +repage "$DIR/crop-b.png"
    a=$DIR/crop-a.png
    b=$DIR/crop-b.png
  fi
  local n
  n=$(compare -metric AE "$a" "$b" null: 2>&1)
  case "$n" in
    '' | *[!0-9]*) echo 999999 ;; # different sizes count as a change
    *) echo "$n" ;;
  esac
}

window_size() {
  xdo getwindowgeometry --shell "$WIN" | awk -F= '/WIDTH/ { w = $2 } /HEIGHT/ { h = $2 } END { print w, h }'
}

click() {
  xdo mousemove --window "$WIN" "$1" "$2" click 1
  park_pointer
}

keys() {
  xdo windowfocus --sync "$WIN"
  xdo key --delay 60 "$@"
}

type_text() {
  xdo windowfocus --sync "$WIN"
  xdo type --delay 40 "$1"
}

# Centre of the tool with this picture in the screenshot: "x y".
tool_at() {
  local found
  found=$(locate_tool "$DATA/$1" "$2" "$DIR") ||
    fail "tool picture $1 not found on the tool bar (compare said: $found)"
  echo "$found"
}

# Waits for the main window and, unless told "no-pairs" (standard output
# closed, or a word list without pairs), a few pair lines on standard output.
wait_for_start() {
  WIN=$(wait_window '^Word Rungle$' NORMAL "main window" "$WAIT_START") || exit 1
  log "main window $WIN: $(window_size)"
  local deadline=$((SECONDS + WAIT_START))
  until [ "${1:-}" = no-pairs ] || [ "$(grep -c '^(Items in queue' "$DIR/stdout")" -ge 3 ]; do
    running || fail "the program ended before printing pairs"
    [ $SECONDS -lt $deadline ] || fail "fewer than 3 pair lines on standard output after $WAIT_START s"
    sleep 0.2
  done
  park_pointer
  sleep 0.5 # let the window settle
}

# A File menu command by its mnemonic, from the keyboard: no screen position
# is assumed. Sets MENU_AT to the moment the command key went out.
file_menu() {
  local key=$1 what=$2
  keys alt+f
  wait_popup "the File menu (for $what)"
  MENU_AT=$EPOCHREALTIME
  xdo key "$key"
}

# New Game from the File menu; fails unless the window changes.
new_game() {
  local before after
  before=$(shot before-new-game) || exit 1
  file_menu n "New Game"
  wait_popup_gone "the File menu"
  sleep 1
  after=$(shot new-game) || exit 1
  [ "$(pixels_changed "$before" "$after")" -gt 100 ] || fail "New Game did not change the window"
  log "New Game started a game"
}

# File > Show Path Calculator; waits for its window, which then takes the
# keys, the clicks and the screenshots until back_to_game.
show_calculator() {
  file_menu p "Show Path Calculator"
  use_calculator
}

# The path calculator's own window, once it shows: the game's keeps its size.
use_calculator() {
  local size_before deadline=$((SECONDS + WAIT_STEP)) w=""
  size_before=$(window_size)
  until w=$(find_windows '^Path Calculator$' | head -n 1) && [ -n "$w" ]; do
    [ $SECONDS -lt $deadline ] || fail "the path calculator did not open"
    sleep 0.2
  done
  sleep 0.5
  [ "$(window_size)" = "$size_before" ] || fail "the game's window changed size: $size_before -> $(window_size)"
  GAME_WIN=$WIN
  WIN=$w
  xdo windowfocus --sync "$WIN"
  log "path calculator shown in its own window, $(window_size); the game's stays $size_before"
}

back_to_game() {
  WIN=$GAME_WIN
  xdo windowfocus --sync "$WIN"
}

# ------------------------------------------------------------------- cases

# Three-letter words, all joined by ladders, and "zoo", joined to nothing.
small_dictionary() {
  printf '%s\n' bag ban bat big bud bug bun can cap cat cog cot cup dog dot \
    fan fat fin hat hot mad man mud pat pig pin pit pot pun pup rag rat rot \
    rug tan tin zoo >"$1"
}

# $1: "wm" to play under a window manager.
case_game() {
  small_dictionary "$WORK/small.txt"
  prepare_dir "$WORK/small.txt"
  [ "${1:-}" != wm ] || start_wm
  start_game
  wait_for_start

  local before after
  before=$(shot start) || exit 1
  local new_game calculator
  new_game=$(tool_at new_game.svg "$before") || exit 1
  calculator=$(tool_at path_calculator.svg "$before") || exit 1
  log "tools: New Game at $new_game, Path Calculator at $calculator"

  # The first game takes the oldest pair, the first one printed; the win at
  # the end of its ladder shows that it did.
  local pairs=$DIR/pairs-before-game.txt
  cp "$DIR/stdout" "$pairs"
  local first
  first=$(python3 "$HERE/word_ladder.py" check "$DIR/word_list.txt" <"$pairs") ||
    fail "wrong pair lines on standard output (see above)"
  local start_word end_word steps
  read -r start_word end_word steps <<<"$first"
  log "first pair: $start_word to $end_word in $steps steps"

  # New Game from the tool bar.
  click "${new_game% *}" "${new_game#* }"
  sleep 1
  after=$(shot new-game) || exit 1
  [ "$(pixels_changed "$before" "$after")" -gt 100 ] || fail "New Game did not change the window"

  # Play a shortest ladder: each pick opens the drop-down with its arrow,
  # moves down to the word and takes it with Return.
  local moves
  moves=$(python3 "$HERE/word_ladder.py" picks "$DIR/word_list.txt" "$start_word" "$end_word") ||
    fail "no ladder for the first pair"
  local -a picks
  read -r -a picks <<<"$moves"
  [ "${#picks[@]}" -eq "$steps" ] || fail "ladder of ${#picks[@]} steps, the program said $steps"
  log "playing the ladder with drop-down positions: $moves"
  local i
  for i in "${!picks[@]}"; do
    local boxes combo_y width
    boxes=$(white_boxes "$after")
    [ -n "$boxes" ] || fail "drop-down field not found in the window"
    combo_y=$(tail -n 1 <<<"$boxes" | awk '{ print int(($1 + $2) / 2) }')
    width=$(identify -format '%w' "$after")
    click $((width - 20)) "$combo_y"
    wait_popup "the drop-down list (pick $((i + 1)))"
    local down
    # The list holds the keyboard: no refocusing of the main window here.
    for ((down = 0; down < picks[i]; down++)); do xdo key Down; done
    xdo key Return
    wait_popup_gone "the drop-down list (pick $((i + 1)))"
    if [ "$i" -lt $((${#picks[@]} - 1)) ]; then
      sleep 0.5
      before=$after
      after=$(shot "pick-$((i + 1))") || exit 1
      [ "$(pixels_changed "$before" "$after")" -gt 100 ] ||
        fail "pick $((i + 1)) did not change the window"
    fi
  done

  # The last pick is the ending word: the game is won.
  local winner
  winner=$(wait_window '^Winner!$' DIALOG '"Winner!" box after the last pick') || exit 1
  shot winner "$winner" >/dev/null
  log "won: \"Winner!\" box shown"
  xdo windowfocus --sync "$winner"
  xdo key Return
  wait_window_gone "$winner" '"Winner!" box'
  sleep 0.5
  before=$after
  after=$(shot won) || exit 1
  [ "$(pixels_changed "$before" "$after")" -gt 100 ] || fail "winning did not change the window"

  # The path calculator, from its tool bar toggle, in a window of its own.
  local size_after
  click "${calculator% *}" "${calculator#* }"
  use_calculator
  size_after=$(window_size)
  after=$(shot calculator) || exit 1
  local -a rows
  mapfile -t rows < <(white_boxes "$after")
  # The two white boxes of the calculator's window are its text boxes.
  [ "${#rows[@]}" -ge 2 ] || fail "expected the two text boxes, found ${#rows[@]} white boxes"
  local end_box_y
  end_box_y=$(awk '{ print int(($1 + $2) / 2) }' <<<"${rows[1]}")

  # Showing the calculator puts the keyboard in the first box; Tab goes on
  # to the second. One Return must make exactly one request: refused or
  # unconnected words answer with one box each, and no second box follows.
  type_text cat
  keys Tab
  type_text zzz
  keys Return
  expect_one_box '^Problem$' '"Problem" box for a word not in the dictionary'

  click $((${size_after% *} / 2)) "$end_box_y"
  keys ctrl+a
  type_text zoo
  keys Return
  expect_one_box '^Result$' '"Result" box for unconnected words'

  # A ladder: the result appears below the text boxes, and they are usable
  # again. Nothing else below the boxes changes but the focus of the Find
  # Path button, so the window must differ there from both empty results:
  # the one just after the unconnected answer, with the focus on the button
  # as after a result, and the one just before Return, with the focus in the
  # text box.
  sleep 0.5
  local empty_result typed
  empty_result=$(shot no-result) || exit 1
  click $((${size_after% *} / 2)) "$end_box_y"
  keys ctrl+a
  type_text dog
  sleep 0.3
  typed=$(shot typed) || exit 1
  keys Return
  local result_band start_box_band
  result_band=$(awk -v e="${rows[1]}" -v w="${size_after% *}" -v h="${size_after#* }" \
    'BEGIN { split(e, a, " "); top = a[2] + 3; printf "%dx%d+0+%d", w, h - top, top }')
  start_box_band=$(awk -v s="${rows[0]}" -v w="${size_after% *}" \
    'BEGIN { split(s, a, " "); printf "%dx%d+0+%d", w, a[2] - a[1] + 7, a[1] - 3 }')
  deadline=$((SECONDS + WAIT_STEP))
  while :; do
    sleep 0.3
    [ -z "$(find_windows '^(Problem|Result)$')" ] || fail "a message box instead of the ladder from cat to dog"
    after=$(shot ladder) || exit 1
    if [ "$(pixels_changed "$empty_result" "$after" "$result_band")" -gt 50 ] &&
      [ "$(pixels_changed "$typed" "$after" "$result_band")" -gt 50 ] &&
      [ "$(pixels_changed "$empty_result" "$after" "$start_box_band")" -eq 0 ]; then
      break
    fi
    [ $SECONDS -lt $deadline ] || fail "no ladder shown for cat to dog within $WAIT_STEP s"
  done
  log "ladder from cat to dog shown"

  # Everything still printed on standard output is a well-formed pair line.
  python3 "$HERE/word_ladder.py" check "$DIR/word_list.txt" <"$DIR/stdout" >/dev/null ||
    fail "wrong pair lines on standard output (see above)"

  # File > Exit, from the game's window.
  back_to_game
  keys alt+f
  wait_popup "the File menu"
  xdo key x
  expect_exit "File > Exit"
}

# A player who starts with the keyboard: nothing clicked before.
case_keyboard_at_start() {
  small_dictionary "$WORK/small.txt"
  prepare_dir "$WORK/small.txt"
  start_game
  wait_for_start
  local before after
  before=$(shot start) || exit 1
  keys alt+f
  wait_popup "the File menu (Alt+F before any click)"
  xdo key n
  wait_popup_gone "the File menu"
  sleep 1
  after=$(shot new-game) || exit 1
  [ "$(pixels_changed "$before" "$after")" -gt 100 ] || fail "New Game from the keyboard did not start a game"
  log "New Game from the keyboard"
  keys alt+f
  wait_popup "the File menu"
  xdo key x
  expect_exit "File > Exit from the keyboard"
}

# Eight words in which each has two or more neighbours: from any word there
# is a move that does not win the game.
#   cold - cord - card - ward - warm
#   cold - wold - word - worm - warm, and cord - word - ward
ring_dictionary() {
  printf '%s\n' card cold cord ward warm wold word worm >"$1"
}

# Without a window manager nobody hands a new window the keyboard, so the
# test does what one would; under one, it waits for the window manager to.
focus_on() {
  local w=$1 what=$2
  if [ -z "$WM_PID" ]; then
    xdo windowfocus --sync "$w"
    return 0
  fi
  local deadline=$((SECONDS + WAIT_STEP))
  until [ "$(xdo getwindowfocus 2>/dev/null)" = "$w" ]; do
    [ $SECONDS -lt $deadline ] ||
      fail "$what did not get the keyboard within $WAIT_STEP s (focus on $(xdo getwindowfocus))"
    sleep 0.1
  done
}

# Waits until the window looks like the given screenshot (within the crop):
# a step of the game has been drawn, or undone.
expect_looks_like() {
  local expected=$1 what=$2 crop=${3:-} deadline=$((SECONDS + WAIT_STEP)) now
  while :; do
    now=$(shot "${what// /-}") || exit 1
    [ "$(pixels_changed "$expected" "$now" "$crop")" -ne 0 ] || break
    [ $SECONDS -lt $deadline ] || fail "$what: the window does not look as expected ($(basename "$expected"), $(basename "$now"))"
    sleep 0.3
  done
  echo "$now"
}

# The row above the drop-down's field as a crop: everything of the game but
# the list, which opens over what lies below it.
above_combo() {
  local screen=$1 boxes width
  boxes=$(white_boxes "$screen")
  [ -n "$boxes" ] || fail "drop-down field not found in $(basename "$screen")"
  width=$(identify -format '%w' "$screen")
  echo "${width}x$(($(tail -n 1 <<<"$boxes" | awk '{ print $1 }') - 3))+0+0"
}

# Down opens the drop-down without a move: the game above it stays as it
# was while the list is open. Leaves the list open.
# The meaning beside the ladder follows the word highlighted in the open
# list; the cases that check that opening the list changes nothing of the
# game above the field play without WordNet's data, as a player without it
# would. The meanings themselves are tested in the window tests.
without_meanings() {
  export WNSEARCHDIR="$WORK/no-wordnet"
}

open_list_with_down() {
  local what=$1 before=$2 open
  xdo key Down
  wait_popup "the drop-down list, opened with Down ($what)"
  open=$(shot "open-$what") || exit 1
  [ "$(pixels_changed "$before" "$open" "$(above_combo "$before")")" -eq 0 ] ||
    fail "Down changed the game instead of only opening the list ($what)"
}

# Position of the first word offered after $2 that is not $3.
other_than_end() {
  python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); import word_ladder as w
offered = w.neighbours(sys.argv[3], w.load(sys.argv[2]))
print(next(i for i, word in enumerate(offered) if word != sys.argv[4]))' "$HERE" "$DIR/word_list.txt" "$1" "$2"
}

# The ring list's game, without WordNet's data, once its window is up and
# its first pairs are printed. $1: "wm" to play under a window manager.
start_ring_game() {
  without_meanings
  ring_dictionary "$WORK/ring.txt"
  prepare_dir "$WORK/ring.txt"
  [ "${1:-}" != wm ] || start_wm
  start_game
  wait_for_start
}

# A move that does not win: from the list opened with Down, the first word
# offered after $1 that is not $2, the ending word, picked with Return, on
# the window as screenshot $3 shows it; $4 names the move in messages. Sets
# MOVED, the window after the move.
move_other_than_end() {
  local start_word=$1 end_word=$2 before=$3 what=$4 position down
  position=$(other_than_end "$start_word" "$end_word") || fail "no word next to $start_word but $end_word"
  open_list_with_down "$what" "$before"
  for ((down = 0; down < position; down++)); do xdo key Down; done
  xdo key Return
  wait_popup_gone "the drop-down list ($what)"
  sleep 0.5
  MOVED=$(settled_shot moved) || exit 1
  [ "$(pixels_changed "$before" "$MOVED" "$(above_combo "$before")")" -gt 20 ] || fail "$what did not add to the chain"
}

# A whole game from the keyboard once the window has it: no click, and no
# focusing by the test between the keys, except where only a window manager
# would hand a new window the keyboard.
case_keyboard() {
  start_ring_game "${1:-}"
  # Games take the pairs in the order printed.
  local -a pairs
  mapfile -t pairs < <(sed -n 's/^(Items in queue: [0-9]*) \([a-z]*\) to \([a-z]*\) in [0-9]* steps$/\1 \2/p' "$DIR/stdout")
  python3 "$HERE/word_ladder.py" check "$DIR/word_list.txt" <"$DIR/stdout" >/dev/null ||
    fail "wrong pair lines on standard output (see above)"
  local start_word end_word moves
  read -r start_word end_word <<<"${pairs[0]}"
  moves=$(python3 "$HERE/word_ladder.py" picks "$DIR/word_list.txt" "$start_word" "$end_word") ||
    fail "no ladder from $start_word to $end_word"
  local -a picks
  read -r -a picks <<<"$moves"
  log "first game: $start_word to $end_word, drop-down positions $moves"

  focus_on "$WIN" "the main window"
  local before after
  before=$(shot start) || exit 1
  xdo key ctrl+n
  sleep 1
  after=$(settled_shot new-game) || exit 1
  [ "$(pixels_changed "$before" "$after")" -gt 100 ] || fail "Ctrl+N did not start a game"

  # Escape closes the list that Down opened, and leaves the window as it was:
  # chain, count and all.
  open_list_with_down "looked at" "$after"
  xdo key Escape
  wait_popup_gone "the drop-down list, closed with Escape"
  expect_looks_like "$after" "closed list" >/dev/null
  log "Down opened the list and Escape closed it without a move"

  local i down
  for i in "${!picks[@]}"; do
    before=$after
    open_list_with_down "pick $((i + 1))" "$before"
    for ((down = 0; down < picks[i]; down++)); do xdo key Down; done
    xdo key Return
    wait_popup_gone "the drop-down list (pick $((i + 1)))"
    if [ "$i" -lt $((${#picks[@]} - 1)) ]; then
      sleep 0.5
      after=$(settled_shot "pick-$((i + 1))") || exit 1
      [ "$(pixels_changed "$before" "$after" "$(above_combo "$before")")" -gt 20 ] ||
        fail "pick $((i + 1)) did not add to the chain"
    fi
  done
  local box
  box=$(wait_window '^Winner!$' DIALOG '"Winner!" box after the last pick') || exit 1
  focus_on "$box" '"Winner!" box'
  xdo key Return
  wait_window_gone "$box" '"Winner!" box'
  log "won from the keyboard"

  # A second game: one move that does not win, taken back and made again,
  # by the Edit menu's shortcuts and by the buttons' mnemonics.
  focus_on "$WIN" "the main window after the \"Winner!\" box"
  read -r start_word end_word <<<"${pairs[1]}"
  before=$(shot won) || exit 1
  xdo key ctrl+n
  sleep 1
  local fresh moved
  fresh=$(settled_shot second-game) || exit 1
  [ "$(pixels_changed "$before" "$fresh")" -gt 100 ] || fail "Ctrl+N did not start a second game"
  move_other_than_end "$start_word" "$end_word" "$fresh" "the move in the second game"
  moved=$MOVED
  # The game above the field: Undo and Redo below it are greyed by what is
  # left to take back or make again, which differs from the game's start.
  local step game
  game=$(above_combo "$fresh")
  for step in "ctrl+z:$fresh" "ctrl+shift+z:$moved" "alt+u:$fresh" "alt+r:$moved"; do
    xdo key "${step%%:*}"
    expect_looks_like "${step#*:}" "after ${step%%:*}" "$game" >/dev/null
  done
  log "$start_word to $end_word: Ctrl+Z, Ctrl+Shift+Z, Alt+U and Alt+R took the move back and made it again"

  # Help, closed by either key.
  local key
  for key in Escape Return; do
    focus_on "$WIN" "the main window"
    xdo key F1
    box=$(wait_window '^Help$' DIALOG "Help window on F1") || exit 1
    focus_on "$box" "the Help window"
    xdo key "$key"
    wait_window_gone "$box" "the Help window after $key"
    log "F1 opened Help, $key closed it"
  done

  focus_on "$WIN" "the main window after Help"
  xdo key ctrl+q
  expect_exit "Ctrl+Q"
}

# The full word list and the common words, as shipped: pairs of every band.
prepare_shipped_lists() {
  prepare_dir "$DATA/word_list.txt"
  cp "$DATA/common_words.txt" "$DIR/"
}

# The value of a key in a section of the settings file; nothing if absent.
setting() {
  awk -F= -v section="[$1]" -v key="$2" '/^\[/ { inside = ($0 == section) } inside && $1 == key { print $2 }' \
    "$XDG_CONFIG_HOME/rungle/settings.conf" 2>/dev/null
}

# The pair lines of $1 from line $2 on, starting at the first one of a
# fresh stock (one pair held): a line printed before a change of settings
# emptied the stock comes before it.
fresh_pairs() {
  tail -n +"$2" "$1" | awk '/^\(Items in queue: 1\) / { fresh = 1 } fresh'
}

# Waits for at least three lines from fresh_pairs; fails unless each is a
# pair line with a ladder of 10 to 14 steps.
expect_hard_pairs() {
  local file=$1 from=$2 what=$3 deadline=$((SECONDS + WAIT_PAIRS))
  until [ "$(fresh_pairs "$file" "$from" | wc -l)" -ge 3 ]; do
    running || fail "the program ended before printing pairs $what"
    [ $SECONDS -lt $deadline ] || fail "fewer than 3 pair lines $what within $WAIT_PAIRS s"
    sleep 0.2
  done
  local wrong
  wrong=$(fresh_pairs "$file" "$from" |
    awk '!/^\(Items in queue: [0-9]+\) [^ ]+ to [^ ]+ in [0-9]+ steps$/ || $(NF - 1) < 10 || $(NF - 1) > 14')
  [ -z "$wrong" ] || fail "pairs $what outside 10-14 steps: $(head -n 3 <<<"$wrong")"
  log "$(fresh_pairs "$file" "$from" | wc -l) pairs $what, all of 10-14 steps, the first: $(fresh_pairs "$file" "$from" | head -n 1)"
}

# The Game menu from the keyboard, left open; prints a screenshot of it.
open_game_menu() {
  local menu
  xdo key alt+g
  wait_popup "the Game menu ($1)"
  menu=$(popup_window) || fail "the Game menu closed at once ($1)"
  shot "game-menu-${1// /-}" "$menu"
}

# Hard chosen from the keyboard is kept: in the settings file at once, in
# the pairs drawn from then on, and in the menu, pairs and file of the next
# run.
case_settings() {
  prepare_shipped_lists
  start_game
  wait_for_start
  [ "$(setting Game Length)" != hard ] || fail "the settings file says hard before any choice"
  focus_on "$WIN" "the main window"
  local any_menu hard_menu
  any_menu=$(open_game_menu "any length") || exit 1
  local from=$(($(wc -l <"$DIR/stdout") + 1))
  xdo key h
  wait_popup_gone "the Game menu"
  local deadline=$((SECONDS + WAIT_STEP))
  until [ "$(setting Game Length)" = hard ]; do
    [ $SECONDS -lt $deadline ] ||
      fail "the settings file does not say Length=hard $WAIT_STEP s after Hard was chosen: $(cat "$XDG_CONFIG_HOME/rungle/settings.conf" 2>&1)"
    sleep 0.1
  done
  [ "$(setting Game Words)" = any ] || fail "choosing Hard changed the words to '$(setting Game Words)'"
  log "Hard chosen with Alt+G, H: the settings file says Length=hard"
  expect_hard_pairs "$DIR/stdout" "$from" "after Hard was chosen"

  # The step counts printed are the real ones: the first Hard pair's ladder,
  # worked out here.
  local start_word end_word steps path
  read -r start_word end_word steps < <(fresh_pairs "$DIR/stdout" "$from" | head -n 1 | awk '{ print $5, $7, $9 }')
  path=$(python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); import word_ladder as w
path = w.ladder(sys.argv[3], sys.argv[4], w.load(sys.argv[2]))
print(len(path) - 1 if path else 0)' "$HERE" "$DIR/word_list.txt" "$start_word" "$end_word")
  [ "$path" = "$steps" ] || fail "$start_word to $end_word is $path steps, the program said $steps"

  hard_menu=$(open_game_menu "hard chosen") || exit 1
  xdo key Escape
  wait_popup_gone "the Game menu"
  [ "$(pixels_changed "$any_menu" "$hard_menu")" -gt 0 ] || fail "the Game menu looks the same after Hard was chosen"
  xdo key ctrl+q
  expect_exit "Ctrl+Q"
  mv "$DIR/stdout" "$DIR/stdout-first-run"
  mv "$DIR/stderr" "$DIR/stderr-first-run"
  [ "$(setting Game Length)" = hard ] || fail "the settings file no longer says Length=hard after the exit"

  start_game
  # Hard pairs take longer to find than the first pairs of any length.
  wait_for_start no-pairs
  expect_hard_pairs "$DIR/stdout" 1 "from the start of the second run"
  focus_on "$WIN" "the main window"
  local menu
  menu=$(open_game_menu "second run") || exit 1
  xdo key Escape
  wait_popup_gone "the Game menu"
  [ "$(pixels_changed "$hard_menu" "$menu")" -eq 0 ] ||
    fail "the Game menu of the second run differs from the one with Hard chosen"
  log "the second run draws Hard pairs and checks Hard in its menu"
  xdo key ctrl+q
  expect_exit "Ctrl+Q in the second run"
  [ "$(setting Game Length)" = hard ] || fail "the settings file no longer says Length=hard after the second run"
}

# Waits for the main window's title to match; prints it.
wait_title() {
  local pattern=$1 what=$2 deadline=$((SECONDS + ${3:-$WAIT_STEP})) title
  while :; do
    title=$(xdo getwindowname "$WIN" 2>/dev/null)
    if grep -qE "$pattern" <<<"$title"; then
      echo "$title"
      return 0
    fi
    running || fail "the program ended while waiting for $what"
    [ $SECONDS -lt $deadline ] || fail "no $what within ${3:-$WAIT_STEP} s: the title is '$title'"
    sleep 0.2
  done
}

# The day's pair twice, by the Game menu and by the tool bar: the title names
# today, and both runs show the same words.
case_daily() {
  prepare_shipped_lists
  local run screen tool daily words today title first_title="" first_shot="" first_words=""
  for run in menu tool; do
    # Each run a first player: a daily already played today would only be
    # shown as played, not drawn again.
    rm -rf "${DIR:?}/data" && mkdir -p "$DIR/data"
    start_game
    wait_for_start
    focus_on "$WIN" "the main window"
    screen=$(shot "start-$run") || exit 1
    today=$(date +%F)
    case $run in
      menu)
        xdo key alt+g
        wait_popup "the Game menu"
        xdo key d
        ;;
      tool)
        tool=$(tool_at daily_puzzle.svg "$screen") || exit 1
        click "${tool% *}" "${tool#* }"
        ;;
    esac
    title=$(wait_title '^Word Rungle - Daily Puzzle of [0-9]{4}-[0-9]{2}-[0-9]{2}$' "daily puzzle title" "$WAIT_PAIRS") ||
      exit 1
    [ "${title##* }" = "$today" ] || [ "${title##* }" = "$(date +%F)" ] ||
      fail "the title names ${title##* }, today is $today"
    sleep 1
    daily=$(shot "daily-$run") || exit 1
    # From below the tool bar, where a tool just clicked may still show as
    # pressed, down to the drop-down: the words and the chain.
    tool=$(tool_at new_game.svg "$daily") || exit 1
    words=$(above_combo "$daily" | awk -F'[x+]' -v top="$((${tool#* } + 20))" '{ printf "%dx%d+0+%d", $1, $2 - top, top }')
    [ "$(pixels_changed "$screen" "$daily" "$words")" -gt 100 ] || fail "no daily pair shown"
    log "Daily Puzzle from the $run: '$title'"
    if [ -z "$first_title" ]; then
      first_title=$title
      first_shot=$daily
      first_words=$words
    elif [ "$title" != "$first_title" ]; then
      log "midnight passed between the runs: pairs of two days, not compared"
    else
      if [ "$words" != "$first_words" ] || [ "$(pixels_changed "$first_shot" "$daily" "$words")" -ne 0 ]; then
        fail "the second run shows another daily pair ($(basename "$first_shot"), $(basename "$daily"))"
      fi
      log "both runs show the same daily pair"
    fi

    # A move keeps the title. (New Game would now ask first; the question
    # and its answers are tested in the window's tests.)
    xdo key Down
    wait_popup "the drop-down list of the daily puzzle"
    xdo key Return
    wait_popup_gone "the drop-down list of the daily puzzle"
    sleep 0.5
    [ "$(xdo getwindowname "$WIN")" = "$title" ] || fail "a move changed the title to '$(xdo getwindowname "$WIN")'"
    xdo key ctrl+q
    expect_exit "Ctrl+Q"
    mv "$DIR/stdout" "$DIR/stdout-$run"
    mv "$DIR/stderr" "$DIR/stderr-$run"
  done
}

# bat to dog on the small list, as `rungle-ladder --code bat dog` writes it.
case_puzzle_code() {
  small_dictionary "$WORK/small.txt"
  prepare_dir "$WORK/small.txt"
  (cd "$DIR" && exec "$GAME" --puzzle "$SMALL_CODE" >"$DIR/stdout" 2>"$DIR/stderr") &
  PID=$!
  trap end_case EXIT
  WIN=$(wait_window '^Word Rungle' NORMAL "main window" "$WAIT_START") || exit 1
  wait_title "^Word Rungle - Puzzle $SMALL_CODE\$" "the puzzle's title" "$WAIT_START" >/dev/null || exit 1
  log "the puzzle $SMALL_CODE opened from the command line"
  focus_on "$WIN" "the main window"
  xdo key ctrl+q
  expect_exit "Ctrl+Q"
}

# cold to warm on the ring list, as `rungle-ladder --code cold warm` writes it.
RING_CODE=1FMP-5QGP-NB8W-A918-76WS
RING_LADDER="cord card ward warm"

# The rows of the window from the top to just above the next-word field:
# the ladder, with the goal at its foot.
above_field() {
  local screen=$1 boxes width top
  boxes=$(white_boxes "$screen")
  [ -n "$boxes" ] || fail "the next-word field was not found in $(basename "$screen")"
  top=$(tail -n 1 <<<"$boxes" | awk '{ print $1 }')
  width=$(identify -format '%w' "$screen")
  echo "${width}x$((top - 3))+0+0"
}

# The rows below the next-word field, where the reason for a refused word
# shows.
below_field() {
  local screen=$1 boxes size bottom
  boxes=$(white_boxes "$screen")
  bottom=$(tail -n 1 <<<"$boxes" | awk '{ print $2 }')
  size=$(identify -format '%w %h' "$screen")
  echo "${size% *}x$((${size#* } - bottom - 3))+0+$((bottom + 3))"
}

# A word typed into the field, then Return; the completion list that typing
# may open must not take the Return.
type_move() {
  xdo type --delay 40 "$1"
  sleep 0.3
  xdo key Return
  sleep 0.4
}

# A whole game by typing: a refused word, thirty moves back and forth, then
# the ladder to the ending word.
case_typing() {
  ring_dictionary "$WORK/ring.txt"
  prepare_dir "$WORK/ring.txt"
  start_wm
  (cd "$DIR" && exec "$GAME" --puzzle "$RING_CODE" >"$DIR/stdout" 2>"$DIR/stderr") &
  PID=$!
  trap end_case EXIT
  WIN=$(wait_window '^Word Rungle' NORMAL "main window" "$WAIT_START") || exit 1
  wait_title "^Word Rungle - Puzzle $RING_CODE\$" "the puzzle's title" "$WAIT_START" >/dev/null || exit 1
  focus_on "$WIN" "the main window"
  park_pointer
  local size started fresh
  started=$(settled_shot started) || exit 1
  size=$(window_size)
  log "cold to warm opened by its code: window $size"

  # "wart" is not in the list, "card" is two edits from cold: each makes no
  # move and says why below the field, until the next key.
  local word refused cleared
  for word in wart card; do
    type_move "$word"
    refused=$(settled_shot "refused-$word") || exit 1
    [ "$(pixels_changed "$started" "$refused" "$(above_field "$started")")" -eq 0 ] ||
      fail "the refused word $word changed the ladder"
    [ "$(pixels_changed "$started" "$refused" "$(below_field "$started")")" -gt 50 ] ||
      fail "no reason shown below the field for $word"
    # Left moves the cursor and opens no list over the reason's place.
    xdo key Left
    cleared=$(settled_shot "next-key-$word") || exit 1
    [ "$(pixels_changed "$started" "$cleared" "$(below_field "$started")")" -eq 0 ] ||
      fail "the reason for $word stayed after the next key"
    xdo key ctrl+a BackSpace Escape
    cleared=$(settled_shot "cleared-$word") || exit 1
    [ "$(pixels_changed "$started" "$cleared")" -eq 0 ] || fail "the window is not as it was after $word"
    log "$word: a reason shown, nothing else changed, gone at the next key"
  done

  # Thirty moves: the ladder scrolls inside the window, which keeps its
  # size, and the field stays where it was.
  local i before after
  before=$started
  for ((i = 0; i < 30; i++)); do
    if ((i % 2)); then word=cold; else word=cord; fi
    type_move "$word"
    [ "$(window_size)" = "$size" ] || fail "move $((i + 1)) changed the window from $size to $(window_size)"
  done
  after=$(settled_shot thirty-moves) || exit 1
  [ "$(white_boxes "$after" | tail -n 1)" = "$(white_boxes "$started" | tail -n 1)" ] ||
    fail "the next-word field moved after thirty moves"
  [ "$(pixels_changed "$started" "$after" "$(above_field "$started")")" -gt 50 ] ||
    fail "thirty moves left the ladder as it was"
  log "thirty typed moves, the window still $size"

  # Back at cold: the ladder to warm, typed.
  for word in $RING_LADDER; do
    before=$(settled_shot "before-$word") || exit 1
    type_move "$word"
    [ "$word" = warm ] && break
    after=$(settled_shot "after-$word") || exit 1
    [ "$(pixels_changed "$before" "$after" "$(above_field "$before")")" -gt 20 ] ||
      fail "typing $word and Return did not add it to the ladder"
  done
  local box
  box=$(wait_window '^Winner!$' DIALOG '"Winner!" box after typing warm') || exit 1
  log "won by typing: $RING_LADDER"
  focus_on "$box" '"Winner!" box'
  xdo key Return
  wait_window_gone "$box" '"Winner!" box'
  focus_on "$WIN" "the main window after the \"Winner!\" box"
  xdo key ctrl+q
  expect_exit "Ctrl+Q"
}

# The ring list's game on its first move, the cases' common start: a New
# Game, then the first word offered that is not the ending word, picked
# from the list opened with Down. Sets START_WORD and END_WORD, the pair
# printed first, and FRESH and MOVED, the window before and after the move.
# $1: "wm" to play under a window manager.
first_move_from_list() {
  start_ring_game "${1:-}"
  read -r START_WORD END_WORD < <(sed -n '1s/^(Items in queue: [0-9]*) \([a-z]*\) to \([a-z]*\) in [0-9]* steps$/\1 \2/p' "$DIR/stdout")
  focus_on "$WIN" "the main window"
  xdo key ctrl+n
  sleep 1
  FRESH=$(settled_shot new-game) || exit 1
  move_other_than_end "$START_WORD" "$END_WORD" "$FRESH" "the move"
}

# The statistics file's value of a key; nothing if absent.
statistic() {
  awk -F= -v key="$1" '$1 == key { print $2 }' "$XDG_DATA_HOME/rungle/statistics" 2>/dev/null
}

# Waits for the statistics file to hold each "key=value" given.
expect_statistics() {
  local pair deadline=$((SECONDS + WAIT_STEP))
  for pair in "$@"; do
    until [ "$(statistic "${pair%%=*}")" = "${pair#*=}" ]; do
      [ $SECONDS -lt $deadline ] ||
        fail "the statistics do not say $pair: $(cat "$XDG_DATA_HOME/rungle/statistics" 2>&1 | tr '\n' ' ')"
      sleep 0.1
    done
  done
}

# New Game in the middle of a game asks first: the question stays until it
# is answered, Return keeps the game as it was, and Leave Game (Alt+L)
# starts the next one and counts the one left as a game lost.
# $1: "wm" to play under a window manager.
case_leave_question() {
  first_move_from_list "${1:-}"
  local start_word=$START_WORD end_word=$END_WORD moved=$MOVED box
  xdo key ctrl+n
  box=$(wait_window '^Word Rungle$' DIALOG "the question on New Game mid-game") || exit 1
  shot question "$box" >/dev/null
  sleep 2
  find_windows '' | grep -qx "$box" || fail "the question closed before it was answered"
  focus_on "$box" "the question"
  xdo key Return
  wait_window_gone "$box" "the question after Return"
  focus_on "$WIN" "the main window after the question"
  expect_looks_like "$moved" "the game kept" "$(above_combo "$moved")" >/dev/null
  [ "$(statistic total.played)" = "" ] || [ "$(statistic total.played)" = 0 ] || fail "the game kept was counted"
  log "Return kept $start_word to $end_word with its move"

  xdo key ctrl+n
  box=$(wait_window '^Word Rungle$' DIALOG "the question on New Game, asked again") || exit 1
  focus_on "$box" "the question"
  xdo key alt+l
  wait_window_gone "$box" "the question after Alt+L"
  focus_on "$WIN" "the main window after leaving"
  expect_statistics total.played=1 total.won=0 kind.random.played=1
  local next
  next=$(settled_shot next-game) || exit 1
  [ "$(pixels_changed "$moved" "$next" "$(above_combo "$moved")")" -gt 100 ] || fail "Leave Game did not start another game"
  log "Alt+L left the game, counted as lost, for the next one"
  xdo key ctrl+q
  expect_exit "Ctrl+Q"
}

# A past daily chosen from the keyboard: Game > Past Daily Puzzle, a date
# typed into the chooser, Return. The title names that date, and the game,
# given up at once with Show Solution, counts as a game of its length and of
# its kind, outside the daily record and its streak. The date is typed as
# the C locale writes it.
case_past_daily() {
  prepare_shipped_lists
  export LC_ALL=C.UTF-8 LANGUAGE=
  start_game
  wait_for_start
  focus_on "$WIN" "the main window"
  xdo key alt+g
  wait_popup "the Game menu"
  xdo key y
  local box typed expected
  box=$(wait_window '^Past Daily Puzzle$' DIALOG "the date chooser") || exit 1
  focus_on "$box" "the date chooser"
  # A later date is not played: the chooser stays, showing the date it
  # would play instead.
  xdo key ctrl+a
  xdo type --delay 40 "$(date -d tomorrow +%m/%d/%Y)"
  xdo key Return
  sleep 1.5
  find_windows '' | grep -qx "$box" || fail "a date after today was taken"
  shot later-date-refused "$box" >/dev/null
  typed=$(date -d '9 days ago' +%m/%d/%Y)
  expected=$(date -d '9 days ago' +%F)
  xdo key ctrl+a
  xdo type --delay 40 "$typed"
  shot date-typed "$box" >/dev/null
  xdo key Return
  wait_window_gone "$box" "the date chooser after Return"
  wait_title "^Word Rungle - Daily Puzzle of $expected\$" "the past daily's title" "$WAIT_PAIRS" >/dev/null || exit 1
  log "the daily puzzle of $expected, typed as $typed"
  focus_on "$WIN" "the main window"
  xdo key alt+g
  wait_popup "the Game menu"
  xdo key s
  expect_statistics total.played=1 medium.played=1 kind.past-daily.played=1 kind.daily.played=0 \
    daily.date= daily.streak=0
  log "counted as a medium game and a past daily, not in the daily record"
  xdo key ctrl+q
  expect_exit "Ctrl+Q"
}

# After one Return: exactly one message box with the title, dismissed with
# Return, and no second one after it.
expect_one_box() {
  local title=$1 what=$2 box
  box=$(wait_window "$title" DIALOG "$what") || exit 1
  shot box "$box" >/dev/null
  xdo windowfocus --sync "$box"
  xdo key Return
  wait_window_gone "$box" "$what"
  sleep 1.5
  [ -z "$(find_windows "$title")" ] || fail "a second $what after one Return"
  log "one $what"
  park_pointer
}

# $1: what stands where the word list should be: empty (an empty file),
# missing (nothing) or directory (a folder of that name). The program cannot
# run without words: it says so in one box and ends with a failure status.
case_bad_word_list() {
  prepare_dir
  case "$1" in
    empty) : >"$DIR/word_list.txt" ;;
    missing) ;;
    directory) mkdir "$DIR/word_list.txt" ;;
  esac
  start_game
  local box
  box=$(wait_window '^Word Rungle$' DIALOG "error box for the $1 word list" "$WAIT_START") || exit 1
  shot error-box "$box" >/dev/null
  ! find_windows '^Word Rungle$' | grep -qvx "$box" || fail "another window besides the error box"
  log "error box shown"
  xdo windowfocus --sync "$box"
  xdo key Return
  # Exactly one box: a second one would keep the program running.
  expect_exit "the error box was dismissed" failure
  if grep -q . "$DIR/stdout"; then
    fail "pairs were generated without a dictionary"
  fi
  grep -qF "$DIR/word_list.txt" "$DIR/stderr" ||
    fail "standard error does not name $DIR/word_list.txt"
}

# $1: the stream closed at start (stdout or stderr); $2: "wm" to run under a
# window manager. A closed stream's number is free for the first file the
# toolkit opens, such as its connection to the X server: what the program
# then prints, pair lines included, must not land there.
case_closed_stream() {
  small_dictionary "$WORK/small.txt"
  prepare_dir "$WORK/small.txt"
  [ "${2:-}" != wm ] || start_wm
  start_game "$1"
  if [ "$1" = stdout ]; then
    wait_for_start no-pairs
  else
    wait_for_start
  fi
  # A game needs a pair, and every pair is printed.
  new_game
  file_menu x "Exit"
  expect_exit "File > Exit"
}

# One word far too long to play, beside two that make a game: it must not
# hold up the pairs, the game or the exit.
case_long_word() {
  { head -c 100000 /dev/zero | tr '\0' a; printf '\ncat\ncot\n'; } >"$WORK/long-word.txt"
  prepare_dir "$WORK/long-word.txt"
  start_game
  wait_for_start
  ! grep '^(Items in queue' "$DIR/stdout" | grep -qvE '^\(Items in queue: [0-9]+\) (cat to cot|cot to cat) in 1 steps$' ||
    fail "a pair other than cat and cot on standard output"
  new_game
  file_menu x "Exit"
  local clicked=$MENU_AT
  expect_exit "File > Exit mid-game"
  local took
  took=$(seconds_since "$clicked" "$ENDED_AT")
  awk -v t="$took" 'BEGIN { exit !(t <= 1.0) }' || fail "File > Exit took $took s, more than 1 s"
  [ "$(grep -c 'longer than 64' "$DIR/stderr")" -eq 1 ] ||
    fail "standard error should have one line about the word longer than 64 bytes"
}

# A word far wider than the screen, typed: the message refusing it must still
# fit on the screen.
case_long_typed_word() {
  small_dictionary "$WORK/small.txt"
  prepare_dir "$WORK/small.txt"
  start_game
  wait_for_start
  show_calculator
  local word
  word=$(yes qwertyuiopasdfghjklzxcvbnm | head -n 40 | tr -d '\n' | head -c 1000)
  xdo windowfocus --sync "$WIN"
  xdo type --delay 2 "$word"
  keys Tab
  type_text cat
  keys Return
  local box width screen_width
  box=$(wait_window '^Problem$' DIALOG '"Problem" box for the long word') || exit 1
  sleep 0.5
  shot problem "$box" >/dev/null
  width=$(xdo getwindowgeometry --shell "$box" | awk -F= '$1 == "WIDTH" { print $2 }')
  screen_width=$(xdo getdisplaygeometry | awk '{ print $1 }')
  log "\"Problem\" box $width px wide on a screen of $screen_width px"
  [ "$width" -lt "$screen_width" ] || fail "the \"Problem\" box is $width px wide, the screen $screen_width px"
  xdo windowfocus --sync "$box"
  xdo key Return
  wait_window_gone "$box" '"Problem" box'
  back_to_game
  file_menu x "Exit"
  expect_exit "File > Exit"
}

# $1: a word list in which no word is one edit from another as the game
# plays them: capitals (the game plays lower-case words) or a single word.
case_no_connected_words() {
  case "$1" in
    capitals) printf 'CAT\nCOT\nDOG\n' >"$WORK/$1.txt" ;;
    one-word) printf 'cat\n' >"$WORK/$1.txt" ;;
  esac
  prepare_dir "$WORK/$1.txt"
  start_game
  wait_for_start no-pairs
  file_menu n "New Game"
  local box
  box=$(wait_window '^Word Rungle$' DIALOG "message box saying the word list has no pairs") || exit 1
  shot message "$box" >/dev/null
  log "message box shown"
  xdo windowfocus --sync "$box"
  xdo key Return
  wait_window_gone "$box" "the message box"
  # Still working: it answers the menu and opens the calculator.
  show_calculator
  back_to_game
  file_menu x "Exit"
  expect_exit "File > Exit"
  if grep -q . "$DIR/stdout"; then
    fail "pairs printed from a word list that has none"
  fi
}

# $1: how the window is closed: close-box or menu-exit.
case_close_mid_search() {
  prepare_dir "$DATA/word_list.txt"
  start_game
  wait_for_start
  local screen calculator
  screen=$(shot start) || exit 1
  calculator=$(tool_at path_calculator.svg "$screen") || exit 1
  click "${calculator% *}" "${calculator#* }"
  use_calculator
  type_text yammering
  keys Tab
  type_text yammered
  # The search takes about a tenth of a second: the close follows Return
  # within a few hundredths so that it arrives while the search runs: the
  # Return in the calculator's window, the close to the game's.
  xdo windowfocus --sync "$WIN"
  case "$1" in
    close-box)
      python3 "$HERE/xwindow.py" close --after-return 30 "$GAME_WIN" || fail "could not send the close request"
      expect_exit "the close request during a search"
      ;;
    menu-exit)
      xdo key Return
      xdo windowfocus "$GAME_WIN"
      xdo key alt+f
      wait_popup "the File menu" 0.02
      xdo key x
      expect_exit "File > Exit during a search"
      ;;
  esac
}

# The game in play kept over a restart: a move, taken back, then Ctrl+Q; the
# next start shows the same window, and Redo brings the move back.
case_resume() {
  first_move_from_list
  local start_word=$START_WORD end_word=$END_WORD started=$FRESH moved=$MOVED kept
  xdo key ctrl+z
  # Above the field: Redo is no longer greyed as it was at the start.
  kept=$(expect_looks_like "$started" "taken back" "$(above_combo "$started")") || exit 1
  xdo key ctrl+q
  expect_exit "Ctrl+Q mid-game"
  local saved=$XDG_DATA_HOME/rungle/saved-game
  grep -qx "start=$start_word" "$saved" && grep -qx "position=1" "$saved" ||
    fail "the kept game is not $start_word with one word in effect: $(cat "$saved" 2>&1)"
  [ ! -e "$XDG_DATA_HOME/rungle/statistics" ] || fail "a kept game was counted as over"
  log "Ctrl+Q kept $start_word to $end_word in $saved"

  mv "$DIR/stdout" "$DIR/stdout-first-run"
  mv "$DIR/stderr" "$DIR/stderr-first-run"
  start_game
  wait_for_start
  focus_on "$WIN" "the main window"
  expect_looks_like "$kept" "restored" >/dev/null
  xdo key ctrl+shift+z
  expect_looks_like "$moved" "move made again" >/dev/null
  log "the next start showed the game as it was, and Redo made the move again"
  xdo key ctrl+q
  expect_exit "Ctrl+Q in the second run"
}

# The game in play is kept however the program is told to end: SIGTERM or
# SIGHUP (the desktop session ending, the terminal closed) close the window
# as the player would, with status 0.
#   $1: TERM or HUP
case_end_signal() {
  first_move_from_list
  local start_word=$START_WORD saved=$XDG_DATA_HOME/rungle/saved-game
  kill -"$1" "$PID"
  expect_exit "SIG$1 mid-game"
  grep -qx "start=$start_word" "$saved" || fail "SIG$1 did not keep the game: $(cat "$saved" 2>&1)"
  log "SIG$1 kept $start_word to $END_WORD in $saved"
}

# The display goes away under the game, as when the X server ends with the
# desktop session: the game in play is kept before the program ends. On a
# display of the case's own, since the others' goes on.
case_display_gone() {
  mkdir -p "$WORK/$CASE-display"
  start_xvfb "$WORK/$CASE-display" || fail "no display of the case's own"
  first_move_from_list
  local start_word=$START_WORD saved=$XDG_DATA_HOME/rungle/saved-game
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
  expect_exit "the display gone" failure
  grep -qx "start=$start_word" "$saved" || fail "the game was not kept when the display went: $(cat "$saved" 2>&1)"
  log "the display went; $start_word to $END_WORD was kept in $saved"
}

# `rungle --puzzle CODE` while a game is kept from the last run: the kept
# game comes back as it was, untouched and uncounted, and the code waits;
# New Game (asking first, since the game has a move) then plays it.
case_kept_game_and_code() {
  first_move_from_list
  local start_word=$START_WORD moved=$MOVED saved=$XDG_DATA_HOME/rungle/saved-game
  xdo key ctrl+q
  expect_exit "Ctrl+Q mid-game"
  mv "$DIR/stdout" "$DIR/stdout-first-run"
  (cd "$DIR" && exec "$GAME" --puzzle "$RING_CODE" >"$DIR/stdout" 2>"$DIR/stderr") &
  PID=$!
  WIN=$(wait_window '^Word Rungle$' NORMAL "main window" "$WAIT_START") || exit 1
  focus_on "$WIN" "the main window"
  park_pointer
  sleep 1
  expect_looks_like "$moved" "the kept game back" "$(above_combo "$moved")" >/dev/null
  grep -qx "start=$start_word" "$saved" || fail "the kept game left its file: $(cat "$saved" 2>&1)"
  [ "$(statistic total.played)" = "" ] || fail "the kept game was counted: $(statistic total.played) played"
  log "the kept game $start_word to $END_WORD came back before the code's puzzle"
  xdo key ctrl+n
  local box
  box=$(wait_window '^Word Rungle$' DIALOG "the question on New Game") || exit 1
  focus_on "$box" "the question"
  xdo key alt+l
  wait_window_gone "$box" "the question after Alt+L"
  wait_title "^Word Rungle - Puzzle $RING_CODE\$" "the code's puzzle after New Game" "$WAIT_STEP" >/dev/null || exit 1
  expect_statistics total.played=1
  log "New Game then played the code's puzzle, the kept game counted once"
  focus_on "$WIN" "the main window"
  xdo key ctrl+q
  expect_exit "Ctrl+Q"
}

# A code as mail and chat deliver it: a zero-width space before it, a line
# break, a carriage return and a no-break space inside, a line end after.
case_pasted_code() {
  ring_dictionary "$WORK/ring.txt"
  prepare_dir "$WORK/ring.txt"
  local pasted
  pasted=$(printf '\xe2\x80\x8b1FMP-5QGP\r\n-NB8W\xc2\xa0A918-76WS\n.')
  (cd "$DIR" && exec "$GAME" --puzzle "${pasted%.}" >"$DIR/stdout" 2>"$DIR/stderr") &
  PID=$!
  trap end_case EXIT
  WIN=$(wait_window '^Word Rungle' NORMAL "main window" "$WAIT_START") || exit 1
  wait_title "^Word Rungle - Puzzle $RING_CODE\$" "the pasted code's puzzle" "$WAIT_START" >/dev/null || exit 1
  log "the pasted code opened cold to warm"
  focus_on "$WIN" "the main window"
  xdo key ctrl+q
  expect_exit "Ctrl+Q"
}

# A result shared, then the game ended: the text is handed to the desktop's
# clipboard manager (here a small one of the test's own) rather than going
# with the program.
case_shared_result_kept() {
  ring_dictionary "$WORK/ring.txt"
  prepare_dir "$WORK/ring.txt"
  local kept=$DIR/clipboard-kept manager
  /usr/bin/python3 "$HERE/clipboard_manager.py" "$kept" >"$DIR/manager.out" 2>&1 &
  manager=$!
  for _ in $(seq 50); do grep -q ready "$DIR/manager.out" 2>/dev/null && break; sleep 0.1; done
  grep -q ready "$DIR/manager.out" || fail "the clipboard manager did not start: $(cat "$DIR/manager.out")"
  (cd "$DIR" && exec "$GAME" --puzzle "$RING_CODE" >"$DIR/stdout" 2>"$DIR/stderr") &
  PID=$!
  trap 'kill $manager 2>/dev/null; end_case' EXIT
  WIN=$(wait_window '^Word Rungle' NORMAL "main window" "$WAIT_START") || exit 1
  wait_title "^Word Rungle - Puzzle $RING_CODE\$" "the puzzle's title" "$WAIT_START" >/dev/null || exit 1
  focus_on "$WIN" "the main window"
  park_pointer
  local word box
  for word in $RING_LADDER; do type_move "$word"; done
  box=$(wait_window '^Winner!$' DIALOG '"Winner!" box') || exit 1
  focus_on "$box" '"Winner!" box'
  xdo key Return
  wait_window_gone "$box" '"Winner!" box'
  focus_on "$WIN" "the main window after the win"
  keys alt+g
  wait_popup "the Game menu"
  xdo key r
  wait_popup_gone "the Game menu"
  sleep 0.5
  xdo key ctrl+q
  expect_exit "Ctrl+Q after Share Result"
  [ -s "$kept" ] || fail "the shared result was not handed to the clipboard manager"
  grep -qx "Puzzle $RING_CODE" "$kept" && grep -qx "Solved" "$kept" ||
    fail "the clipboard manager kept something else: $(cat "$kept")"
  kill "$manager" 2>/dev/null
  log "the shared result outlived the game: $(tr '\n' '|' <"$kept")"
}

# What may stand where the player's files are, put there before the start:
#   fifo                FIFOs as the statistics and the saved game
#   huge-window         a kept window of 100,000 by 100,000 pixels
#   overflowing-window  a kept window 2,147,483,647 pixels wide and high
#   nan-window          a kept window 4,294,967,296 wide and "NaN" high
#   long-saved-game     a saved game of 20,000 chain words
#   config-is-a-file    a file where the configuration folder should be
#   only-word-list      a folder holding the word list and nothing else
#   broken-catalog      the player's language (German) with a catalog of
#                       random bytes beside a copy of the program
# Under a window manager, as a player runs it: the window comes within a
# few seconds and fits the screen, no box of the toolkit's comes before or
# after it, what is set aside is kept and named on standard error, and
# Ctrl+Q ends the game.
case_hostile_files() {
  small_dictionary "$WORK/small.txt"
  prepare_dir "$WORK/small.txt"
  local data=$XDG_DATA_HOME/rungle config=$XDG_CONFIG_HOME/rungle kept=""
  mkdir -p "$data" "$config"
  local place='[Persistent_Options/Window/MainWindow]\nx=0\ny=0\n'
  case "$1" in
    fifo)
      mkfifo "$data/statistics" "$data/saved-game"
      kept="$data/statistics $data/saved-game"
      ;;
    huge-window) printf "${place}w=100000\nh=100000\n" >"$config/settings.conf" ;;
    overflowing-window) printf "${place}w=2147483647\nh=2147483647\n" >"$config/settings.conf" ;;
    nan-window)
      printf "${place}w=4294967296\nh=NaN\n" >"$config/settings.conf"
      kept=$config/settings.conf
      ;;
    long-saved-game)
      { printf 'rungle saved game 1\nstart=cat\nend=dog\nshortest=3\nlength=any\nwords=any\ndaily=\nhints=0\n'
        printf 'position=20000\nchain=cat'
        for ((i = 1; i < 10000; i++)); do printf ' cot cat'; done
        printf ' cot\n'; } >"$data/saved-game"
      kept=$data/saved-game
      ;;
    config-is-a-file)
      rm -rf "$config"
      echo "not a folder" >"$config"
      ;;
    only-word-list)
      rm -f "$DIR"/*.gif "$DIR"/*.svg "$DIR"/*.png "$DIR"/*.htm
      ;;
    broken-catalog)
      mkdir -p "$WORK/copy/bin" "$WORK/copy/locale/de/LC_MESSAGES"
      cp "$GAME" "$WORK/copy/bin/"
      GAME=$WORK/copy/bin/$(basename "$GAME")
      head -c 4096 /dev/urandom >"$WORK/copy/locale/de/LC_MESSAGES/rungle.mo"
      export LANGUAGE=de
      ;;
  esac
  start_wm
  local began=$EPOCHREALTIME
  start_game
  WIN=$(wait_window "^Word Rungle$" NORMAL "main window" 10) || exit 1
  log "main window after $(seconds_since "$began") s: $(window_size)"
  sleep 1
  [ -z "$(find_windows '.' | grep -vx "$WIN")" ] || fail "a window besides the main window: $(list_windows)"
  local width height
  read -r width height < <(window_size)
  [ "$width" -le 1024 ] && [ "$height" -le 768 ] || fail "the window ($width x $height) is larger than the screen"
  focus_on "$WIN" "the main window"
  xdo key ctrl+q
  expect_exit "Ctrl+Q"
  [ -z "$(find_windows '.')" ] || fail "a window left after the exit"
  local file
  for file in $kept; do
    grep -qF "$file" "$DIR/stderr" || fail "standard error does not name $file"
    [ -e "$file.damaged" ] || [ -p "$file.damaged" ] || fail "$file was not kept as $file.damaged"
  done
  case "$1" in
    fifo) [ -p "$data/statistics.damaged" ] || fail "the FIFO was not kept as it was" ;;
    huge-window | overflowing-window)
      read -r width height < <(awk -F= '$1 == "w" { w = $2 } $1 == "h" { h = $2 } END { print w, h }' \
        "$config/settings.conf")
      # Kept with the window manager's frame around it, which is not on the
      # screen's measure of the window, but far from what it was.
      [ "$width" -le 1100 ] && [ "$height" -le 850 ] || fail "the window was kept as $width x $height"
      ;;
    config-is-a-file) [ "$(cat "$config")" = "not a folder" ] || fail "the file in the folder's place changed" ;;
    only-word-list) ! grep -q 'Failed to load image' "$DIR/stderr" || fail "a missing picture was complained of" ;;
  esac
  log "the game started and ended with $1 in place"
}

# ------------------------------------------------------------------- main

start_xvfb "$WORK" "$WAIT_START" || { echo "FAIL: no X server" >&2; exit 1; }
echo "Xvfb on $DISPLAY"
failed=()
run_case() {
  CASE=$1
  shift
  if [ -n "${RUNGLE_E2E_CASES:-}" ] && [[ " $RUNGLE_E2E_CASES " != *" $CASE "* ]]; then
    return 0
  fi
  echo "=== $CASE"
  if ("$@"); then
    echo "=== $CASE: PASS"
    if [ "${RUNGLE_E2E_KEEP:-0}" = 1 ]; then
      mkdir -p "$ARTIFACTS"
      for shot in "$WORK/$CASE"/shot-*.png; do
        [ -e "$shot" ] && cp "$shot" "$ARTIFACTS/$CASE-$(basename "$shot")"
      done
    fi
  else
    echo "=== $CASE: FAIL"
    failed+=("$CASE")
  fi
}

run_case game case_game
run_case game-wm case_game wm
run_case keyboard-at-start case_keyboard_at_start
run_case keyboard case_keyboard
run_case keyboard-wm case_keyboard wm
for list in empty missing directory; do
  run_case "$list" case_bad_word_list "$list"
done
for how in close-box menu-exit; do
  run_case "close-$how" case_close_mid_search "$how"
done
for stream in stdout stderr; do
  run_case "$stream-closed" case_closed_stream "$stream"
  run_case "$stream-closed-wm" case_closed_stream "$stream" wm
done
run_case long-word case_long_word
run_case settings case_settings
run_case daily case_daily
run_case resume case_resume
run_case sigterm case_end_signal TERM
run_case sighup case_end_signal HUP
run_case display-gone case_display_gone
run_case kept-game-and-code case_kept_game_and_code
run_case pasted-code case_pasted_code
run_case shared-result-kept case_shared_result_kept
run_case puzzle-code case_puzzle_code
run_case typing case_typing
run_case leave-question case_leave_question
run_case leave-question-wm case_leave_question wm
run_case past-daily case_past_daily
run_case long-typed-word case_long_typed_word
for list in capitals one-word; do
  run_case "$list" case_no_connected_words "$list"
done
for hostile in fifo huge-window overflowing-window nan-window long-saved-game config-is-a-file only-word-list \
  broken-catalog; do
  run_case "hostile-$hostile" case_hostile_files "$hostile"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]} (screenshots and output in $ARTIFACTS)"
  exit 1
fi
echo "All end-to-end cases passed."
