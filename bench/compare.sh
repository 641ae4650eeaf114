#!/usr/bin/env bash
# bench/compare.sh [DIR]: converts every page below DIR with tarnivel-convert and with the
# text-mode browsers a user would pick instead (one process per file for them, as a user would
# run them), and prints whole-process times, peak memory and the ratios side by side.
# Then the same on real pages, the Debian Reference (when debian-reference-en and
# debian-reference-zh-cn are installed; it says so when not): the batch of its chapters, and each
# edition joined into one large page, converted whole process against whole process.
set -euo pipefail
if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ ! -d "$1" ]; }; then
  echo "usage: bench/compare.sh [DIR]" >&2
  exit 2
fi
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
  "$top/scripts/build-release.sh" "$build" >/dev/null
fi

work=$(mktemp -d)
files=$work/files
trap 'rm -rf "$work"' EXIT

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

tools=("w3m -dump" "lynx -dump" "links2 -dump" "elinks -dump" "html2text")
declare -A command=(
  ["w3m -dump"]="w3m -dump"
  ["lynx -dump"]="lynx -dump -force_html"
  ["links2 -dump"]="links2 -dump"
  ["elinks -dump"]="elinks -dump -no-connect 1"
  ["html2text"]="html2text"
)

# batch TITLE DIR: every page below DIR, tarnivel-convert as one process against a process per
# file for the others.
batch() {
  local corpus=$2 count bytes base name s
  declare -A seconds peak
  find "$corpus" -type f \( -iname '*.htm' -o -iname '*.html' \) | sort >"$files"
  count=$(wc -l <"$files")
  bytes=$(xargs -a "$files" -d '\n' cat | wc -c)
  echo "$1: $count files, $bytes bytes" >&2
  run() {
    local name=$1; shift
    read -r s m < <("$@")
    seconds[$name]=$s
    peak[$name]=$m
    printf '  %-22s %8.2f s %8s KiB\n' "$name" "$s" "$m" >&2
  }
  rm -rf "$work/j1" "$work/j2" "$work/readable"
  local convert=("$build/bin/tarnivel-convert" -q)
  run "tarnivel-convert -j1" one_process "${convert[@]}" -j 1 -o "$work/j1" "$corpus"
  run "tarnivel-convert -j2" one_process "${convert[@]}" -j 2 -o "$work/j2" "$corpus"
  run "tarnivel readable -j1" one_process "${convert[@]}" -j 1 --layout readable -o "$work/readable" "$corpus"
  for name in "${tools[@]}"; do
    # shellcheck disable=SC2086
    run "$name" per_file ${command[$name]}
  done
  base=${seconds["tarnivel-convert -j1"]}
  printf '\n%-22s %10s %12s %14s %12s\n' "tool" "seconds" "MB/s" "x tarnivel-j1" "peak KiB"
  for name in "tarnivel-convert -j1" "tarnivel-convert -j2" "tarnivel readable -j1" "${tools[@]}"; do
    s=${seconds[$name]}
    printf '%-22s %10.2f %12.1f %14.1f %12s\n' "$name" "$s" "$(echo "$bytes / 1048576 / $s" | bc -l)" \
      "$(echo "$s / $base" | bc -l)" "${peak[$name]}"
  done
  echo
}

# Prints the median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# large_page PAGE: one page, whole process against whole process, each tool RUNS times in turn;
# medians of wall and processor seconds, the largest peak, and the ratios to tarnivel-convert.
RUNS=${RUNS:-5}
large_page() {
  local page=$1 name i wall cpu peak
  local names=("tarnivel-convert -j1" "${tools[@]}")
  declare -A argv=(["tarnivel-convert -j1"]="$build/bin/tarnivel-convert -q -j 1 -o $work/large")
  for name in "${tools[@]}"; do argv[$name]=${command[$name]}; done
  declare -A walls cpus peaks
  for ((i = 0; i < RUNS; i++)); do
    for name in "${names[@]}"; do
      # shellcheck disable=SC2086
      /usr/bin/time -o "$work/large.time" -f '%e %U %S %M' ${argv[$name]} "$page" >/dev/null 2>/dev/null || true
      read -r wall user sys peak < <(tail -n 1 "$work/large.time")
      walls[$name]+="$wall "
      cpus[$name]+="$(echo "$user + $sys" | bc -l) "
      [ "${peaks[$name]:-0}" -ge "$peak" ] || peaks[$name]=$peak
    done
  done
  echo "One large page: $(basename "$page"), $(wc -c <"$page") bytes, median of $RUNS runs"
  printf '%-22s %9s %9s %12s %10s %12s\n' "tool" "wall s" "cpu s" "x tarnivel" "peak KiB" "tarnivel/it"
  local baseWall baseCpu basePeak
  baseWall=$(tr ' ' '\n' <<<"${walls[${names[0]}]}" | grep . | median)
  baseCpu=$(tr ' ' '\n' <<<"${cpus[${names[0]}]}" | grep . | median)
  basePeak=${peaks[${names[0]}]}
  for name in "${names[@]}"; do
    wall=$(tr ' ' '\n' <<<"${walls[$name]}" | grep . | median)
    cpu=$(tr ' ' '\n' <<<"${cpus[$name]}" | grep . | median)
    # "x tarnivel": how many times longer the tool takes (processor time); "tarnivel/it": peak
    # memory of tarnivel-convert over the tool's.
    printf '%-22s %9.3f %9.3f %12.2f %10s %12.2f\n' "$name" "$wall" "$cpu" "$(echo "$cpu / $baseCpu" | bc -l)" \
      "${peaks[$name]}" "$(echo "$basePeak / ${peaks[$name]}" | bc -l)"
  done
  echo
}

if [ $# -eq 1 ]; then
  batch "Corpus" "$(cd "$1" && pwd)"
fi
if "$top/bench/make-doc-pages" "$work/doc"; then
  batch "Debian Reference chapters" "$work/doc/chapters"
  for page in "$work/doc/pages/"*.html; do large_page "$page"; done
else
  echo "The Debian Reference is not installed: no comparison on real pages." >&2
fi
