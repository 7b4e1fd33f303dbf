#!/usr/bin/env bash
# Builds resources/OrvHackDings.ttf from the glyphs the artwork generator
# draws: "1" floppy disk, "2" cog wheel, "3" power symbol.
# Usage: tools/artgen_font.sh BUILD_DIR [OUTPUT.ttf]
# (after building tovan_artgen in BUILD_DIR; OUTPUT defaults to the committed file)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?build folder holding tools/tovan_artgen}"
out="${2:-$root/resources/OrvHackDings.ttf}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tools/tovan_artgen" glyphs "$work"
# A fixed date keeps the font file the same from run to run.
SOURCE_DATE_EPOCH=1700000000 fontforge -quiet -lang=ff -script "$root/tools/artgen/OrvHackDings.pe" \
    "$work" "$out"
