#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every
# test: the suite, the command-line tool under valgrind's memcheck, the page
# (its scripts linted, its core against the command-line tool, and in
# headless Chromium), the core and its tests built for Windows and run under
# wine64, the suite again under AddressSanitizer with
# UndefinedBehaviorSanitizer, the threaded tests under ThreadSanitizer, and
# each fuzz target for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fuzz_seconds=${HEXWRIGHT_FUZZ_SECONDS:-60}
export QT_QPA_PLATFORM=offscreen

"$root/scripts/install-deps.sh"
cd "$root"
jobs=$(nproc)

# Each flavour is a CMake preset (CMakePresets.json): its folder, its options,
# the targets it needs and how its tests run.
build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs"
}

echo "== Formatting"
scripts/check-format.sh

echo "== Translations"
# Every catalogue complete and up to date with the window's and the page's
# texts: a text added without its translations fails here.
scripts/translations.py check

echo "== Build and test"
build default
ctest --preset default -j"$jobs"

echo "== Memcheck (valgrind) of the command-line tool"
# Each of its paths once, pictures of every kind included; any invalid read
# or write, or use of an undefined value, fails the stage. Leaks are not
# counted: Qt's own caches live for the whole process.
cli="$root/build/src/cli/hexwright-cli"
memcheck() { valgrind -q --error-exitcode=9 --leak-check=no "$cli" "$@" >/dev/null; }
code=$("$cli" build --seed 3)
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
memcheck decode "$code"
memcheck stats "$code" --json
memcheck build --seed 3 --count 20
memcheck build --seed 3 --balanced --tries 50
memcheck survey --count 200
for picture in world.png world.bmp world.jpg world.pdf; do
  memcheck render "$code" --image "$pictures/$picture"
done
memcheck render "$code" --image "$pictures/large.png" --scale 2 --balance-marks

echo "== The page"
# The page's core in WebAssembly against the command-line tool just built.
scripts/build-web.sh build-web/page
# The page's scripts, its tests and the measuring scripts, linted.
node_modules/.bin/eslint .
HEXWRIGHT_PAGE_DIR="$root/build-web/page" HEXWRIGHT_CLI="$root/build/src/cli/hexwright-cli" \
  node --test tests/web/*.test.mjs

echo "== Windows (mingw-w64, under wine64)"
# The core, the command-line tool's world commands and the core tests,
# cross-built, so that nothing Linux-only creeps into the core.
build mingw
ctest --preset mingw

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
# The preset turns leak checks off: Qt's own caches live for the whole
# process, and only our code is checked.
build asan
ctest --preset asan -j"$jobs"

echo "== ThreadSanitizer"
# The build runner's tests (core, no Qt) and the window's watched builds.
build tsan
ctest --preset tsan

if [ -f tests/fuzz/CMakeLists.txt ]; then
  echo "== Fuzzing (${fuzz_seconds}s per target)"
  build fuzz
  for target in build-fuzz/tests/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    corpus="build-fuzz/corpus-$(basename "$target")"
    mkdir -p "$corpus"
    echo "-- $(basename "$target")"
    "$target" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" \
      "tests/fuzz/seeds/$(basename "$target")" 2>&1 | tail -n 3
  done
fi
echo "All test stages passed."
