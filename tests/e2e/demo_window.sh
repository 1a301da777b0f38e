#!/usr/bin/env bash
# Starts the demonstration in an X session, finds its window by its title,
# checks the client size and that something is drawn, closes it as a user
# would end it, and expects exit code 0.
set -uo pipefail
demo=$1
shot=$2

fail() { echo "FAIL: $*"; exit 1; }

QT_QPA_PLATFORM=xcb "$demo" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Demonstrate TKinetext$' | head -n 1)
[ -n "$window" ] || fail "no window titled \"Demonstrate TKinetext\""

geometry=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$width" = 419 ] && [ "$height" = 395 ] || fail "client area is ${width} x ${height}, not 419 x 395"

# The window shows more than one colour: the pages and the display are drawn.
import -window "$window" "$shot" || fail "no screenshot"
colours=$(convert "$shot" -format '%k' info:)
[ "$colours" -gt 8 ] || fail "the window shows only $colours colours"

kill -TERM "$pid"
wait "$pid"
code=$?
trap - EXIT
[ "$code" = 0 ] || fail "exit code $code"
echo "PASS: window 419 x 395, $colours colours, exit code 0"
