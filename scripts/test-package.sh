#!/usr/bin/env bash
# scripts/test-package.sh DEB [--apt] [BUILD_DIR]: checks a package scripts/make-package.sh made.
# It must hold the programs, manual pages, completion, menu entry and icons, depend on the fonts
# the output depends on, and its converter must write for samples/ exactly what BUILD_DIR's
# (build/ by default) writes. The package is unpacked into a scratch folder; with --apt it is
# installed with apt-get instead (as root; CI does this) and its programs are used from /usr/bin,
# and `man` must find its pages. The package stays installed then.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deb= apt=0 build=$top/build
for argument; do
  case $argument in
    --apt) apt=1 ;;
    *) if [ -z "$deb" ]; then deb=$argument; else build=$argument; fi ;;
  esac
done
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "usage: scripts/test-package.sh DEB [--apt] [BUILD_DIR]" >&2
  exit 2
fi
deb=$(realpath "$deb")
reference=$(realpath "$build")/bin/tarnivel-convert
if [ ! -x "$reference" ]; then
  echo "test-package.sh: $reference is missing; scripts/make-package.sh builds it" >&2
  exit 2
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

contents=$(dpkg -c "$deb" | awk '{print $6}')
for file in usr/bin/tarnivel-convert usr/bin/tarnivel \
            usr/share/man/man1/tarnivel-convert.1.gz usr/share/man/man1/tarnivel.1.gz \
            usr/share/bash-completion/completions/tarnivel-convert \
            usr/share/applications/tarnivel.desktop \
            usr/share/icons/hicolor/{16x16,32x32,64x64,128x128}/apps/tarnivel.png; do
  grep -qx "\./$file" <<<"$contents" || fail "the package lacks /$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-liberation2 fonts-arphic-uming libqt6widgets6; do
  grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package: $depends"
done

if [ "$apt" = 1 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq "$deb" >/dev/null
  root=
  # Debian's slim images have no man; the check needs it.
  command -v man >/dev/null || apt-get install -y -qq --no-install-recommends man-db >/dev/null
  if grep -qs '^path-exclude=*/usr/share/man/' /etc/dpkg/dpkg.cfg.d/*; then
    echo "note: dpkg leaves out manual pages on this system; man is not asked for them"
  else
    for page in tarnivel-convert tarnivel; do
      [ "$(man -w "$page")" = /usr/share/man/man1/$page.1.gz ] || fail "man -w $page: $(man -w "$page" 2>&1)"
    done
  fi
  [ "$(dpkg-query -W -f '${Status}' tarnivel)" = "install ok installed" ] || fail "tarnivel is not installed"
else
  root=$scratch/root
  dpkg -x "$deb" "$root"
fi

# The pages read cleanly, without a warning of man's or groff's.
for page in tarnivel-convert tarnivel; do
  warnings=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null) || fail "man -l $page.1.gz failed"
  [ -z "$warnings" ] || fail "man -l $page.1.gz: $warnings"
done

# Both programs start, the window program without a display.
"$root/usr/bin/tarnivel-convert" --version | grep -q '^tarnivel-convert ' || fail "tarnivel-convert --version"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/tarnivel" --version | grep -q '^tarnivel ' || fail "tarnivel --version"

# The packed converter writes what the build's writes, in both layouts, and says the same.
for layout in lines readable; do
  for converter in package build; do
    program=$root/usr/bin/tarnivel-convert
    [ "$converter" = package ] || program=$reference
    "$program" -q --layout "$layout" -o "$scratch/$converter-$layout" "$top"/samples/*.htm* \
      2>"$scratch/$converter-$layout.messages" || fail "$program --layout $layout failed"
  done
  [ -n "$(ls -A "$scratch/build-$layout")" ] || fail "$reference wrote nothing for samples/"
  diff -r "$scratch/build-$layout" "$scratch/package-$layout" >/dev/null &&
    cmp -s "$scratch/build-$layout.messages" "$scratch/package-$layout.messages" ||
    fail "--layout $layout: the package's converter writes other text than $reference"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of $(basename "$deb") failed" >&2
  exit 1
fi
echo "$(basename "$deb"): all checks passed"
