#!/usr/bin/env bash
# What the Kinetext Qt Quick item costs beside QML's own idiom for moving
# text: runs bench/quick/kinetext-marquee.qml (the item with the general
# display's lines, size and look, 62 steps a second) and
# bench/quick/plain-marquee.qml (a Text of the same lines under a
# NumberAnimation, the same size and pass length) side by side under Xvfb,
# each in a window of its own, and prints the share of one core each
# process used (all its threads) and the frames a second each window showed,
# then the item's cost as a share of the plain marquee's. Beside them runs
# bench/quick/floor-marquee.qml, an opaque rectangle of the text block's size
# under the same animation: what presenting that moving area costs with
# nothing drawn, the least any item can cost for the same frames.
#   scripts/quick-cpu.sh [seconds] [backend]
# The backend is Qt Quick's scene graph backend for both: software (the
# default) or opengl (through Mesa on this machine).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
backend=${2:-software}
host=${KINETEXT_QUICK_HOST:-build/default/bench/quick_marquee_host}
[ -x "$host" ] || { echo "no host at $host: build quick_marquee_host first" >&2; exit 1; }
case $backend in
  software) export QT_QUICK_BACKEND=software ;;
  opengl) unset QT_QUICK_BACKEND; export QSG_RHI_BACKEND=opengl ;;
  *) echo "backend: software or opengl" >&2; exit 2 ;;
esac

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 +extension GLX" bash -c '
  set -euo pipefail
  host=$1 seconds=$2
  tmp=$(mktemp -d)
  trap "rm -rf $tmp" EXIT
  "$host" bench/quick/kinetext-marquee.qml "$seconds" > "$tmp/item" &
  item=$!
  "$host" bench/quick/plain-marquee.qml "$seconds" > "$tmp/plain" &
  plain=$!
  "$host" bench/quick/floor-marquee.qml "$seconds" > "$tmp/floor" &
  floor=$!
  wait $item
  wait $plain
  wait $floor
  cat "$tmp/item" "$tmp/plain" "$tmp/floor"
  awk "FILENAME == ARGV[1] { item = \$2 } FILENAME == ARGV[2] { plain = \$2 }
       FILENAME == ARGV[3] { floor = \$2 }
       END { printf \"item / plain marquee: %.2f\nfloor / plain marquee: %.2f\n\", item / plain, floor / plain }" \
    "$tmp/item" "$tmp/plain" "$tmp/floor"
' _ "$host" "$seconds"
