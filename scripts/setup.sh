#!/usr/bin/env bash
# Installs every Debian package the project needs that is not there yet.
# Runs apt-get through sudo when not root; does nothing when all is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  nlohmann-json3-dev portaudio19-dev libasound2-dev libjack-jackd2-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils xdotool imagemagick
  fonts-liberation2 fonts-urw-base35 fonts-ebgaramond fonts-dejavu-core
  espeak-ng sox
  qt6-tools-dev qt6-tools-dev-tools designer-qt6 libqt6opengl6-dev libgif-dev
  at-spi2-core python3-pyatspi dbus ccache
  doxygen qt6-documentation-tools dpkg-dev file python3
  lintian help2man desktop-file-utils appstream
  qt6-declarative-dev qt6-declarative-dev-tools qml-qt6 qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window qml6-module-qttest
  python3-dev sip-tools python3-pyqtbuild python3-pyqt6 python3-pyqt6.qtquick pyqt6-dev
  pyqt6-dev-tools python3-pytest python3-pytestqt
  libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
