#!/usr/bin/env bash
# What the frame clock gives a window of displays moving by Speed, under
# Xvfb: for 1 and 100 widget displays and Qt Quick items in one window, the
# 99th percentile of the time between a display's frames against the
# screen's frame period, and the program's wakeups; then one paused,
# stopped, hidden or fitting display of each kind, which should add no
# wakeup of its own to the empty window's; last, for comparison, 100
# displays that step each on a timer of its own. Each run watches for the given
# time after a warm-up (bench/frameclock/frameclock_bench.cpp says how it
# counts) and prints one line.
#   scripts/frameclock.sh [seconds] [backend]
# The backend is Qt Quick's scene graph backend: software (the default) or
# opengl (through Mesa on this machine).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
backend=${2:-software}
bench=${KINETEXT_FRAMECLOCK_BENCH:-build/default/bench/frameclock_bench}
[ -x "$bench" ] || { echo "no benchmark at $bench: build frameclock_bench first" >&2; exit 1; }
case $backend in
  software) export QT_QUICK_BACKEND=software ;;
  opengl) unset QT_QUICK_BACKEND; export QSG_RHI_BACKEND=opengl ;;
  *) echo "backend: software or opengl" >&2; exit 2 ;;
esac

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 +extension GLX" bash -c '
  set -euo pipefail
  bench=$1 seconds=$2
  printf "%-7s %5s %-8s %8s %8s %8s %8s %8s %8s %8s\n" kind count state \
    "frames/s" "window/s" "p99 ms" "p99/per" timers "main wk" "proc wk"
  run() {
    "$bench" "$@" 2>/dev/null | awk -v kind="$1" -v count="$2" -v state="${4:-moving}" "
      { v[\$1] = \$2 }
      END { printf \"%-7s %5s %-8s %8.1f %8.1f %8.2f %8.2f %8d %8d %8d\n\", kind, count, state,
            v[\"display_frames_per_s\"], v[\"window_frames_per_s\"], v[\"gap_p99_ms\"],
            v[\"p99_over_period\"], v[\"timer_events\"], v[\"main_thread_wakeups\"],
            v[\"process_wakeups\"] }"
  }
  for kind in widget quick; do
    run $kind 0 "$seconds"
    run $kind 1 "$seconds"
    run $kind 100 "$seconds"
    for state in paused stopped hidden fitting; do run $kind 1 "$seconds" $state; done
    run $kind 100 "$seconds" stepping
  done
' _ "$bench" "$seconds"
