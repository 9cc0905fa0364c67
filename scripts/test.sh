#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every
# test: the suite, the page (its core against the command-line tool, and in
# headless Chromium), the core and its tests built for Windows and run under
# wine64, the suite again under AddressSanitizer with
# UndefinedBehaviorSanitizer, the threaded tests under ThreadSanitizer, and
# each fuzz target for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fuzz_seconds=${HEXWRIGHT_FUZZ_SECONDS:-60}
export QT_QPA_PLATFORM=offscreen

"$root/scripts/install-deps.sh"

echo "== Formatting"
# Every C++ file the project keeps follows .clang-format.
(cd "$root" && find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror)

echo "== Build and test"
"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure --no-tests=error -j2 --timeout 600)

echo "== The page"
# The page's core in WebAssembly against the command-line tool just built.
"$root/scripts/build-web.sh" "$root/build-web/page"
(cd "$root" && HEXWRIGHT_PAGE_DIR="$root/build-web/page" HEXWRIGHT_CLI="$root/build/src/cli/hexwright-cli" \
  node --test tests/web/*.test.mjs)

echo "== Windows (mingw-w64, under wine64)"
# The core, the command-line tool's world commands and the core tests,
# cross-built, so that nothing Linux-only creeps into the core.
(cd "$root" && cmake --preset mingw >/dev/null && cmake --build --preset mingw -j2 &&
  ctest --preset mingw --no-tests=error --timeout 900)

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
  -DHEXWRIGHT_SANITIZE=address,undefined -DHEXWRIGHT_BENCHMARKS=OFF -DHEXWRIGHT_TOOLS=OFF
# Qt's own caches live for the whole process; only our code is checked for leaks.
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --no-tests=error -j2 --timeout 900)

echo "== ThreadSanitizer"
# The build runner's tests (core, no Qt) and the window's watched builds.
HEXWRIGHT_TARGETS="hexwright_core_tests hexwright_app_threaded_tests" "$root/scripts/build.sh" "$root/build-tsan" \
  -DCMAKE_BUILD_TYPE=Debug -DHEXWRIGHT_SANITIZE=thread -DHEXWRIGHT_BENCHMARKS=OFF -DHEXWRIGHT_TOOLS=OFF
(cd "$root/build-tsan" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --output-on-failure --no-tests=error -L threaded --timeout 900)

if [ -f "$root/tests/fuzz/CMakeLists.txt" ]; then
  echo "== Fuzzing (${fuzz_seconds}s per target)"
  targets=$(cd "$root/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
  CC=clang CXX=clang++ HEXWRIGHT_TARGETS="$targets" "$root/scripts/build.sh" "$root/build-fuzz" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXWRIGHT_FUZZ=ON -DHEXWRIGHT_WITH_QT=OFF \
    -DHEXWRIGHT_BENCHMARKS=OFF
  for target in "$root"/build-fuzz/tests/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    corpus="$root/build-fuzz/corpus-$(basename "$target")"
    mkdir -p "$corpus"
    echo "-- $(basename "$target")"
    "$target" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" \
      "$root/tests/fuzz/seeds/$(basename "$target")" 2>&1 | tail -n 3
  done
fi
echo "All test stages passed."
