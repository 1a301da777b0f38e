#!/usr/bin/env bash
# What the display control and the Kinetext QML item cost beside marquees
# written by hand, at the same pixels a second and frame rate: a ticker line
# moving right to left at 60 pixels a second in strips of 240 x 24, with 1
# and with 100 strips in one window (bench/marquee_host). The kinds:
#   widget-kinetext  TKinetext moving by Speed
#   widget-plain     a QWidget with its own QTimer at the refresh interval
#                    that update()s it and paints the line with drawText
#   quick-kinetext   the Kinetext item moving by speed
#   quick-plain      a QML Text moved by a NumberAnimation
#   quick-floor      an opaque Rectangle of the line's size moved by the same
#                    animation: the least any Qt Quick item can cost for
#                    those frames
# the Qt Quick kinds under the software scene graph backend and under OpenGL
# (Mesa's software rasteriser on Xvfb).
#
# It starts one Xvfb, then runs every kind alone on it, one after another,
# several rounds interleaved (every other round in reverse order). Each run
# warms up for 3 s, then measures for the given time the program's CPU (all
# its threads) and the X server's (utime + stime from /proc/PID/stat,
# counted in ticks of 10 ms) and the frames each display showed. It prints a
# table of the sums over the rounds and the ratios against the goals (with
# the least and most each ratio came to in one round):
#   widget: at most 0.75 of the hand-written QWidget marquees;
#   Qt Quick, software backend: at most 0.9 of the QML Text marquees, or,
#     where the floor itself costs more than 0.8 of them, at most 1.1 times
#     the floor (the OpenGL ratios are figures only);
#   100 displays at most 20 times the CPU of one.
# CPU means program plus X server throughout.
#   scripts/marquee-cpu.sh [seconds per run] [rounds]
# KINETEXT_MARQUEE_RESULTS names a file to keep each run's figures in.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
rounds=${2:-3}
host=${KINETEXT_MARQUEE_HOST:-build/default/bench/marquee_host}
[ -x "$host" ] || { echo "no marquee host at $host: build marquee_host first" >&2; exit 1; }
command -v Xvfb > /dev/null || { echo "Xvfb is missing: run scripts/setup.sh" >&2; exit 1; }

tmp=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then kill -TERM "$server" 2> /dev/null || true; wait "$server" 2> /dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to fd 3 once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 +extension GLX -nolisten tcp 3> "$tmp/display" 2> "$tmp/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$tmp/display")" QT_QPA_PLATFORM=xcb
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$tmp/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

runs=()
for n in 1 100; do
  for kind in widget-kinetext widget-plain; do runs+=("$kind $n"); done
  for backend in software opengl; do
    for kind in quick-kinetext quick-plain quick-floor; do runs+=("$kind/$backend $n"); done
  done
done

# One run: "<kind[/backend]> <displays> <program s> <server s> <wall s> <frames per display>".
measure() {
  local key=$1 n=$2 kind=${1%%/*} backend=
  [ "$kind" != "$key" ] && backend=${key#*/}
  local out
  case $backend in
    software) out=$(QT_QUICK_BACKEND=software "$host" "$kind" "$n" "$seconds" "$server") ;;
    opengl) out=$(env -u QT_QUICK_BACKEND QSG_RHI_BACKEND=opengl "$host" "$kind" "$n" "$seconds" "$server") ;;
    *) out=$("$host" "$kind" "$n" "$seconds" "$server") ;;
  esac
  echo "$out" | awk -v key="$key" 'NF == 6 { $1 = key; print; found = 1 } END { exit !found }'
}

