#!/usr/bin/env bash
# Draws the application icon's pictures for every size the desktop asks for.
# 16, 24 and 32 pixels have drawings of their own, simplified and laid on
# whole pixels, since the large drawing scaled down blurs there; 48 pixels
# and up come from the scalable drawing, data/icons/org.wordrungle.Rungle.svg.
# The symbolic icon is installed as it is drawn. Needs rsvg-convert (Debian's
# librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
icon=$here/data/icons/org.wordrungle.Rungle
for size in 16 24 32; do
  rsvg-convert -w "$size" -h "$size" "$icon-$size.svg" -o "$icon-$size.png"
done
for size in 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" "$icon.svg" -o "$icon-$size.png"
done
echo "icons written to data/icons/"
