#!/usr/bin/env bash
# Idle cost of the demonstration: runs it under Xvfb, shows each page of its
# main tab control in turn, lets it sit for a while (30 s by default) and
# prints the share of one core the process used meanwhile. It goes round the
# pages twice: first as the program starts, with the general display running
# on whichever page is shown, then with that display stopped by its Stop
# button, so that the pages whose own displays stand still run none. Each
# page is measured only once the country banner has finished the pass that
# every change of page starts (150 ticks of 50 ms). The CPU time is
# the sum over the process's threads of /proc/PID/task/*/schedstat, in
# nanoseconds: /proc/PID/stat counts in clock ticks of 10 ms, too coarse for
# a share of a few hundredths of a percent over 30 s.
# First it measures, on the same display server, what a bare Qt widget of the
# general display's size costs repainted at that display's rate
# (bench/idle_floor), the least any Qt program pays for such a moving area.
#   scripts/idle-cpu.sh [seconds per page] [screenshot folder]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shots=${2:-}
demo=${KINETEXT_DEMO:-build/default/demo/kinetext-demo}
floor=${KINETEXT_IDLE_FLOOR:-build/default/bench/idle_floor}
[ -x "$demo" ] || { echo "no demonstration program at $demo: build kinetext_demo first" >&2; exit 1; }

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  demo=$1 seconds=$2 shots=$3 floor=$4
  tmp=$(mktemp -d)
  # One line per thread of $pid: its id and its CPU time so far.
  threads() { for t in /proc/$pid/task/*; do echo "${t##*/} $(cut -d" " -f1 "$t/schedstat" 2>/dev/null)"; done; }
  # CPU time between two thread lists, thread by thread: a thread that ended
  # meanwhile takes its whole time out of a plain sum.
  used() { awk "NF < 2 { next } NR == FNR { was[\$1] = \$2; next } { ns += \$2 - was[\$1] } END { printf \"%d\", ns }" "$1" "$2"; }
  # The share of one core $pid uses over the next $seconds.
  share() {
    threads > "$tmp/before"
    start=$(date +%s.%N)
    sleep "$seconds"
    threads > "$tmp/after"
    end=$(date +%s.%N)
    awk -v c="$(used "$tmp/before" "$tmp/after")" -v s="$start" -v e="$end" \
      "BEGIN { printf \"%.3f\", 100 * c / 1e9 / (e - s) }"
  }
  if [ -x "$floor" ]; then
    "$floor" &
    pid=$!
    trap "kill -TERM $pid 2>/dev/null || true; rm -rf $tmp" EXIT
    timeout 30 xdotool search --sync --name "^Idle floor$" > /dev/null
    sleep 3
    printf "%-18s %6s %% of one core (a bare Qt widget the size of the general display, repainted every 90 ms)\n" \
      "floor:" "$(share)"
    kill -TERM $pid
    wait $pid || true
  else
    echo "no idle floor program at $floor: build idle_floor to see the floor" >&2
  fi
  "$demo" &
  pid=$!
  trap "kill -TERM $pid 2>/dev/null || true; rm -rf $tmp" EXIT
  window=$(timeout 30 xdotool search --sync --name "^Demonstrate TKinetext$" | head -n 1)
  sleep 2
  # The main tab bar sits at the top of the window; a click on its first
  # tab gives it the keyboard, and the right arrow key then moves page by page.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --sync $((X + 30)) $((Y + 12)) click 1
  sleep 1
  # One round of the five pages; $1 names the round in screenshot names.
  pages() {
    round=$1
    for page in "General Demo" "Star Wars Effect" "Flags" "Imagination" "Information"; do
      sleep 10   # the page settles and the country banner ends its pass
      printf "%-18s %6s %% of one core\n" "$page:" "$(share)"
      if [ -n "$shots" ]; then import -window "$window" "$shots/$round-${page// /-}.png"; fi
      xdotool key --window "$window" Right
    done
  }
  echo "general display running:"
  pages running
  # Back to the first page; its Stop button sits on the inner "Scrolling" page.
  xdotool mousemove --sync $((X + 30)) $((Y + 12)) click 1
  sleep 1
  xdotool mousemove --sync $((X + 56)) $((Y + 287)) click 1
  # The tab bar takes the keyboard again for the round.
  xdotool mousemove --sync $((X + 30)) $((Y + 12)) click 1
  echo "general display stopped:"
  pages stopped
  trap - EXIT
  rm -rf "$tmp"
  kill -TERM $pid
  wait $pid || true
' _ "$demo" "$seconds" "$shots" "$floor"
