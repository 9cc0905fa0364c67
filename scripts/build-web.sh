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
cp "$root"/resources/icons/hexwright-{32,192,512,maskable-512}.png "$root"/resources/about.png "$out"/icons/

# The page's scripts and style sheet minified (esbuild, as the lockfile pins
# it), each file on its own so that the modules stay as they are: 135 KB of
# text become 72 KB, which a host that does not compress sends as they are.
find "$out" \( -name '*.js' -o -name '*.mjs' -o -name '*.css' \) -print0 |
  xargs -0 -P4 -I{} "$root"/node_modules/.bin/esbuild {} --minify --log-level=warning --allow-overwrite --outfile={}
# The page's lines without their indentation (a tenth of its bytes); it holds
# no text whose leading spaces show.
sed -i 's/^[[:space:]]*//' "$out"/index.html

# The sheets as near-lossless WebP, which every browser the page serves
# decodes: no pixel of any sheet moves by more than 8 on a channel, and the
# sheets take a third of their PNG bytes or less. The 1x sheets at level 60
# (mean move under 0.5; 126 KB of 363 KB): at level 40 a 1x board drawn from
# them differs from the desktop's by more than 1 on average. The sharper
# sheets at level 40 (a sheet's mean move 0.5 to 1.3 at 3x, its boards' still
# within the drawing's bound; 3x: 551 KB of 1,863 KB, 56 KB less than at 60),
# which a phone waits for to draw its board sharp. Lossy WebP at quality 95
# moved 3 to 17 % of a sheet's pixels by more than 8, more than the drawing
# may differ from the desktop's; plain lossless keeps 173 KB at 1x.
find "$out/sheets" -name '*.png' -print0 |
  xargs -0 -P4 -I{} sh -c 'level=40; case "$1" in */1x/*) level=60;; esac
    cwebp -quiet -lossless -z 9 -near_lossless $level "$1" -o "${1%.png}.webp" && rm "$1"' sh {}

# The page's catalogues, one per language, from the same translations as the window's.
python3 "$root"/scripts/translations.py page "$out"/catalogues

# The core packed for the page (core.js unpacks it): gzip made by zopfli, a
# third of its bytes (5 % less than gzip -9), whether or not the host compresses.
zopfli -c "$out"/hexwright-core.wasm > "$out"/hexwright-core.wasm.pack

# What the service worker keeps for offline use, named by a hash of all of it
# so that a new build replaces the old copies: the page's files (the core
# packed only) and the 1x sheets; the page keeps the sheets of the scales it
# shows. Beside it, the sheets each size type's board draws and its size in
# canvas units, so that the page can fetch those of the first board, at 1x
# and at the screen's scale, before its core has run.
(cd "$out" && node --disable-warning=MODULE_TYPELESS_PACKAGE_JSON - <<'JS'
const fs = require('fs');
const crypto = require('crypto');
const path = require('path');
const sizeField = 29;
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
const factory = require(path.resolve('hexwright-core.js'));
import(path.resolve('core.js')).then(async ({ loadCore }) => {
  const core = await loadCore(factory, { wasmBinary: fs.readFileSync('hexwright-core.wasm') });
  const boardOf = (code) => {
    const plan = core.scene(code);
    return { sheets: [...new Set(plan.sprites.map(([sheet]) => plan.sheets[sheet].name))], canvas: plan.canvas };
  };
  const largest = core.settingsText('', 7).split(',');
  const boardsBySize = Array.from({ length: 14 }, (_, sizeType) => {
    largest[sizeField] = String(sizeType);
    return boardOf(core.build({ settings: largest.join(','), seed: 1 }).code);
  });
  const offline = files.filter((f) => (!f.startsWith('sheets/') || f.startsWith('sheets/1x/')) && f !== 'hexwright-core.wasm');
  fs.writeFileSync('offline-files.js',
    `self.sheetScales = ${JSON.stringify(scales)};\n` +
    `self.boardsBySize = ${JSON.stringify(boardsBySize)};\n` +
    `self.defaultBoard = ${JSON.stringify(boardOf(core.build({ settings: core.settingsText(''), seed: 1 }).code))};\n` +
    `self.offlineVersion = ${JSON.stringify(hash.digest('hex').slice(0, 16))};\n` +
    `self.offlineFiles = ${JSON.stringify(['./', './offline-files.js', ...offline.map((f) => `./${f}`)])};\n`);
});
JS
)

# Copies of the page's text files as hosts that serve them send them: brotli
# and gzip at their highest levels.
(cd "$out" && node --disable-warning=MODULE_TYPELESS_PACKAGE_JSON - <<'JS'
const fs = require('fs');
const zlib = require('zlib');
const path = require('path');
const walk = (dir) => fs.readdirSync(dir).flatMap((name) => {
  const file = path.join(dir, name);
  return fs.statSync(file).isDirectory() ? walk(file) : [file];
});
for (const file of walk('.').filter((f) => /\.(html|js|mjs|css|wasm|webmanifest|svg)$/.test(f))) {
  const bytes = fs.readFileSync(file);
  fs.writeFileSync(`${file}.br`, zlib.brotliCompressSync(bytes, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }));
  fs.writeFileSync(`${file}.gz`, zlib.gzipSync(bytes, { level: 9 }));
}
JS
)
echo "The page is in $out"
