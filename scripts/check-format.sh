#!/usr/bin/env bash
# Checks that every C++ file the project keeps follows .clang-format, and
# names the files that do not. Exits 77 (a skip, to ctest) where clang-format
# is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "$clang_format is not installed: the formatting is not checked (scripts/install-deps.sh installs it)"
  exit 77
fi
cd "$root"
if ! find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 "$clang_format" --dry-run -Werror; then
  echo "Some files are not formatted: run $clang_format -i on them."
  exit 1
fi
