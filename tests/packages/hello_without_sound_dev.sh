#!/usr/bin/env bash
# Usage: hello_without_sound_dev.sh SOURCE_DIR PREFIX WORK_DIR
# Builds and runs examples/hello against PREFIX (the unpacked packages) in a
# view of the system from which every file of the PortAudio, ALSA and JACK
# development packages is gone: a private mount namespace whose /usr is an
# overlay that whites those files out. The system itself is not changed.
set -uo pipefail
source=$1
prefix=$2
work=$3

fail() { echo "FAIL: $*"; exit 1; }

# A mount namespace and the white-outs need root; elsewhere sudo gives it,
# when it asks no password.
if [ "$(id -u)" != 0 ]; then
  sudo -n true 2>/dev/null || fail "hiding files from a build needs root or sudo without a password"
  exec sudo -n --preserve-env=PATH,QT_QPA_PLATFORM bash "$0" "$@"
fi

rm -rf "$work"
mkdir -p "$work/upper" "$work/overlay-work"
hidden=0
for package in portaudio19-dev libasound2-dev libjack-jackd2-dev libjack-dev; do
  dpkg-query -W "$package" >/dev/null 2>&1 || continue
  while IFS= read -r path; do
    [[ $path == /usr/* ]] || continue
    [ -f "$path" ] || [ -L "$path" ] || continue
    mkdir -p "$work/upper/$(dirname "${path#/usr/}")"
    mknod "$work/upper/${path#/usr/}" c 0 0 || fail "cannot white out $path"
    hidden=$((hidden + 1))
  done < <(dpkg -L "$package")
done
echo "hiding $hidden files of the sound development packages"

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Inside the namespace: the sound headers and pkg-config modules are gone;
# configure, build and run hello there.
unshare --mount --propagation private bash -s -- "$source" "$prefix" "$work" "${launcher[@]}" <<'INSIDE'
set -uo pipefail
source=$1; prefix=$2; work=$3; shift 3
fail() { echo "FAIL: $*"; exit 1; }
mount -t overlay overlay -o "lowerdir=/usr,upperdir=$work/upper,workdir=$work/overlay-work" /usr ||
  fail "cannot mount the overlay over /usr"
[ ! -e /usr/include/portaudio.h ] || fail "portaudio.h is still there"
if pkg-config --exists portaudio-2.0 2>/dev/null || pkg-config --exists alsa 2>/dev/null; then
  fail "pkg-config still finds PortAudio or ALSA"
fi
cmake -S "$source/examples" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "$@" \
      >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "configuring the examples without sound development files"; }
cmake --build "$work/build" --target kinetext_hello >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; fail "building examples/hello without sound development files"; }
output=$(LD_LIBRARY_PATH=$(dirname "$(find "$prefix" -name 'libKinetext.so.1' -print -quit)") \
         timeout 60 "$work/build/hello/kinetext_hello" --check 2>&1) ||
  fail "kinetext_hello: $output"
echo "kinetext_hello: $output"
INSIDE
