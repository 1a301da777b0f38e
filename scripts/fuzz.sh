#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time on a copy of
# its seed corpus. Fails on any crash, leak or sanitizer report.
#   bash scripts/fuzz.sh          # 20 seconds a target, as the test command runs it
#   bash scripts/fuzz.sh 3600     # a longer run: an hour a target
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

cmake --preset fuzz >/dev/null && cmake --build --preset fuzz || { echo "fuzz build failed"; exit 1; }

status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Form descriptions in the corpus go up to 73 KB (deep, wide and long ones);
# the other inputs are small files.
max_len() { case $1 in formreader|renderpass) echo 131072 ;; renderoptions) echo 1024 ;; *) echo 8192 ;; esac; }
# A target may need leak suppressions of its own (fuzz/lsan-<target>.supp).
suppressions() { [ -f fuzz/lsan-$1.supp ] && echo fuzz/lsan-$1.supp || echo fuzz/lsan.supp; }
for target in formreader bitmap wave renderoptions renderpass qmlwrites; do
  mkdir -p "$work/$target"
  cp fuzz/corpus/$target/* "$work/$target/"
  echo "=== fuzz_$target for ${seconds}s"
  if ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
     LSAN_OPTIONS=suppressions=$PWD/$(suppressions $target) \
     build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len="$(max_len $target)" -timeout=20 -rss_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix="$work/" "$work/$target" 2>"$work/$target.log"; then
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/$target.log" | sed 's/^/  /'
    echo "  corpus: $(ls "$work/$target" | wc -l) inputs"
  else
    echo "fuzz_$target found a fault:"
    tail -n 40 "$work/$target.log"
    status=1
  fi
done
exit $status
