# Sourced by the screen-reader tests, after they set `here` (their folder)
# and `session_name` (the prefix of their scratch folder); `session_needs`
# may name more commands they need. Checks that the tools are there, runs
# the test again inside a session bus of its own, then gives it a scratch
# folder, an Xvfb server and the accessibility bus, all ended on exit.
# Sets: python (the one with pyatspi), scratch, pids (kill on exit).
launcher=/usr/libexec/at-spi-bus-launcher
# The Debian package of pyatspi serves the system's own python.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
for need in Xvfb dbus-run-session "$python" ${session_needs:-}; do
  command -v "$need" >/dev/null || { echo "$need is missing: run scripts/setup.sh" >&2; exit 1; }
done
[ -x "$launcher" ] || { echo "$launcher is missing: run scripts/setup.sh" >&2; exit 1; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing: run scripts/setup.sh" >&2; exit 1; }

if [ -z "${RUNGLE_IN_SESSION:-}" ]; then
  exec env RUNGLE_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/$session_name.XXXXXX")
pids=()
end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap end_session EXIT

# shellcheck source=../e2e/x11.sh
. "$here/../e2e/x11.sh"
start_xvfb "$scratch"
pids+=("$XVFB_PID")
# These tests want the bridge that the other X tests keep out.
unset NO_AT_BRIDGE
"$launcher" --launch-immediately >"$scratch/bus.log" 2>&1 &
pids+=($!)
