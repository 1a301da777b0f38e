#!/usr/bin/env bash
# Makes docs/quick.gif, the README's picture of examples/quick: runs the
# example's QML with the qml tool on the build tree's module under Xvfb and
# grabs its window forty times in a row.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -e build/default/qml/Kinetext/qmldir ] ||
  { echo "no QML module in build/default/qml: build kinetext_quickplugin first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
QT_QUICK_BACKEND=software QML_IMPORT_PATH=$PWD/build/default/qml QT_QPA_PLATFORM=xcb \
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  /usr/lib/qt6/bin/qml examples/quick/main.qml 2>/dev/null &
  pid=$!
  window=$(timeout 30 xdotool search --sync --name "^Kinetext in Qt Quick$" | head -n 1)
  sleep 1   # the displays start their passes
  for i in $(seq -w 1 40); do import -window "$window" "$1/frame$i.png"; sleep 0.02; done
  kill -TERM $pid
' _ "$tmp"
convert -delay 8 -loop 0 "$tmp"/frame*.png -layers Optimize docs/quick.gif
echo docs/quick.gif
