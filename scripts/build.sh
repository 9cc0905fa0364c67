#!/usr/bin/env bash
# Configures (CMake preset default) and builds Hexwright into build/ (or the
# folder given as $1); the other arguments go to CMake. HEXWRIGHT_TARGETS,
# when set, names the targets to build instead of everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" --preset default -B "$build" "$@" >/dev/null
targets=()
for target in ${HEXWRIGHT_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
