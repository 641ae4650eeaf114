#!/usr/bin/env bash
# bench/compare.sh DIR: converts every page below DIR with tarnivel-convert and with the
# text-mode browsers a user would pick instead (one process per file for them, as a user would
# run them), and prints whole-process times, peak memory and the ratios side by side.
set -euo pipefail
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: bench/compare.sh DIR" >&2
  exit 2
fi
corpus=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
# TARNIVEL_BUILD names a build directory of one's own; the default is build/ in the tree.
build=${TARNIVEL_BUILD:-$top/build}

need=()
command -v w3m >/dev/null || need+=(w3m)
command -v lynx >/dev/null || need+=(lynx)
command -v links2 >/dev/null || need+=(links2)
command -v elinks >/dev/null || need+=(elinks)
command -v html2text >/dev/null || need+=(html2text)
[ -x /usr/bin/time ] || need+=(time)
command -v bc >/dev/null || need+=(bc)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

if [ ! -x "$build/bin/tarnivel-convert" ]; then
  "$top/scripts/install-deps.sh"
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" >/dev/null
fi

files=$(mktemp)
find "$corpus" -type f \( -iname '*.htm' -o -iname '*.html' \) | sort >"$files"
count=$(wc -l <"$files")
bytes=$(xargs -a "$files" -d '\n' cat | wc -c)
work=$(mktemp -d)
trap 'rm -rf "$work" "$files"' EXIT

# Runs "$@" once per file (the file name appended), returns "seconds peak_kib".
per_file() {
  local start end peak=0 kib
  start=$(date +%s.%N)
  while IFS= read -r f; do
    # time's own report goes to a file: the tool's standard error is thrown away.
    /usr/bin/time -o "$work/peak" -f '%M' "$@" "$f" >/dev/null 2>/dev/null || true
    kib=$(tail -n 1 "$work/peak")
    [[ "$kib" =~ ^[0-9]+$ ]] && [ "$kib" -gt "$peak" ] && peak=$kib
  done <"$files"
  end=$(date +%s.%N)
  echo "$(echo "$end - $start" | bc -l) $peak"
}

# Runs "$@" as one process, returns "seconds peak_kib".
one_process() {
  local start end kib
  start=$(date +%s.%N)
  /usr/bin/time -o "$work/peak" -f '%M' "$@" >/dev/null 2>/dev/null || true
  kib=$(tail -n 1 "$work/peak")
  end=$(date +%s.%N)
  echo "$(echo "$end - $start" | bc -l) $kib"
}

declare -A seconds peak
run() {
  local name=$1; shift
  read -r s m < <("$@")
  seconds[$name]=$s
  peak[$name]=$m
  printf '  %-22s %8.2f s %8s KiB\n' "$name" "$s" "$m" >&2
}

echo "Corpus: $count files, $bytes bytes" >&2
run "tarnivel-convert -j1" one_process "$build/bin/tarnivel-convert" -q -j 1 -o "$work/j1" "$corpus"
run "tarnivel-convert -j2" one_process "$build/bin/tarnivel-convert" -q -j 2 -o "$work/j2" "$corpus"
run "w3m -dump" per_file w3m -dump
run "lynx -dump" per_file lynx -dump -force_html
run "links2 -dump" per_file links2 -dump
run "elinks -dump" per_file elinks -dump -no-connect 1
run "html2text" per_file html2text

base=${seconds["tarnivel-convert -j1"]}
printf '\n%-22s %10s %12s %14s %12s\n' "tool" "seconds" "MB/s" "x tarnivel-j1" "peak KiB"
for name in "tarnivel-convert -j1" "tarnivel-convert -j2" "w3m -dump" "lynx -dump" "links2 -dump" "elinks -dump" "html2text"; do
  s=${seconds[$name]}
  printf '%-22s %10.2f %12.1f %14.1f %12s\n' "$name" "$s" "$(echo "$bytes / 1048576 / $s" | bc -l)" \
    "$(echo "$s / $base" | bc -l)" "${peak[$name]}"
done
