#!/usr/bin/env bash
# Installs what is missing, builds a release build (profile-guided, see scripts/build-release.sh)
# and converts the bundled sample pages.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build-release.sh build tarnivel-convert
mkdir -p out
build/bin/tarnivel-convert -o out samples/*.htm*
echo "Converted text files are in $(pwd)/out/"
