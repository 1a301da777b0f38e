#!/usr/bin/env bash
# Regenerates every resources/bitmaps/NAME.bmp from resources/pictures/NAME.txt.
# Builds the picture tool on its own in build/picturetool when it is missing or
# out of date (no Qt needed); PICTURETOOL=<path> uses another build instead.
set -euo pipefail
cd "$(dirname "$0")/.."

tool="${PICTURETOOL:-}"
if [ -z "$tool" ]; then
  build_dir=build/picturetool
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S tools/picturetool -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$build_dir" >/dev/null
  tool="$build_dir/kinetext_picturetool"
fi

mkdir -p resources/bitmaps
count=0
for map in resources/pictures/*.txt; do
  name="$(basename "$map" .txt)"
  [ "$name" = CMakeLists ] && continue  # the build file shares the extension
  "$tool" "$map" "resources/bitmaps/$name.bmp"
  count=$((count + 1))
done
echo "Wrote $count bitmaps to resources/bitmaps/"
