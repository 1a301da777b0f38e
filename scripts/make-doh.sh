#!/usr/bin/env bash
# Makes resources/sounds/DOH.wav, the demo's clip: a short spoken "doh" as
# unsigned 8-bit PCM, one channel, 11025 samples per second, exactly 5120 data
# bytes behind a plain 44-byte header (5164 bytes in all).
# Needs espeak-ng and sox (installed by scripts/setup.sh). Run it again only to
# change the sound; the result is committed.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly out=resources/sounds/DOH.wav
readonly data_bytes=5120
readonly file_bytes=$((44 + data_bytes))

for tool in espeak-ng sox; do
  if ! command -v "$tool" >/dev/null; then
    echo "make-doh.sh: $tool is missing; run scripts/setup.sh" >&2
    exit 1
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

espeak-ng -v en-us -s 120 -p 35 -w "$tmp/speech.wav" "doh"

# Cut the silence around the word and make it as loud as 8 bits allow; -R
# seeds the dither with a fixed number, so the same inputs give the same file.
sox -R "$tmp/speech.wav" -b 16 "$tmp/word.wav" remix - rate 11025 \
  silence 1 0.01 1% reverse silence 1 0.01 1% reverse gain -n -1

# Then cut or pad with silence to exactly the required number of samples; a
# short fade keeps a cut end free of a click.
samples=$(soxi -s "$tmp/word.wav")
if [ "$samples" -gt "$data_bytes" ]; then
  fit=(trim 0 "${data_bytes}s")
else
  fit=(pad 0 "$((data_bytes - samples))s")
fi
sox -R "$tmp/word.wav" -t wav -e unsigned-integer -b 8 -c 1 -r 11025 "$tmp/doh.wav" \
  "${fit[@]}" fade t 0 "${data_bytes}s" 0.02

# sox writes a plain header for this format; check it rather than trust it.
size=$(stat -c %s "$tmp/doh.wav")
tags=$(od -A n -t c -j 0 -N 4 "$tmp/doh.wav" | tr -d ' ')$(od -A n -t c -j 8 -N 8 \
  "$tmp/doh.wav" | tr -d ' ')$(od -A n -t c -j 36 -N 4 "$tmp/doh.wav" | tr -d ' ')
if [ "$size" -ne "$file_bytes" ] || [ "$tags" != "RIFFWAVEfmtdata" ]; then
  echo "make-doh.sh: unexpected result ($size bytes, tags '$tags')" >&2
  exit 1
fi

mkdir -p "$(dirname "$out")"
mv "$tmp/doh.wav" "$out"
echo "wrote $out ($size bytes)"
