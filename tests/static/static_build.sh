#!/usr/bin/env bash
# Usage: static_build.sh SOURCE_DIR WORK_DIR
# Configures SOURCE_DIR with static libraries (-DBUILD_SHARED_LIBS=OFF),
# builds and installs the libraries, their headers, the CMake package and the
# QML module into WORK_DIR/prefix, then builds examples/hello against that
# prefix and runs it: it must step and paint, and hold the libraries itself.
set -uo pipefail
source=$1
work=$2

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
      -DBUILD_TESTING=OFF -DKINETEXT_BUILD_BENCHMARKS=OFF -DKINETEXT_BUILD_DOCS=OFF \
      -DKINETEXT_BUILD_DESIGNER_PLUGIN=OFF "${launcher[@]}" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "configuring a static build"; }
# The package's libraries and QML module, not the programs.
nice -n 10 cmake --build "$work/build" --target kinetext_package_libraries >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; fail "building the static libraries"; }
for component in dev qml; do
  cmake --install "$work/build" --prefix "$work/prefix" --component $component \
        >>"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "installing $component"; }
done
[ -n "$(find "$work/prefix" -name libKinetext.a -print -quit)" ] ||
  fail "the static build installed no libKinetext.a"
[ -z "$(find "$work/prefix" -name 'libKinetext*.so*' -print -quit)" ] ||
  fail "the static build installed shared libraries"

cmake -S "$source/examples" -B "$work/examples" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
      "${launcher[@]}" >"$work/examples.log" 2>&1 &&
  nice -n 10 cmake --build "$work/examples" --target kinetext_hello >>"$work/examples.log" 2>&1 ||
  { cat "$work/examples.log"; fail "building examples/hello against the static package"; }
hello=$work/examples/hello/kinetext_hello
output=$(timeout 60 "$hello" --check 2>&1) || fail "kinetext_hello: $output"
grep -q '^stepped [0-9]* times, painted [0-9]* frames$' <<<"$output" ||
  fail "kinetext_hello did not report its steps and frames: $output"
if ldd "$hello" | grep -q libKinetext; then
  fail "the static hello loads a Kinetext library: $(ldd "$hello" | grep libKinetext)"
fi
echo "static package installed; examples/hello built against it and ran: $output"
