#!/usr/bin/env bash
# scripts/make-package.sh [BUILD_DIR]: the Debian package tarnivel_VERSION_ARCH.deb, in the
# repository's top folder. Installs what is missing, builds the release build in BUILD_DIR
# (build/ by default, the one ./run.sh makes; see scripts/build-release.sh) with both programs
# and their manual pages, and packs what `cmake --install` would install below /usr.
# Install the package with: apt-get install ./tarnivel_*.deb
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build=${1:-build}

scripts/install-deps.sh
scripts/build-release.sh "$build" tarnivel-convert tarnivel tarnivel-man

# Packed in a folder of its own, so that CPack's work files stay apart from the build's.
packages=$build/package
rm -rf "$packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$packages" >/dev/null
debs=("$packages"/tarnivel_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "make-package.sh: CPack made no single tarnivel_*.deb in $packages" >&2
  exit 1
fi
deb=$(basename "${debs[0]}")
mv -f "${debs[0]}" "$top/$deb"
rm -rf "$packages"
echo "$top/$deb"
