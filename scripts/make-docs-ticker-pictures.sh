#!/usr/bin/env bash
# Regenerates the guide's pictures of the ticker and the sign examples
# (docs/ticker.png, docs/sign.png) at twice the density: each example is
# built against the installed package as a host program builds it, runs in
# a real X window under Xvfb, and saves its window with its displays
# halfway through a pass.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default >/dev/null
cmake --build --preset default
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install build/default --prefix "$work/prefix" >/dev/null
cmake -S examples -B "$work/examples" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
cmake --build "$work/examples" --target kinetext_ticker kinetext_sign >/dev/null
export LD_LIBRARY_PATH
LD_LIBRARY_PATH=$(dirname "$(find "$work/prefix" -name 'libKinetext.so*' -print -quit)")
export QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1/ticker/kinetext_ticker" --picture docs/ticker.png &&
  "$1/sign/kinetext_sign" --picture docs/sign.png' _ "$work/examples"
ls -l docs/ticker.png docs/sign.png
