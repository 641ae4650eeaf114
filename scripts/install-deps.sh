#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libfontconfig-dev
  fonts-liberation2 fonts-arphic-uming
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libmimalloc-dev
  zlib1g-dev  # compressed pages
  poppler-utils  # pdftotext: the printing tests read back the text of the pages they print
  qt6-translations-l10n  # Qt's standard dialogs in Chinese
  help2man  # the manual pages, made from the programs' --help
  dpkg-dev file  # scripts/make-package.sh: the package's library dependencies
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
