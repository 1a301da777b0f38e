#!/usr/bin/env bash
# Regenerates the README's pictures: an animated GIF of each page's display
# in docs/, rendered off screen by kinetext-render from the demonstration's
# own form. Builds the tool first. Each step range is chosen to show the page
# well and keep its GIF to a few hundred KB.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default >/dev/null
cmake --build --preset default --target kinetext_render
tool=build/default/tools/kinetext-render/kinetext-render
largest=$((450 * 1024))

mkdir -p docs
render() {
  local name=$1
  shift
  "$tool" "$@" --output "docs/$name.gif"
  local size
  size=$(stat -c %s "docs/$name.gif")
  if [ "$size" -gt "$largest" ]; then
    echo "docs/$name.gif is $((size / 1024)) KB, more than $((largest / 1024)) KB: pick fewer steps" >&2
    exit 1
  fi
}

render general --display KinetextGeneral                        # a whole pass, glyph and raised text
render star-wars --display StarWarsKinetext --from 30 --to 150  # the crawl shrinking as it rises
render flags --display FlagsKinetext                            # the slide show of state flags
render country --display CountryKinetext                        # the banner: in, pause, out
render imagination --display ImaginationKinetext --pass 2       # "...imagination..." and the bulb
ls -l docs/*.gif
