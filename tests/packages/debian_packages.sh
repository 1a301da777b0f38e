#!/usr/bin/env bash
# Usage: debian_packages.sh BUILD_DIR SOURCE_DIR WORK_DIR [python3-kinetext]
# Makes the Debian packages of BUILD_DIR with CPack and checks them as a
# distribution would: names and contents, dependencies, stripped and
# hardened binaries without RUNPATH, no object files in the development
# package, lintian without errors, the demonstration's desktop entry and
# AppStream metadata. Then it unpacks every package with dpkg-deb -x into
# WORK_DIR/root (nothing is installed into the system), runs the tool from
# there, builds and runs the examples against that root, and builds
# examples/hello from it where no PortAudio, ALSA or JACK development file
# is to be seen.
set -uo pipefail
build=$1
source=$2
work=$3

# The Python module's package, where the build made the module.
python_package=${4:-}

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work/packages" "$work/root"
(cd "$build" && cpack -G DEB -B "$work/packages") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB"; }

declare -A depends
for deb in "$work/packages"/*.deb; do
  name=$(dpkg-deb -f "$deb" Package) || fail "$deb is no Debian package"
  depends[$name]=$(dpkg-deb -f "$deb" Depends)
  echo "$name: ${depends[$name]}"
  dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x $deb"
done
expected="kinetext-demo kinetext-designer-plugin kinetext-doc kinetext-tools libkinetext-dev
libkinetext1 ${python_package:+$python_package
}qml6-module-kinetext"
made=$(printf '%s\n' "${!depends[@]}" | sort | tr '\n' ' ')
[ "$made" = "$(tr "\n" " " <<<"$expected")" ] || fail "the packages made are $made"

# Each file is in the package it belongs to.
listing() { dpkg-deb -c "$work/packages/$1"_*.deb | awk '{print $6}'; }
expect() {  # package, path pattern
  local files
  files=$(listing "$1")
  grep -q -- "$2" <<<"$files" || fail "$1 holds nothing like $2"
}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH) || fail "dpkg-architecture"
lib="^\./usr/lib/$multiarch"
expect libkinetext1 "$lib/libKinetext\.so\.1\$"
expect libkinetext1 "$lib/libKinetextPlatformCore\.so\.1\.[0-9.]*\$"
expect libkinetext-dev "$lib/libKinetext\.so\$"
expect libkinetext-dev '^\./usr/include/Kinetext/tkinetext\.h$'
expect libkinetext-dev '^\./usr/include/Kinetext/Platform/exceptions\.h$'
expect libkinetext-dev "$lib/cmake/Kinetext/KinetextConfig\.cmake\$"
expect qml6-module-kinetext '/qt6/qml/Kinetext/qmldir$'
expect kinetext-designer-plugin '/qt6/plugins/designer/.*kinetext_designer'
expect kinetext-tools '^\./usr/bin/kinetext-render$'
expect kinetext-tools '^\./usr/share/man/man1/kinetext-render\.1\.gz$'
expect kinetext-doc '/usr/share/doc/kinetext/html/index.html$'
expect kinetext-doc '/usr/share/doc/kinetext/kinetext.qch$'
expect kinetext-doc '/usr/share/doc/kinetext/docs/guide.md$'
expect kinetext-demo '^\./usr/bin/kinetext-demo$'
expect kinetext-demo '^\./usr/share/man/man1/kinetext-demo\.1\.gz$'
expect kinetext-demo '^\./usr/share/applications/org\.kinetext\.Demo\.desktop$'
expect kinetext-demo '^\./usr/share/icons/hicolor/48x48/apps/org\.kinetext\.Demo\.png$'
expect kinetext-demo '^\./usr/share/icons/hicolor/scalable/apps/org\.kinetext\.Demo\.svg$'
expect kinetext-demo '^\./usr/share/metainfo/org\.kinetext\.Demo\.metainfo\.xml$'
for name in "${!depends[@]}"; do
  expect "$name" "^\./usr/share/doc/$name/copyright\$"
  expect "$name" "^\./usr/share/doc/$name/changelog\.gz\$"
done
# The library package's shlibs and symbols files name the library package.
shlibs=$(dpkg-deb -I "$work/packages"/libkinetext1_*.deb shlibs)
symbols=$(dpkg-deb -I "$work/packages"/libkinetext1_*.deb symbols)
grep -q '^libKinetext 1 libkinetext1' <<<"$shlibs" &&
  grep -q '^libKinetext.so.1 libkinetext1' <<<"$symbols" ||
  fail "libkinetext1 has no shlibs or symbols file for libKinetext.so.1"

# The development package holds headers, links and the CMake package: no
# object files, no static libraries, and nothing directly in include/.
dev_files=$(listing libkinetext-dev)
if grep -E '\.(o|a)$' <<<"$dev_files"; then fail "libkinetext-dev holds object files"; fi
if grep -E '^\./usr/include/[^/]+$' <<<"$dev_files"; then
  fail "libkinetext-dev puts files directly into the include folder"
fi

# Dependencies where they belong: what the binaries need is read from them;
# sound and the forms' faces only with the demonstration.
for name in kinetext-demo kinetext-designer-plugin kinetext-tools qml6-module-kinetext libkinetext1; do
  grep -q 'libqt6core6' <<<"${depends[$name]}" ||
    fail "$name's dependencies were not read from its binaries: ${depends[$name]}"
done
for name in kinetext-demo kinetext-designer-plugin kinetext-tools qml6-module-kinetext \
            libkinetext-dev; do
  grep -q 'libkinetext1 (= ' <<<"${depends[$name]}" || fail "$name does not depend on libkinetext1"
done
for name in libkinetext1 libkinetext-dev qml6-module-kinetext kinetext-designer-plugin; do
  if grep -Eq 'portaudio|libasound|jack|fonts-' <<<"${depends[$name]}"; then
    fail "$name depends on sound or fonts: ${depends[$name]}"
  fi
done
grep -q 'libportaudio2' <<<"${depends[kinetext-demo]}" || fail "kinetext-demo lacks libportaudio2"
grep -q 'fonts-liberation2' <<<"${depends[kinetext-demo]}" || fail "kinetext-demo lacks its fonts"

# Every binary is stripped, bound now with read-only relocations, and finds
# its libraries without a RUNPATH.
while IFS= read -r -d '' elf; do
  file -b "$elf" | grep -q '^ELF' || continue
  file -b "$elf" | grep -q ', stripped' || fail "$elf is not stripped"
  dynamic=$(readelf -dW "$elf")
  if grep -Eq '\((RUNPATH|RPATH)\)' <<<"$dynamic"; then
    fail "$elf has a search path: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic")"
  fi
  grep -Eq 'BIND_NOW|Flags:.* NOW' <<<"$dynamic" || fail "$elf is not bound now (-z now)"
  segments=$(readelf -lW "$elf")
  grep -q GNU_RELRO <<<"$segments" || fail "$elf has no read-only relocations (-z relro)"
done < <(find "$work/root" -type f -print0)

# lintian: no errors on any package; its warnings are shown.
lintian --tag-display-limit 0 --fail-on error "$work/packages"/*.deb >"$work/lintian.log" 2>&1
lintian_status=$?
cat "$work/lintian.log"
[ $lintian_status -eq 0 ] || fail "lintian reports errors"

# The demonstration's desktop entry and AppStream metadata; the metadata's
# screenshot is one of docs/.
desktop-file-validate "$work/root/usr/share/applications/org.kinetext.Demo.desktop" ||
  fail "desktop-file-validate"
metainfo=$work/root/usr/share/metainfo/org.kinetext.Demo.metainfo.xml
appstreamcli validate --no-net --pedantic --explain "$metainfo" || fail "appstreamcli validate"
screenshot=$(sed -n 's|.*<image>.*/docs/\([^<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$screenshot" ] && [ -f "$source/docs/$screenshot" ] ||
  fail "the metadata's screenshot '$screenshot' is not in docs/"
icon=$(sed -n 's/^Icon=//p' "$work/root/usr/share/applications/org.kinetext.Demo.desktop")
[ -f "$work/root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] ||
  fail "the desktop entry's icon $icon is not in the hicolor theme"

# The help file is one Qt Assistant can read: a SQLite database.
head -c 15 "$work/root/usr/share/doc/kinetext/kinetext.qch" | grep -q 'SQLite format' ||
  fail "kinetext.qch is not a Qt help file"
# The manual page is one man can read, made from the tool's --help.
man_page=$(zcat "$work/root/usr/share/man/man1/kinetext-render.1.gz")
grep -q -- "--display" <<<"$man_page" ||
  fail "the manual page does not describe --display"

# The unpacked root is no system folder: its libraries are found as a user
# of such a prefix finds them.
export LD_LIBRARY_PATH=$work/root/usr/lib/$multiarch
"$work/root/usr/bin/kinetext-render" --display KinetextGeneral --from 50 --to 50 \
  --output "$work/frames" >"$work/render.log" 2>&1 ||
  { cat "$work/render.log"; fail "the packaged kinetext-render"; }
# One frame: its name is padded to the frame count's width.
[ -s "$work/frames/frame-1.png" ] || fail "the packaged kinetext-render wrote no frame"

# The Python module, where it is built, imports from the unpacked root with
# Debian's Python and shows a display.
if [ -n "${depends[python3-kinetext]+made}" ]; then
  expect python3-kinetext '^\./usr/lib/python3/dist-packages/kinetext\..*\.so$'
  expect python3-kinetext '^\./usr/lib/python3/dist-packages/kinetext\.pyi$'
  expect python3-kinetext '/PyQt6/uic/widget-plugins/kinetext\.py$'
  grep -q 'libkinetext1 (= .*python3-pyqt6' <<<"${depends[python3-kinetext]}" ||
    fail "python3-kinetext does not depend on libkinetext1 and PyQt6: ${depends[python3-kinetext]}"
  PYTHONPATH="$work/root/usr/lib/python3/dist-packages" /usr/bin/python3 -c '
import kinetext, sys
from PyQt6.QtWidgets import QApplication
app = QApplication([])
display = kinetext.TKinetext()
display.SetItems(["packaged"])
sys.exit(0 if display.Items() == ["packaged"] and kinetext.__file__.startswith(sys.argv[1]) else 1)
' "$work/root" || fail "the packaged Python module does not import from the unpacked root"
fi

bash "$source/tests/examples/build_against_package.sh" "$build" "$source" "$work/examples" \
  with-designer-plugin "$work/root/usr" || fail "the examples against the unpacked packages"

bash "$source/tests/packages/hello_without_sound_dev.sh" "$source" "$work/root/usr" \
  "$work/hello" || fail "examples/hello where no sound development files are"
echo "${#depends[@]} packages made, checked, unpacked, and the examples built and ran against them"
