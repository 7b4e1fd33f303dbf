#!/usr/bin/env bash
# Builds resources/OrvHackDings.ttf from the glyphs the artwork generator
# draws: "1" floppy disk, "2" cog wheel, "3" power symbol.
# Usage: tools/artgen_font.sh BUILD_DIR   (after building tovan_artgen there)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?build folder holding tools/tovan_artgen}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tools/tovan_artgen" glyphs "$work"
# A fixed date keeps the font file the same from run to run.
SOURCE_DATE_EPOCH=1700000000 fontforge -quiet -lang=ff -script "$root/tools/artgen/OrvHackDings.pe" \
    "$work" "$root/resources/OrvHackDings.ttf"
