#!/usr/bin/env bash
# Installs every Debian package needed to build, test and run Word Rungle.
# Quick when everything is already present; needs root (or sudo) otherwise.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  libwxgtk3.2-dev libgtk-3-dev libx11-dev wx3.2-i18n
  libboost-dev libboost-regex-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick librsvg2-bin python3 python3-xlib libx11-6 libxtst6 openbox
  at-spi2-core python3-pyatspi dbus-daemon
  scowl wordnet-base locales
  desktop-file-utils appstream appstream-compose man-db gettext
  dbus-daemon at-spi2-core python3-pyatspi
  dpkg-dev lintian
  poppler-utils
  locales-all
  # The German, French and Spanish lists, made at run time, and Hunspell's
  # library that the Spanish one is made with.
  wngerman
  wfrench
  wspanish
  hunspell-es
  onboard-data
  libhunspell-dev
)
# The fuzzers build with clang; only needed when asked for.
if [ "${RUNGLE_FUZZ:-0}" = 1 ]; then packages+=(clang libclang-rt-dev); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
