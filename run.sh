#!/usr/bin/env bash
# Installs what is missing, builds a release build (profile-guided, see scripts/build-release.sh)
# of the converter and the workbench window, and converts the bundled sample pages.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build-release.sh build tarnivel-convert tarnivel
mkdir -p out
build/bin/tarnivel-convert -o out samples/*.htm*
echo "Converted text files are in $(pwd)/out/"
echo "The workbench window: build/bin/tarnivel"
