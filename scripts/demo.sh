#!/usr/bin/env bash
# Sets everything up, builds, and starts the demonstration. With no display
# it runs the program under Xvfb, saves a screenshot of its window, prints
# the screenshot's path and ends the program normally.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target kinetext_demo
demo=build/default/demo/kinetext-demo

if [ -n "${DISPLAY:-}" ]; then
  exec "$demo"
fi

mkdir -p screenshots
shot="$PWD/screenshots/kinetext-demo.png"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  "$1" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --name "^Demonstrate TKinetext$" | head -n 1)
  sleep 2   # let the general display move a little
  import -window "$window" "$2"
  kill -TERM "$pid"
  wait "$pid"
' _ "$demo" "$shot"
echo "$shot"
