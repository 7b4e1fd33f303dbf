#!/usr/bin/env bash
# Fetches the open font Inconsolata Bold from its npm package and converts the
# web font to TrueType. Usage: fonts.sh OUTPUT.ttf
# The font is not kept in the repository; the build calls this when the file
# is missing from the build folder.
set -euo pipefail
out="$1"
version="5.3.0"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@fontsource/inconsolata@$version" >/dev/null)
tar -xzf "$work"/fontsource-inconsolata-"$version".tgz -C "$work"
files="$work/package/files"
mkdir -p "$(dirname "$out")"
# Latin and Latin Extended subsets merged into one font.
fontforge -quiet -lang=ff -c 'Open($1); MergeFonts($2); Generate($3)' \
    "$files/inconsolata-latin-700-normal.woff" \
    "$files/inconsolata-latin-ext-700-normal.woff" \
    "$work/Inconsolata-Bold.ttf" 2>/dev/null
mv "$work/Inconsolata-Bold.ttf" "$out"
