# X helpers shared by the scripts that drive the real game: sourced, never
# run. Each function returns non-zero on failure and leaves the reaction to
# its caller.

xdo() { timeout 10 xdotool "$@"; }

# Starts Xvfb on a display number the server picks itself (-displayfd), so
# parallel runs never collide, and points this shell's programs at it: GTK
# on X11, no accessibility bus (GTK would wait for one at start-up), no caret
# blinking or fading (repeatable screenshots). Sets XVFB_PID.
# -noreset: by default the server resets when its last client leaves, and
# a client connecting at that moment is dropped with the rest. A program
# started while xdotool polls for its window then fails now and again with
# "Unable to initialize GTK+".
#   start_xvfb SCRATCH_DIR [SECONDS]
start_xvfb() {
  local scratch=$1 wait=${2:-30} number=""
  mkfifo "$scratch/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/displayfd" >"$scratch/xvfb.log" 2>&1 &
  XVFB_PID=$!
  read -r -t "$wait" number <"$scratch/displayfd" || true
  if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$scratch/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$number" GDK_BACKEND=x11 NO_AT_BRIDGE=1
  unset WAYLAND_DISPLAY
  # The player's own settings, statistics, game in play and kept word lists
  # stay out of it.
  export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
  mkdir -p "$XDG_CONFIG_HOME/gtk-3.0" "$XDG_DATA_HOME"
  printf '[Settings]\ngtk-cursor-blink=false\ngtk-enable-animations=false\n' \
    >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
}

# Out of the way of every window, so that no tool tip or hover shows.
park_pointer() { xdo mousemove 1000 760; }

# Centre of a tool bar tool, found by looking for its picture (a GIF, or an
# SVG drawing) in the top left corner of a screenshot of the window. Prints "x y" in window
# coordinates; fails with the comparison's output when it is not there.
#   locate_tool PICTURE SCREENSHOT SCRATCH_DIR
locate_tool() {
  local picture=$1 screen=$2 region=$3/toolbar.png template=$3/tool.png
  convert "$screen" -crop 240x160+0+0 +repage "$region"
  # Transparent parts of the picture show the tool bar's own background.
  local background
  background=$(convert "$region" -format '%[pixel:p{235,3}]' info:)
  if [[ $picture == *.svg ]]; then
    # The tool's drawing at the tool bar's size, as the game shows it.
    rsvg-convert -w 24 -h 24 "$picture" -o "$3/drawing.png"
    picture=$3/drawing.png
  fi
  convert "$picture" -background "$background" -flatten "$template"
  local found
  found=$(compare -subimage-search -metric RMSE "$region" "$template" null: 2>&1)
  # e.g. "0 (0) @ 10,34"
  local error x y size
  error=$(sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' <<<"$found")
  x=$(sed -n 's/.*@ \([0-9]*\),\([0-9]*\).*/\1/p' <<<"$found")
  y=$(sed -n 's/.*@ \([0-9]*\),\([0-9]*\).*/\2/p' <<<"$found")
  size=$(identify -format '%w %h' "$template")
  if [ -z "$x" ] || ! awk -v e="$error" 'BEGIN { exit !(e < 0.15) }'; then
    echo "$found"
    return 1
  fi
  echo "$((x + ${size% *} / 2)) $((y + ${size#* } / 2))"
}

# Rows of the white boxes (text boxes, the drop-down's field) crossing the
# window's middle column, top to bottom: "top bottom" per line. A dark theme
# fills them with another colour, given as the second argument.
#   white_boxes SCREENSHOT [FIELD_COLOUR]
white_boxes() {
  local screen=$1 field=${2:-#FFFFFF} width height
  read -r width height < <(identify -format '%w %h' "$screen")
  convert "$screen" -crop "1x$height+$((width / 2))+0" +repage -depth 8 txt:- |
    awk -v field="$field" 'BEGIN { start = -1 }
         NR > 1 { split($1, p, /[,:]/); y = p[2]; white = ($3 == field)
                  if (white && start < 0) start = y
                  if (!white && start >= 0) { if (y - start >= 8) print start, y - 1; start = -1 } }'
}
