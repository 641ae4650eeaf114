#!/usr/bin/env bash
# Installs what is missing, builds a release build and converts the bundled sample pages.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target tarnivel-convert
mkdir -p out
build/bin/tarnivel-convert -o out samples/*.htm*
echo "Converted text files are in $(pwd)/out/"
