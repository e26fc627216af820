#!/usr/bin/env bash
# Builds the window's benchmarks (in build/, or the folder given) and runs
# them on their own Xvfb server: the game window's start to its first paint
# beside a bare wxWidgets frame's, and a move on a 60-rung ladder drawn.
#   scripts/window_bench.sh [BUILD_DIR] [ROUNDS]
# Needs Xvfb (scripts/setup.sh).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
rounds="${2:-20}"
# shellcheck source=../tests/e2e/x11.sh
. "$root/tests/e2e/x11.sh"

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target rungle_start_bench rungle_ladder_bench

scratch=$(mktemp -d "${TMPDIR:-/tmp}/rungle-window-bench.XXXXXX")
XVFB_PID=""
cleanup() {
  [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
start_xvfb "$scratch"

cd "$build/bin"
./rungle_start_bench "$rounds"
./rungle_ladder_bench
