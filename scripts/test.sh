#!/usr/bin/env bash
# Sets everything up, runs the fuzz targets for a bounded time, then builds
# and runs the whole suite in the normal build and in the sanitizer build.
# Exits non-zero on any failure; the last lines are CTest's summary.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh || exit 1

status=0
echo "=== fuzz targets"
bash scripts/fuzz.sh 20 || status=1

for preset in default asan; do
  echo "=== ${preset} build"
  if ! cmake --preset "$preset" >/dev/null || ! cmake --build --preset "$preset"; then
    echo "build '${preset}' failed"
    status=1
    continue
  fi
  ctest --preset "$preset" || status=1
done
exit $status
