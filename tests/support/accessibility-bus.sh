#!/usr/bin/env bash
# Runs a command as a program runs on a desktop with a screen reader: in its
# own D-Bus session with the accessibility bus up, on the X server of the
# caller (start it under xvfb-run), with Qt's accessibility switched on.
# Usage: accessibility-bus.sh COMMAND [ARGUMENTS...]
set -uo pipefail

fail() { echo "FAIL: $*"; exit 1; }

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "no $launcher: install at-spi2-core (scripts/setup.sh)"
command -v dbus-run-session >/dev/null || fail "no dbus-run-session: install dbus (scripts/setup.sh)"
[ -n "${DISPLAY:-}" ] || fail "no X display: run under xvfb-run"

# A private session bus, so that nothing of the caller's desktop takes part.
if [ -z "${KINETEXT_ACCESSIBILITY_SESSION:-}" ]; then
  exec env KINETEXT_ACCESSIBILITY_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill $launcher_pid 2>/dev/null' EXIT

# Qt joins the accessibility bus only when org.a11y.Bus is already there.
registered=
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
    registered=1
    break
  fi
  sleep 0.1
done
[ -n "$registered" ] || fail "the accessibility bus (org.a11y.Bus) did not start within 10 s"

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
status=$?
exit $status
