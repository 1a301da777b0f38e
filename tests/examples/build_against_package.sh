#!/usr/bin/env bash
# Usage: build_against_package.sh BUILD_DIR SOURCE_DIR WORK_DIR PLUGIN [PREFIX]
# Installs BUILD_DIR into WORK_DIR/prefix (with the Designer plugin when
# PLUGIN is with-designer-plugin), configures and builds
# SOURCE_DIR/examples against that prefix only, runs every example with
# --check (each must step and show painted text), and checks that the
# README's usage code is the hello example's code. Given PREFIX, a tree
# that already holds the package (unpacked Debian packages), it installs
# nothing and builds against PREFIX instead.
set -uo pipefail
build=$1
source=$2
work=$3
plugin=${4:-with-designer-plugin}
given_prefix=${5:-}

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
if [ -n "$given_prefix" ]; then
  prefix=$given_prefix
else
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install"; }
fi
for f in include/Kinetext/tkinetext.h include/Kinetext/kinetextitem.h \
         include/Kinetext/kinetext_export.h include/Kinetext/Platform/exceptions.h \
         share/doc/kinetext/LICENSE cmake/Kinetext/KinetextConfigVersion.cmake \
         qt6/qml/Kinetext/qmldir qt6/qml/Kinetext/kinetext_quick.qmltypes \
         qt6/qml/Kinetext/libkinetext_quickplugin.so; do
  [ -e "$prefix/$f" ] || [ -n "$(find "$prefix" -path "*/$f" -print -quit)" ] ||
    fail "the package has no $f"
done
# Nothing but the Kinetext folder lands in the include folder.
for f in "$prefix"/include/*; do
  [ "$(basename "$f")" = Kinetext ] || fail "the package puts $f on the include path"
done
if [ "$plugin" = with-designer-plugin ]; then
  [ -n "$(find "$prefix" -path '*/qt6/plugins/designer/*kinetext_designer*' -print -quit)" ] ||
    fail "the Designer plugin is not installed"
fi

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Only the fresh prefix: no package registry, nothing from the build tree.
cmake -S "$source/examples" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
      "${launcher[@]}" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "configuring the examples against the package"; }
nice -n 10 cmake --build "$work/build" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; fail "building the examples"; }

# The prefix is no system folder: its libraries are found as a user of such
# a prefix finds them.
libdir=$(dirname "$(find "$prefix" -name 'libKinetext.so*' -print -quit)")
[ -d "$libdir" ] || fail "the package has no libKinetext.so"
export LD_LIBRARY_PATH=$libdir

for folder in "$source"/examples/*/; do
  name=$(basename "$folder")
  [ -f "$folder/CMakeLists.txt" ] || continue  # shared/ holds headers only
  example=kinetext_$name
  output=$(timeout 60 "$work/build/$name/$example" --check 2>&1)
  code=$?
  echo "$example: $output"
  [ $code -eq 0 ] || fail "$example exited with $code"
  grep -q '^stepped [0-9]* times, painted [0-9]* frames$' <<<"$output" ||
    fail "$example did not report its steps and frames"
done

# Every installed header compiles as a host includes it.
cmake -S "$source/tests/examples/everyheader" -B "$work/everyheader" -G Ninja \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
      "${launcher[@]}" >"$work/everyheader.log" 2>&1 &&
  cmake --build "$work/everyheader" >>"$work/everyheader.log" 2>&1 ||
  { cat "$work/everyheader.log"; fail "the installed headers, each as a host includes it"; }

# A program of the release before builds with its bare includes through
# Kinetext::BareIncludes, and not without it.
cmake -S "$source/tests/examples/bareincludes" -B "$work/bare" -G Ninja \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
      "${launcher[@]}" >"$work/bare.log" 2>&1 &&
  cmake --build "$work/bare" >>"$work/bare.log" 2>&1 ||
  { cat "$work/bare.log"; fail "bare includes with Kinetext::BareIncludes"; }
"$work/bare/with_bare_includes" || fail "the program with bare includes"
if cmake --build "$work/bare" --target without_bare_includes >>"$work/bare.log" 2>&1; then
  fail "bare includes work without Kinetext::BareIncludes: generic names are on the include path"
fi
grep -q 'exceptions.h: No such file' "$work/bare.log" ||
  { cat "$work/bare.log"; fail "the build without Kinetext::BareIncludes failed otherwise"; }

# A program that links the engine alone loads no Qt Widgets, directly or
# through any library it links.
needed=$(ldd "$work/build/engine/kinetext_engine") ||
  fail "ldd cannot read the engine example"
if grep -q 'not found' <<<"$needed"; then
  fail "the engine example's libraries are not all found: $needed"
fi
if grep -q 'libQt6Widgets' <<<"$needed"; then
  fail "a program linking Kinetext::Engine alone loads Qt Widgets"
fi

# The README's usage section shows the hello example's code as it is.
readme_code=$(awk '/^## Using the control/ {in_section=1} in_section && /^```cpp$/ {grab=1; next}
                   grab && /^```$/ {exit} grab {print}' "$source/README.md")
[ -n "$readme_code" ] || fail "the README's usage section has no C++ code"
example_code=$(cat "$source/examples/hello/main.cpp")
[ "$readme_code" = "$example_code" ] || {
  diff <(echo "$readme_code") <(echo "$example_code")
  fail "the README's usage code differs from examples/hello/main.cpp"
}
echo "examples built against the installed package and ran"
