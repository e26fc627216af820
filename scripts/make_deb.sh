#!/usr/bin/env bash
# Builds the Debian package of the game and prints its path:
#   make_deb.sh [build folder]   (default build-deb, under the source tree)
# A Release build of the programs alone, configured for /usr because the
# manual pages name the installed data folder by its full path; cpack strips
# the binaries and asks dpkg-shlibdeps for the dependencies. Everything but
# the path goes to standard error, so that deb=$(make_deb.sh) works.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build-deb}
bash "$root/scripts/setup.sh" >&2
bash "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DRUNGLE_BUILD_GUI=ON -DRUNGLE_BUILD_TESTS=OFF -DRUNGLE_BUILD_BENCH=OFF >&2
build=$root/$dir
# Only the newly made package is named at the end, not one left from before.
rm -f "$build"/rungle_*.deb
if ! (cd "$build" && cpack -G DEB) > "$build/cpack.log" 2>&1; then
  cat "$build/cpack.log" >&2
  echo "make_deb.sh: cpack failed" >&2
  exit 1
fi
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$build/cpack.log")
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  cat "$build/cpack.log" >&2
  echo "make_deb.sh: cpack named no package" >&2
  exit 1
fi
echo "$deb"
