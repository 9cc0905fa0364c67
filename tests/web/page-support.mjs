// A static server for the built page and a headless Chromium (Debian's, driven
// through playwright-core) for the browser tests.
import http from 'node:http';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, afterEach, before } from 'node:test';
import { chromium } from 'playwright-core';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.webp': 'image/webp',
};
const textTypes = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.json', '.webmanifest', '.svg']);

// How a host that compresses sends `full`: its precompressed copy where the
// browser takes it, else text compressed on the fly; images as they are.
function compressed(full, accepted, extension) {
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (accepted.includes(encoding) && fs.existsSync(full + suffix)) return { encoding, stream: fs.createReadStream(full + suffix) };
  }
  if (accepted.includes('gzip') && textTypes.has(extension)) return { encoding: 'gzip', stream: fs.createReadStream(full).pipe(zlib.createGzip()) };
  return { stream: fs.createReadStream(full) };
}

// Serves `root`, and `extra` (when given) under /__test/; with `compress`, as
// a host that compresses does.
export async function serve(root, extra, { compress = false } = {}) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let file = decodeURIComponent(url.pathname);
    let base = root;
    if (extra && file.startsWith('/__test/')) {
      base = extra;
      file = file.slice('/__test'.length);
    }
    if (file.endsWith('/')) file += 'index.html';
    const full = path.join(base, path.normalize(file));
    if (!full.startsWith(base) || !fs.existsSync(full) || fs.statSync(full).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    const extension = path.extname(full);
    const { encoding, stream } = compress ? compressed(full, request.headers['accept-encoding'] ?? '', extension) : { stream: fs.createReadStream(full) };
    response.writeHead(200, {
      'Content-Type': types[extension] ?? 'application/octet-stream', 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding',
      ...(encoding ? { 'Content-Encoding': encoding } : {}),
    });
    stream.pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.HEXWRIGHT_CHROMIUM ?? '/usr/bin/chromium',
    // Chromium refuses to run as root with its sandbox; anyone else keeps it
    // (playwright turns it off unless asked).
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// For a test file: before its tests, serves `root` (and `extra` under
// /__test/) and starts a browser, after each test closes the pages it left
// open, and after them all closes both. The returned object holds `base`, the
// page's address, and `browser` while the tests run.
export function servePageAndBrowser(root, extra) {
  const site = {};
  let server;
  before(async () => {
    ({ server, url: site.base } = await serve(root, extra));
    site.browser = await launchBrowser();
  });
  afterEach(async () => {
    for (const context of site.browser?.contexts() ?? []) await context.close();
  });
  after(async () => {
    await site.browser?.close();
    server?.close();
  });
  return site;
}

const touch = { isMobile: true, hasTouch: true };
// The screens the page is tried on, by name: each one's browser context options.
export const screens = {
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, ...touch },
  'landscape phone': { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, ...touch },
  tablet: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, ...touch },
  'landscape tablet': { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, ...touch },
  desktop: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
};

// A page that records console errors and uncaught exceptions; `init` runs
// in it before its own scripts, given `initArg`. It is returned once ready,
// or with `ready: false` once loaded (the page is ready only when the build
// or search its link starts has ended).
export async function openPage(browser, url, { init, initArg, ready = true, ...options } = {}) {
  const context = await browser.newContext({ viewport: screens.phone.viewport, ...options });
  const page = await context.newPage();
  if (init) await page.addInitScript(init, initArg);
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`exception: ${error.message}`));
  page.on('console', (message) => { if (message.type() === 'error') page.problems.push(`console: ${message.text()}`); });
  await page.goto(url);
  if (ready) await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return page;
}

// Shows one of the page's panels, as a tap on its tab does.
export function showPanel(page, name) {
  return page.click(`#tab-${name}`);
}

// Pastes `text` into the settings text box, as a player does.
export async function pasteSettings(page, text) {
  await page.evaluate(() => { document.getElementById('settings-text-box').open = true; });
  await page.fill('#settings-text', text);
  await page.dispatchEvent('#settings-text', 'change');
}

// Opens every panel in turn with all it folds unfolded, the balance criteria
// and the marks shown, and calls `look` on each.
export async function everyPanel(page, look) {
  await showPanel(page, 'statistics');
  await page.setChecked('#marks', true);
  for (const panel of await page.$$eval('[role=tab]', (tabs) => tabs.map((tab) => tab.dataset.panel))) {
    await showPanel(page, panel);
    await page.$$eval(`#panel-${panel} details`, (all) => all.forEach((details) => { details.open = true; }));
    if (panel === 'settings') await page.setChecked('#balanced', true);
    await look(panel);
  }
}

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
// What axe finds wrong with the page as it is shown now, each rule broken
// with the elements that break it.
export async function axeViolations(page) {
  if (!await page.evaluate(() => 'axe' in globalThis)) await page.addScriptTag({ path: axePath });
  return page.evaluate(async () => (await globalThis.axe.run(document, { resultTypes: ['violations'] })).violations
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`));
}
