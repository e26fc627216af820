#!/usr/bin/env bash
# Keeps the real game window busy under Xvfb for a while (default 600 s) and
# checks that its resident memory stays within 10% of that after the first
# minute. With --asan it builds with AddressSanitizer and reports leaks.
#   scripts/soak.sh [--asan] [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=build-soak
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNGLE_BUILD_TESTS=OFF)
if [ "${1:-}" = --asan ]; then
  dir=build-soak-asan
  options+=(-DRUNGLE_ASAN=ON)
  shift
fi
seconds=${1:-600}
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$dir" "${options[@]}" -- rungle_soak rungle_data
cd "$root/$dir/bin"
# The accessibility bridge keeps a few strings for the life of the process.
export NO_AT_BRIDGE=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0 ${LSAN_OPTIONS:-}"
xvfb-run -a -s "-screen 0 1024x768x24" ./rungle_soak --seconds "$seconds" > /dev/null
