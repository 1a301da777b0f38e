#!/usr/bin/env bash
# Starts the demonstration on a desktop with the accessibility bus (run it
# through tests/support/accessibility-bus.sh under xvfb-run), reads its tree
# from outside the process with accessibility_tree.py, closes it as a user
# would end it, and expects exit code 0.
set -uo pipefail
demo=$1
here=$(dirname "$0")

fail() { echo "FAIL: $*"; exit 1; }

python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi for $python: install python3-pyatspi (scripts/setup.sh)"

"$demo" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null' EXIT

"$python" "$here/accessibility_tree.py" "Kinetext demonstration"
read_status=$?

kill -TERM "$pid"
wait "$pid"
code=$?
trap - EXIT
[ "$read_status" = 0 ] || exit 1
[ "$code" = 0 ] || fail "exit code $code"
