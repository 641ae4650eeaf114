#!/usr/bin/env bash
# scripts/build-release.sh BUILD_DIR [TARGET...]: a release build laid out for the way the
# converter runs (profile-guided). A counting build in BUILD_DIR/profile converts the sample pages
# and a generated corpus of English and GB2312 pages at the narrow and at a wide width; BUILD_DIR
# is then built with those counts, which takes about a tenth off a conversion. The targets are
# tarnivel-convert when none are given. With TARNIVEL_PGO=0, or a compiler other than GCC,
# BUILD_DIR is built plainly.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: scripts/build-release.sh BUILD_DIR [TARGET...]" >&2
  exit 2
fi
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- tarnivel-convert

configure() { cmake -S "$top" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release "${@:2}" >/dev/null; }

if [ "${TARNIVEL_PGO:-1}" = 0 ] || ! "${CXX:-c++}" -v 2>&1 | grep -q '^gcc version'; then
  configure "$build" -DTARNIVEL_PROFILE=
  cmake --build "$build" --target "$@"
  exit
fi

profile=$build/profile
data=$profile/data
train=$profile/train
configure "$profile" -DTARNIVEL_PROFILE=generate -DTARNIVEL_PROFILE_DATA="$data" -DTARNIVEL_TESTS=OFF
cmake --build "$profile" --target tarnivel-convert make_corpus
# Counts add up across runs: each build starts from this run's alone.
rm -rf "$data" "$train"
"$profile/bin/make_corpus" "$train/pages" 8 >/dev/null
cp "$top"/samples/*.htm* "$train/pages/"
for width in 21 2000; do
  "$profile/bin/tarnivel-convert" -q -j 1 -w "$width" -o "$train/out" "$train/pages"
done
rm -rf "$train"
configure "$build" -DTARNIVEL_PROFILE=use -DTARNIVEL_PROFILE_DATA="$data"
cmake --build "$build" --target "$@"
