#!/usr/bin/env bash
# Usage: check_symbols.sh check|update SYMBOLS VERSION LIBRARY...
# The ABI of the shared libraries as a dpkg symbols file kept in the
# repository (packaging/debian/libkinetext1.symbols, which the library
# package also carries): each library by its SONAME, each exported symbol
# with the version that brought it. Symbols of vague linkage (template and
# inline code, type information of classes without a key function), which
# a compiler may emit or not, are marked optional.
#   check   fails when a symbol that is not optional is gone (removed, or
#           changed: a changed signature is another name) or a library's
#           SONAME is not the listed one; new symbols are only reported
#   update  writes SYMBOLS from the libraries, on purpose, after an ABI
#           change (and, where a symbol went, a raised SOVERSION); listed
#           symbols keep their versions, new ones get VERSION
set -uo pipefail
mode=$1
symbols=$2
version=$3
shift 3

fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
libraries=()
for library in "$@"; do
  soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ -n "$soname" ] || fail "$library has no SONAME"
  echo "$soname" >>"$work/sonames"
  libraries+=("-e$library")
  # Weak definitions: W and V, and u (unique globals).
  nm -D --defined-only "$library" | awk '$2 ~ /^[WVu]$/ {print $3}' >>"$work/weak"
done
LC_ALL=C sort -u -o "$work/sonames" "$work/sonames"
LC_ALL=C sort -u -o "$work/weak" "$work/weak"

gensymbols() {  # version, extra arguments
  local as=$1
  shift
  (cd "$work" && dpkg-gensymbols -plibkinetext1 -v"$as" "${libraries[@]}" "$@")
}

case $mode in
  update)
    gensymbols "$version" -O"$work/new" >"$work/gensymbols.log" 2>&1 || true
    [ -s "$work/new" ] || fail "dpkg-gensymbols wrote nothing: $(cat "$work/gensymbols.log")"
    touch "$work/old"
    [ -f "$symbols" ] && cp "$symbols" "$work/old"
    # A symbol that was listed keeps its version; the weak ones are marked
    # optional. What went is left out. Each library names the package that
    # programs built with it take it from.
    awk -v weak="$work/weak" -v old="$work/old" '
      BEGIN {
        while ((getline line < weak) > 0) w[line] = 1
        while ((getline line < old) > 0)
          if (line ~ /^ /) { split(line, f, " "); sub(/^\([^)]*\)/, "", f[1]); since[f[1]] = f[2] }
      }
      /^ / {
        if ($1 in since) $2 = since[$1]
        name = $1; sub(/@.*/, "", name)
        print " " (name in w ? "(optional)" : "") $1 " " $2
        next
      }
      /^[^ *#|]/ { print; print "* Build-Depends-Package: libkinetext-dev"; next }
      /^\* Build-Depends-Package:/ { next }
      { print }' "$work/new" >"$symbols"
    echo "wrote $(grep -c '^ ' "$symbols") symbols of $(grep -c '^[^ *#|]' "$symbols") libraries to $symbols"
    ;;
  check)
    [ -f "$symbols" ] || fail "no symbols file $symbols: make it with the target update_symbols"
    listed=$(grep -v '^[ *|#]' "$symbols" | awk '{print $1}' | LC_ALL=C sort -u)
    [ "$listed" = "$(cat "$work/sonames")" ] ||
      fail "the libraries are $(tr '\n' ' ' <"$work/sonames"), the symbols file lists $(tr '\n' ' ' <<<"$listed")"
    # -c1: fail on a symbol that went; new ones are shown as a difference.
    # Compared as a later version: dpkg-gensymbols forgives the loss of a
    # symbol that the version being built brought itself.
    gensymbols "$version+check" -I"$symbols" -O"$work/now" -c1 >"$work/diff" 2>&1
    status=$?
    if grep -q '^+ ' "$work/diff"; then
      echo "new exported symbols (add them with the target update_symbols):"
      grep '^+ ' "$work/diff" | sed 's/@Base//' | c++filt
    fi
    if [ $status -ne 0 ]; then
      echo "exported symbols gone or changed:"
      grep '^- ' "$work/diff" | sed 's/@Base//' | c++filt
      grep -v '^[-+ @]' "$work/diff"
      fail "the ABI changed: raise the SOVERSION where a symbol went, then update the symbols file"
    fi
    echo "$(grep -c '^ ' "$work/now") exported symbols, every listed one still there"
    ;;
  *) fail "unknown mode $mode" ;;
esac
