#!/usr/bin/env bash
# Draws Word Rungle's tool-bar GIFs from the tool drawings (data/*.svg) and the
# window icon with ImageMagick and rsvg-convert, and writes them into data/.
# Every image comes from plain shapes, so the output is the same on every run
# with the same versions of the two tools.
#
# Each picture is drawn ten times larger than its final size and then scaled
# down by averaging, which gives clean anti-aliased edges. The tool-bar GIFs
# can only be fully transparent or fully opaque, so their soft edge pixels are
# blended onto a light grey like that of a GTK tool bar and the faintest ones
# are dropped.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/data"

if command -v convert >/dev/null 2>&1; then
  im=(convert)
elif command -v magick >/dev/null 2>&1; then
  im=(magick)
else
  echo "ImageMagick is missing: run scripts/setup.sh" >&2
  exit 1
fi

if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "rsvg-convert is missing: run scripts/setup.sh" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One palette for every picture: a calm blue with a dark blue outline.
fill='#4a9be0'
outline='#1d4f85'
white='#ffffff'
gold='#f5b83d'
# The colour half-transparent edge pixels of a GIF are blended onto.
matte='#f0f0f0'
# At the drawing scale (10x) a 2-pixel-wide outline stroke leaves one final
# pixel of dark edge outside the fill and one inside it.
edge=20

# draw SIZE FILE MVG...: draws the MVG primitives on a transparent canvas of
# SIZE x SIZE final pixels, at ten times that size.
draw() {
  local size=$1 file=$2
  shift 2
  local big=$((size * 10))
  local args=(-size "${big}x${big}" xc:none)
  local primitive
  for primitive in "$@"; do
    args+=(-draw "stroke-linejoin round stroke-linecap round $primitive")
  done
  "${im[@]}" "${args[@]}" "$file"
}

# gif SIZE BIG OUT: scales the drawing BIG down to SIZE x SIZE and writes the
# GIF OUT with one transparent colour.
gif() {
  local size=$1 big=$2 dest=$3
  "${im[@]}" "$big" -filter box -resize "${size}x${size}" "$work/small.png"
  "${im[@]}" "$work/small.png" \
    \( +clone -background "$matte" -flatten \) \
    \( -clone 0 -alpha extract -threshold 35% \) \
    -delete 0 -alpha off -compose CopyOpacity -composite \
    +dither -colors 255 -strip "$dest"
}

# png SIZE BIG OUT: scales the drawing BIG down to SIZE x SIZE and writes an
# RGBA PNG with no time stamps in it.
png() {
  local size=$1 big=$2 dest=$3
  "${im[@]}" "$big" -filter box -resize "${size}x${size}" -strip \
    -define png:exclude-chunks=date,time "PNG32:$dest"
}

# The tool-bar pictures are drawn once, as the SVG files in data/ that the game
# shows; the GIFs are those drawings for folders and builds without them.
drawing() {
  rsvg-convert -w 240 -h 240 "$out/$1" -o "$2"
}
for tool in new_game:13555.actionengine_play path_calculator:16060.twowaycompare_co \
            help:10799.question daily_puzzle:daily_puzzle; do
  drawing "${tool%%:*}.svg" "$work/tool.png"
  gif 24 "$work/tool.png" "$out/${tool#*:}.gif"
done

# Window icon: a ladder with golden rungs on a rounded blue tile.
rungs=()
for y in 120 200 280 360; do
  rungs+=("fill $gold stroke none rectangle 160,$((y - 20)) 320,$((y + 20))")
done
draw 48 "$work/icon.png" \
  "fill $fill stroke $outline stroke-width $edge roundrectangle 20,20 460,460 80,80" \
  "${rungs[@]}" \
  "fill $white stroke $outline stroke-width $edge roundrectangle 120,60 170,420 20,20" \
  "fill $white stroke $outline stroke-width $edge roundrectangle 310,60 360,420 20,20"
png 48 "$work/icon.png" "$out/10073.wn_nav.png"

echo "images written to data/"
