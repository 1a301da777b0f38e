#!/usr/bin/env bash
# Idle cost of the demonstration: runs it under Xvfb, shows each page of its
# main tab control in turn, lets it sit for a while (30 s by default) and
# prints the share of one core the process used meanwhile, from its own CPU
# time in /proc/PID/stat.
#   scripts/idle-cpu.sh [seconds per page] [screenshot folder]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shots=${2:-}
demo=${KINETEXT_DEMO:-build/default/demo/kinetext_demo}
[ -x "$demo" ] || { echo "no demonstration program at $demo: build kinetext_demo first" >&2; exit 1; }

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  demo=$1 seconds=$2 shots=$3
  "$demo" &
  pid=$!
  trap "kill -TERM $pid 2>/dev/null || true" EXIT
  window=$(timeout 30 xdotool search --sync --name "^Demonstrate TKinetext$" | head -n 1)
  sleep 2
  ticks=$(getconf CLK_TCK)
  cpu() { awk "{ print \$14 + \$15 }" "/proc/$pid/stat"; }
  # The main tab bar sits at the top of the window; a click on its first
  # tab gives it the keyboard, and the right arrow key then moves page by page.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --sync $((X + 30)) $((Y + 12)) click 1
  sleep 1
  for page in "General Demo" "Star Wars Effect" "Flags" "Imagination" "Information"; do
    sleep 2   # let the page settle
    before=$(cpu)
    start=$(date +%s.%N)
    sleep "$seconds"
    after=$(cpu)
    end=$(date +%s.%N)
    share=$(awk -v c=$((after - before)) -v t="$ticks" -v s="$start" -v e="$end" \
      "BEGIN { printf \"%.3f\", 100 * c / t / (e - s) }")
    printf "%-18s %6s %% of one core\n" "$page:" "$share"
    if [ -n "$shots" ]; then import -window "$window" "$shots/page-${page// /-}.png"; fi
    xdotool key --window "$window" Right
  done
  trap - EXIT
  kill -TERM $pid
  wait $pid || true
' _ "$demo" "$seconds" "$shots"
