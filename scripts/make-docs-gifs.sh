#!/usr/bin/env bash
# Regenerates the README's pictures: an animated GIF of each page's display
# in docs/, rendered off screen by kinetext-render from the demonstration's
# own form, and one of the ticker example's display from its form file.
# Builds the tool first. Each step range (or time) is chosen to show the
# display well and keep its GIF to a few hundred KB.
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
# examples/ticker's line at its own speed, on past the seam between two copies
render ticker --form examples/ticker/ticker.json --display Ticker --fps 25 --seconds 6
ls -l docs/*.gif

# The API reference's pictures: the displays of docs/api/pictures.json, each
# at rest (text styles, glyph layouts) or at three steps of its pass
# (directions), side by side.
pictures=docs/api/pictures.json
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
frame() {  # display, step: the path of that step's frame
  "$tool" --form "$pictures" --display "$1" --from "$2" --to "$2" --output "$frames/$1-$2" >/dev/null
  echo "$frames/$1-$2/frame-1.png"  # one frame: its name has one digit
}
framed=(-bordercolor gray60 -border 1 -bordercolor white -border 3)
convert $(for d in StyleNormal StyleRaised StyleLowered StyleShadow; do frame $d 40; done) \
  "${framed[@]}" +append docs/text-styles.png
convert $(for d in LayoutLeft LayoutRight LayoutTop LayoutBottom; do frame $d 40; done) \
  "${framed[@]}" +append docs/glyph-layouts.png
rows=()
for d in RightToLeft LeftToRight TopToBottom BottomToTop; do
  rows+=("(" "$(frame $d 5)" "$(frame $d 10)" "$(frame $d 15)" "${framed[@]}" +append ")")
done
convert "${rows[@]}" -append docs/directions.png

# The drawing hooks' pictures come from the examples that the guide quotes,
# built against the package as a host program builds them.
prefix=$frames/prefix
cmake --build --preset default --target kinetext kinetext_platform_forms kinetext_platform_media \
  kinetext_designer docs
cmake --install build/default --prefix "$prefix" >/dev/null
cmake -S examples -B "$frames/examples" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$frames/examples" >/dev/null
QT_QPA_PLATFORM=offscreen "$frames/examples/texthook/kinetext_texthook" --picture docs/hook-textline.png
QT_QPA_PLATFORM=offscreen "$frames/examples/glyphhook/kinetext_glyphhook" --picture docs/hook-glyph.png
ls -l docs/*.png
