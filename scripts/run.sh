#!/usr/bin/env bash
# Installs what is missing, builds, and starts Hexwright. Arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
if [ -x "$root/build/src/app/hexwright" ]; then
  exec "$root/build/src/app/hexwright" "$@"
fi
exec "$root/build/src/cli/hexwright-cli" build --count 1 "$@"
