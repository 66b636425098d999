#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking need,
# and does nothing when they are all there already.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev fonts-liberation
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool x11-utils imagemagick
    clang libclang-rt-14-dev hyperfine
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 qt6-gtk-platformtheme orca
    libgmp-dev libflint-dev libmath-planepath-perl jq poppler-utils cups-daemon cups-client printer-driver-cups-pdf
    dpkg-dev lintian desktop-file-utils appstream man-db
    weston xwayland qt6-wayland qt6-translations-l10n
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
