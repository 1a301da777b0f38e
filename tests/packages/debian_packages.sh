#!/usr/bin/env bash
# Usage: debian_packages.sh BUILD_DIR SOURCE_DIR WORK_DIR
# Makes the Debian packages of BUILD_DIR with CPack, checks their names,
# contents and dependencies, unpacks every one with dpkg-deb -x into
# WORK_DIR/root (nothing is installed into the system), runs the tool from
# there, and builds and runs the examples against that root.
set -uo pipefail
build=$1
source=$2
work=$3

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
for name in kinetext-runtime kinetext-dev kinetext-doc kinetext-designer kinetext-tools kinetext-qml; do
  [ -n "${depends[$name]+made}" ] || fail "no package $name"
done

# Each file is in the package it belongs to.
expect() {  # package, path pattern
  local listing
  listing=$(dpkg-deb -c "$work/packages/$1"_*.deb | awk '{print $6}')
  grep -q -- "$2" <<<"$listing" || fail "$1 holds nothing like $2"
}
expect kinetext-runtime '/usr/share/doc/kinetext/LICENSE$'
expect kinetext-dev '/usr/include/kinetext/tkinetext.h$'
# Libraries in the multiarch folder, as Debian keeps them.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH) || fail "dpkg-architecture"
expect kinetext-dev "^\./usr/lib/$multiarch/libkinetext\.a\$"
expect kinetext-dev "^\./usr/lib/$multiarch/cmake/Kinetext/KinetextConfig\.cmake\$"
expect kinetext-doc '/usr/share/doc/kinetext/html/index.html$'
expect kinetext-doc '/usr/share/doc/kinetext/kinetext.qch$'
expect kinetext-doc '/usr/share/doc/kinetext/docs/guide.md$'
expect kinetext-designer '/qt6/plugins/designer/.*kinetext_designer'
expect kinetext-tools '/usr/bin/kinetext-render$'
expect kinetext-qml '/qt6/qml/Kinetext/qmldir$'

# Dependencies read from the binaries name the Qt libraries they link; the
# packages on top of the run-time files depend on them at this version.
for name in kinetext-designer kinetext-tools kinetext-qml; do
  grep -q 'libqt6gui6' <<<"${depends[$name]}" ||
    fail "$name's dependencies were not read from its binaries: ${depends[$name]}"
done
for name in kinetext-dev kinetext-designer kinetext-tools; do
  grep -q 'kinetext-runtime (= ' <<<"${depends[$name]}" ||
    fail "$name does not depend on kinetext-runtime"
done

# The help file is one Qt Assistant can read: a SQLite database.
head -c 15 "$work/root/usr/share/doc/kinetext/kinetext.qch" | grep -q 'SQLite format' ||
  fail "kinetext.qch is not a Qt help file"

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
  grep -q 'kinetext-runtime (= .*python3-pyqt6' <<<"${depends[python3-kinetext]}" ||
    fail "python3-kinetext does not depend on kinetext-runtime and PyQt6: ${depends[python3-kinetext]}"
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
echo "five packages made, unpacked, and the examples built and ran against them"
