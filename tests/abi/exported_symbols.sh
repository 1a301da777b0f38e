#!/usr/bin/env bash
# Usage: exported_symbols.sh check|update LIST LIBRARY...
# The ABI of the shared libraries as a list kept in the repository: each
# line names a library by its SONAME and one symbol it exports, as the
# linker spells it. Only symbols that the library defines for good are
# listed (functions, data, vtables and type information of exported
# classes); template and inline code that a compiler may emit or not is
# left out.
#   check   fails when a listed symbol is gone (removed, or changed: a
#           changed signature is another name), or a library's SONAME is not
#           the listed one; new symbols are only reported
#   update  writes LIST from the libraries, on purpose, after an ABI change
#           (and, where a symbol went, a raised SOVERSION)
set -uo pipefail
mode=$1
list=$2
shift 2

fail() { echo "FAIL: $*"; exit 1; }

current=$(mktemp)
trap 'rm -f "$current"' EXIT
for library in "$@"; do
  soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ -n "$soname" ] || fail "$library has no SONAME"
  # Defined, global, not weak: T text, D data, B bss, R read-only data.
  # The linker's own markers (_end, _edata, __bss_start) are in every library.
  nm -D --defined-only "$library" |
    awk -v so="$soname" '$2 ~ /^[TDBR]$/ && $3 !~ /^(_end|_edata|__bss_start)$/ {print so, $3}'
done | LC_ALL=C sort -u >"$current"
[ -s "$current" ] || fail "the libraries export nothing"

case $mode in
  update)
    {
      echo "# The exported symbols of the shared libraries: tests/abi/exported_symbols.sh."
      echo "# Regenerate with: cmake --build build/default --target update_abi_list"
      cat "$current"
    } >"$list"
    echo "wrote $(grep -vc '^#' "$list") symbols to $list"
    ;;
  check)
    [ -f "$list" ] || fail "no list $list: make it with the target update_abi_list"
    gone=$(LC_ALL=C comm -23 <(grep -v '^#' "$list" | LC_ALL=C sort -u) "$current")
    added=$(LC_ALL=C comm -13 <(grep -v '^#' "$list" | LC_ALL=C sort -u) "$current")
    if [ -n "$added" ]; then
      echo "new exported symbols (add them to the list with the target update_abi_list):"
      awk '{print "  " $1 " " $2}' <<<"$added" | c++filt
    fi
    if [ -n "$gone" ]; then
      echo "exported symbols gone or changed:"
      awk '{print "  " $1 " " $2}' <<<"$gone" | c++filt
      fail "the ABI changed: raise the SOVERSION where a symbol went, then update the list"
    fi
    echo "$(wc -l <"$current") exported symbols, every listed one still there"
    ;;
  *) fail "unknown mode $mode" ;;
esac
