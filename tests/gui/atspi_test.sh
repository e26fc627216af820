#!/usr/bin/env bash
# Reads the statistics chart and the keyboard shortcuts window as a screen
# reader does: the probe on its own X server, inside a D-Bus session that
# starts the accessibility bus, and atspi_test.py reading its tree, in
# English and in German.
# Usage: atspi_test.sh PROBE
# Needs Xvfb, dbus, at-spi2-core and python3-pyatspi (scripts/setup.sh).
set -uo pipefail
probe=$1
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own Python, which has the bindings, whatever python3 comes first
# on the PATH.
python=/usr/bin/python3
for tool in xvfb-run dbus-run-session "$python"; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
"$python" -c 'import pyatspi' 2> /dev/null || { echo "FAIL: python3-pyatspi is missing (scripts/setup.sh installs it)"; exit 1; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# $1: the language; the probe's output goes to $work/probe.$1.
read_probe() {
  local language=$1
  LANGUAGE=$language LANG=C.UTF-8 LC_ALL= timeout 120 dbus-run-session -- \
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
      unset NO_AT_BRIDGE
      export GDK_BACKEND=x11 XDG_CONFIG_HOME="$3/config" XDG_DATA_HOME="$3/data"
      "$1" > "$3/probe.$2" 2>&1 &
      probe=$!
      for _ in $(seq 300); do
        grep -q "^ready$" "$3/probe.$2" && break
        kill -0 "$probe" 2> /dev/null || break
        sleep 0.1
      done
      "$5" "$4" "$probe" "$2"
      status=$?
      kill "$probe"
      wait "$probe" 2> /dev/null
      exit $status' _ "$probe" "$language" "$work" "$here/atspi_test.py" "$python"
}

status=0
for language in en de; do
  if ! read_probe "$language"; then
    echo "probe output ($language):"
    sed 's/^/  | /' "$work/probe.$language" | tail -20
    status=1
  fi
done
exit $status
