#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# With --sanitizers also the runtimes of the sanitizer builds (tools/sanitize.sh).
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    juce-modules-source juce-tools
    libfreetype-dev libfontconfig1-dev libx11-dev libxrandr-dev libxinerama-dev
    libxcursor-dev libxext-dev libxtst-dev libasound2-dev
    libpng-dev libjpeg-dev zlib1g-dev libflac-dev libvorbis-dev libogg-dev
    libgtest-dev googletest libbenchmark-dev
    xvfb xauth zip
    fontforge fonts-jura
)
if [ "${1:-}" = "--sanitizers" ]; then
    packages+=(libasan8 liblsan0 libtsan2 libubsan1)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# npm fetches a font at configure time. Machines whose Node.js comes from
# another source already have it, and Debian's npm package conflicts there.
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
