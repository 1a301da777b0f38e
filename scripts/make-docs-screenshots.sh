#!/usr/bin/env bash
# Regenerates the README's screenshots of the demonstration's five pages at
# twice the density (docs/page-*.png): the program runs under Xvfb with the
# accessibility bus, and each page is chosen by a click on its tab where the
# accessibility bus places it, as a user chooses it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target kinetext_demo
export QT_SCALE_FACTOR=2
xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash tests/support/accessibility-bus.sh \
  /usr/bin/python3 scripts/page_screenshots.py build/default/demo/kinetext-demo docs
ls -l docs/page-*.png
