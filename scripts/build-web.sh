#!/usr/bin/env bash
# Builds the static page into DIR (default build-web/page): the page's files
# from web/, the core in WebAssembly (CMake preset wasm, into build-wasm/), the
# QR code maker from npm and the sprite sheets. Installs what is missing first.
# Any static host can serve DIR as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web/page}
export NODE_PATH=/usr/share/nodejs

"$root/scripts/install-deps.sh"

# The npm packages, exactly as the lockfile pins them; never a browser download.
if ! (cd "$root" && npm ls --depth=0 >/dev/null 2>&1); then
  (cd "$root" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi

(cd "$root" && cmake --preset wasm >/dev/null && cmake --build --preset wasm -j2)

rm -rf "$out"
mkdir -p "$out/vendor" "$out/sheets/1x" "$out/icons"
cp -r "$root"/web/. "$out"/
cp "$root"/build-wasm/src/web/hexwright-core.js "$root"/build-wasm/src/web/hexwright-core.wasm "$out"/
cp "$root"/node_modules/qrcode-generator/dist/qrcode.mjs "$out"/vendor/
cp "$root"/resources/sheets/*.png "$out"/sheets/1x/
native=${HEXWRIGHT_NATIVE_BUILD:-$root/build}
if [ -f "$native/CMakeCache.txt" ] && cmake --build "$native" --target help | grep hexwright_sheets >/dev/null; then
  cmake --build "$native" --target hexwright_sheets -j2 >/dev/null
fi
for sheets in "$native"/sheets/*x; do
  [ -d "$sheets" ] && cp -r "$sheets" "$out"/sheets/
done
cp "$root"/resources/icons/hexwright-{128,256}.png "$out"/icons/

# What the service worker keeps for offline use, named by a hash of all of it
# so that a new build replaces the old copies. Sheets are left to the page,
# which keeps only those of its own pixel ratio.
(cd "$out" && node - <<'JS'
const fs = require('fs');
const crypto = require('crypto');
const path = require('path');
const files = [];
const walk = (dir) => {
  for (const name of fs.readdirSync(dir).sort()) {
    const file = path.join(dir, name);
    if (fs.statSync(file).isDirectory()) walk(file);
    else if (file !== 'offline-files.js' && file !== 'service-worker.js') files.push(file);
  }
};
walk('.');
const hash = crypto.createHash('sha256');
for (const file of files) hash.update(file).update(fs.readFileSync(file));
const scales = fs.readdirSync('sheets').map((name) => parseInt(name, 10)).sort((a, b) => a - b);
fs.writeFileSync('offline-files.js',
  `self.sheetScales = ${JSON.stringify(scales)};\n` +
  `self.offlineVersion = ${JSON.stringify(hash.digest('hex').slice(0, 16))};\n` +
  `self.offlineFiles = ${JSON.stringify(['./', './offline-files.js', ...files.filter((f) => !f.startsWith('sheets/')).map((f) => `./${f}`)])};\n`);
JS
)
echo "The page is in $out"
