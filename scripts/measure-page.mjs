#!/usr/bin/env node
// The page's goals, measured (not tested): time to the first board after a
// cold load in headless Chromium (median), what a first view loads
// (compressed, at pixel ratios 1, 2 and 3), and the time per Instant build in
// the page against hexwright-cli on the same settings.
//   scripts/measure-page.mjs PAGE_DIR HEXWRIGHT_CLI [--runs N] [--builds N]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchBrowser, serve } from '../tests/web/page-support.mjs';

const [pageDir, cliPath] = process.argv.slice(2, 4);
if (!pageDir || !cliPath) {
  console.error('usage: scripts/measure-page.mjs PAGE_DIR HEXWRIGHT_CLI [--runs N] [--builds N]');
  process.exit(2);
}
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const runs = option('--runs', 9);
const builds = option('--builds', 2000);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const cli = (...args) => execFileSync(cliPath, args, { encoding: 'utf8' }).trimEnd();

const root = path.resolve(pageDir);
const { server, url } = await serve(root);
const browser = await launchBrowser();
const code = cli('build', '--settings', cli('settings', '--preset', '1'), '--seed', '2026');

// Cold loads: a fresh browser context each time, so nothing is cached.
for (const [what, fragment] of [['a world link', `#w=${code}&v=1`], ['no link (builds a world)', '']]) {
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
    const page = await context.newPage();
    const start = performance.now();
    await page.goto(url + fragment);
    await page.waitForSelector('body[data-shown]', { timeout: 30000 });
    times.push(performance.now() - start);
    await context.close();
  }
  console.log(`first board after a cold load, ${what}: median ${median(times).toFixed(0)} ms of ${runs} (min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)})`);
}

// What a first view loads, each file gzip-compressed as a static host would send it.
for (const ratio of [1, 2, 3]) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio });
  const page = await context.newPage();
  const files = new Set();
  page.on('request', (request) => {
    const address = new URL(request.url());
    if (address.origin === new URL(url).origin) files.add(decodeURIComponent(address.pathname));
  });
  await page.goto(`${url}#w=${code}&v=1`);
  await page.waitForSelector('body[data-shown]');
  await page.waitForTimeout(1500); // the service worker's own fetches
  let raw = 0;
  let packed = 0;
  for (const file of files) {
    const full = path.join(root, file.endsWith('/') ? `${file}index.html` : file);
    if (!fs.existsSync(full)) continue;
    const bytes = fs.readFileSync(full);
    raw += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`first view at pixel ratio ${ratio}: ${files.size} files, ${(raw / 1e6).toFixed(3)} MB, ${(packed / 1e6).toFixed(3)} MB compressed`);
  await context.close();
}

// Instant builds: the page's core in Chromium against the CLI, same settings.
const page = await (await browser.newContext()).newPage();
await page.goto(url);
await page.waitForSelector('body[data-ready="true"]');
for (const [preset, method] of [[1, 1], [7, 2], [2, 3], [0, 0]]) {
  const settings = (preset ? cli('settings', '--preset', String(preset)) : cli('settings')).split(',');
  settings[32] = String(method);
  const text = settings.join(',');
  const pageMs = await page.evaluate(async ({ text, builds }) => {
    const { loadCore } = await import('./core.js');
    const core = await loadCore(globalThis.createHexwrightCore);
    const start = performance.now();
    for (let seed = 0; seed < builds; ++seed) core.build({ settings: text, seed });
    return (performance.now() - start) / builds;
  }, { text, builds });
  const cliTimes = [];
  for (let run = 0; run < 3; ++run) {
    const start = performance.now();
    execFileSync(cliPath, ['build', '--settings', text, '--seed', '1', '--count', String(builds)]);
    cliTimes.push((performance.now() - start) / builds);
  }
  const cliMs = Math.min(...cliTimes);
  console.log(`instant build, preset ${preset} method ${method}: page ${(pageMs * 1000).toFixed(1)} us, cli ${(cliMs * 1000).toFixed(1)} us per world, ratio ${(pageMs / cliMs).toFixed(2)}`);
}
await browser.close();
server.close();
