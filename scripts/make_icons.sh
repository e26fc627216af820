#!/usr/bin/env bash
# Draws the application icon's pictures at 64, 128 and 256 pixels from its
# scalable drawing, data/icons/org.wordrungle.Rungle.svg. Needs rsvg-convert
# (Debian's librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
icon=$here/data/icons/org.wordrungle.Rungle
for size in 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icon.svg" -o "$icon-$size.png"
done
echo "icons written to data/icons/"