# Each line of the results: "<round> " and what measure prints.
results=${KINETEXT_MARQUEE_RESULTS:-$tmp/results}
: > "$results"
total=$(( ${#runs[@]} * rounds ))
done_runs=0
for round in $(seq "$rounds"); do
  order=("${runs[@]}")
  if (( round % 2 == 0 )); then
    order=()
    for (( i = ${#runs[@]} - 1; i >= 0; i-- )); do order+=("${runs[i]}"); done
  fi
  for run in "${order[@]}"; do
    done_runs=$((done_runs + 1))
    echo "round $round/$rounds, run $done_runs/$total: $run" >&2
    # shellcheck disable=SC2086  # "kind n" splits into the two arguments
    measure $run | sed "s/^/$round /" >> "$results" || { echo "the run '$run' printed no figures" >&2; exit 1; }
  done
done

echo "Marquees: ${seconds} s per run after a 3 s warm-up, $rounds rounds, sums over the rounds"
echo "(CPU as % of one core; frames/s per display)"
awk '
  { key = $2 " " $3; own[key] += $4; srv[key] += $5; wall[key] += $6; frames[key] += $7
    byRound[$1, key] = 100 * ($4 + $5) / $6; rounds[$1] = 1
    if ($5 < 0) noserver = 1 }
  function cpu(k) { return 100 * (own[k] + srv[k]) / wall[k] }
  function known(k) { return (k in wall) && wall[k] > 0 }
  function verdict(value, goal) { return value <= goal ? "met" : "MISSED" }
  function fps(k) { return frames[k] / wall[k] }
  # The ratio of two runs, with their frame rates: a ratio holds only
  # between runs at the same rate, so it is also given per frame shown
  # (per display), and the least and most it came to in one round.
  function ratio(label, a, b, goal,   r, rates, lo, hi, x, one) {
    if (!known(a) || !known(b) || cpu(b) <= 0) return
    r = cpu(a) / cpu(b)
    lo = ""; hi = ""
    for (x in rounds)
      if (((x, a) in byRound) && byRound[x, b] > 0) {
        one = byRound[x, a] / byRound[x, b]
        if (lo == "" || one < lo) lo = one
        if (hi == "" || one > hi) hi = one
      }
    rates = sprintf("rounds %.2f to %.2f; %.1f / %.1f frames/s", lo, hi, fps(a), fps(b))
    if (fps(a) > 0 && fps(b) > 0) rates = rates sprintf(", per frame %.3f", r * fps(b) / fps(a))
    if (goal > 0) printf "  %-46s %6.3f  goal <= %-4s %-6s  %s\n", label, r, goal, verdict(r, goal), rates
    else printf "  %-46s %6.3f  %-19s  %s\n", label, r, "(figure only)", rates
  }
  END {
    if (noserver) print "warning: the X server CPU could not be read; its column is -1"
    printf "%-24s %4s %9s %9s %9s %9s\n", "kind", "N", "program", "X server", "sum", "frames/s"
    split("widget-kinetext widget-plain quick-kinetext/software quick-plain/software quick-floor/software quick-kinetext/opengl quick-plain/opengl quick-floor/opengl", kinds, " ")
    for (n = 1; n <= 100; n += 99)
      for (i = 1; i in kinds; i++) {
        k = kinds[i] " " n
        if (!known(k)) continue
        printf "%-24s %4d %9.2f %9.2f %9.2f %9.1f\n", kinds[i], n, 100 * own[k] / wall[k],
          100 * srv[k] / wall[k], cpu(k), fps(k)
      }
    print "Ratios of CPU (program + X server):"
    for (n = 1; n <= 100; n += 99) {
      ratio("widget-kinetext / widget-plain, N=" n, "widget-kinetext " n, "widget-plain " n, 0.75)
      for (b = 1; b <= 2; b++) {
        be = b == 1 ? "software" : "opengl"
        item = "quick-kinetext/" be " " n; plain = "quick-plain/" be " " n; flr = "quick-floor/" be " " n
        if (!known(item) || !known(plain)) continue
        floorShare = known(flr) && cpu(plain) > 0 ? cpu(flr) / cpu(plain) : 0
        printf "  %-46s %6.3f\n", "quick-floor / quick-plain (" be "), N=" n, floorShare
        # Where the floor itself comes near the plain marquee, the goal is
        # set against the floor instead.
        againstFloor = be == "software" && floorShare > 0.8
        ratio("quick-kinetext / quick-plain (" be "), N=" n, item, plain,
              be == "software" && !againstFloor ? 0.9 : 0)
        ratio("quick-kinetext / quick-floor (" be "), N=" n, item, flr, againstFloor ? 1.1 : 0)
      }
    }
    split("widget-kinetext widget-plain quick-kinetext/software quick-plain/software quick-kinetext/opengl quick-plain/opengl", scaled, " ")
    for (i = 1; i in scaled; i++) {
      goal = scaled[i] ~ /kinetext/ && scaled[i] !~ /opengl/ ? 20 : 0
      ratio(scaled[i] " N=100 / N=1", scaled[i] " 100", scaled[i] " 1", goal)
    }
  }' "$results"
