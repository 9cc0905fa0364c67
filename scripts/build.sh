#!/usr/bin/env bash
# Configures and builds Hexwright into build/ (or the folder given as $1); the
# other arguments go to CMake. HEXWRIGHT_TARGETS, when set, names the targets
# to build instead of everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXWRIGHT_WERROR=ON "$@" >/dev/null
targets=()
for target in ${HEXWRIGHT_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
