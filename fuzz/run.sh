#!/usr/bin/env bash
# Builds every fuzz target (fuzz/*_fuzz.cpp) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS, seeded from fuzz/corpus/<target>/.
#   fuzz/run.sh SECONDS [TARGET...]     e.g. fuzz/run.sh 3600 reader
# New inputs go to build-fuzz/fuzz/<target>/corpus, findings to build-fuzz/fuzz/<target>/findings;
# the exit status is 1 when any target found something. Installs clang and its runtimes
# (clang, libclang-rt-14-dev) besides the project's own packages when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift

scripts/install-deps.sh
fuzz_packages=(clang libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name%_fuzz}")
  done
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARNIVEL_FUZZ=ON -DTARNIVEL_SANITIZE=ON -DTARNIVEL_BENCH=OFF "${launcher[@]}" >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("${t}_fuzz"); done
cmake --build build-fuzz --target "${build_targets[@]}"

status=0
for t in "${targets[@]}"; do
  work=build-fuzz/fuzz/$t
  mkdir -p "$work/corpus" "$work/findings" "fuzz/corpus/$t"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$work/findings/")
  case "$t" in
    reader) options+=(-max_len=6000) ;;
    *) options+=(-max_len=4096) ;;
  esac
  [ -f "fuzz/$t.dict" ] && options+=(-dict="fuzz/$t.dict")
  echo "== $t: ${seconds}s, log in $work/log.txt"
  if ! nice -n 10 "build-fuzz/bin/${t}_fuzz" "${options[@]}" "$work/corpus" "fuzz/corpus/$t" >"$work/log.txt" 2>&1; then
    status=1
    echo "   FINDING: see $work/log.txt and $work/findings/"
  fi
  # The last status line: executions, coverage (cov: edges, ft: features), corpus size.
  grep -E '^#[0-9]+' "$work/log.txt" | tail -n 1 | sed 's/^/   /' || true
done
exit $status
