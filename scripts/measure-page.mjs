#!/usr/bin/env node
// The page's goals, measured (not tested), each a part one may pick with --only:
//   first-board  a cold load on a slow phone (390 x 844 at pixel ratio 3,
//                1.6 Mbit/s, 150 ms round trip, CPU 4x, through the DevTools
//                protocol), from a host that compresses and from one that does
//                not, for a first visit and a share link of every size type:
//                the time to the first board and to the board drawn sharp at
//                the device's scale (medians), and the bytes loaded before it;
//   lighthouse   Lighthouse's mobile scores, median of --lighthouse runs, on
//                the host that compresses;
//   builds       the time per Instant build in the page against hexwright-cli;
//   chips        how many CSS pixels across number chips are drawn at Fit on a
//                390 x 844 phone, for each size type's board.
//   scripts/measure-page.mjs PAGE_DIR HEXWRIGHT_CLI [--runs N] [--lighthouse N]
//                            [--builds N] [--only first-board,lighthouse,builds,chips]
//                            [--hosts compressing,plain] [--requests]
//   --requests lists, for the case with the most bytes before the first
//   board, what each request brought before it.
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, serve } from '../tests/web/page-support.mjs';

const [pageDir, cliPath] = process.argv.slice(2, 4);
if (!pageDir || !cliPath) {
  console.error('usage: scripts/measure-page.mjs PAGE_DIR HEXWRIGHT_CLI [--runs N] [--lighthouse N] [--builds N] [--only PARTS]');
  process.exit(2);
}
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Number(option('--runs', 5));
const lighthouseRuns = Number(option('--lighthouse', 3));
const builds = Number(option('--builds', 2000));
const parts = option('--only', 'first-board,lighthouse,builds,chips').split(',');
const hosts = option('--hosts', 'compressing,plain').split(',');
const listRequests = process.argv.includes('--requests');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const cli = (...args) => execFileSync(cliPath, args, { encoding: 'utf8' }).trimEnd();
const root = path.resolve(pageDir);
const compressing = await serve(root, undefined, { compress: true });
const plain = await serve(root);

// Marks, in the page's own clock, when the board is first shown and when it
// is drawn sharp (the page sets body[data-shown] and canvas[data-sharp]).
function watchBoard() {
  const seen = {};
  globalThis.boardTimes = seen;
  new MutationObserver(() => {
    if (!seen.shown && document.body?.dataset.shown) seen.shown = performance.now();
    if (!seen.sharp && document.querySelector('canvas[data-sharp]')) seen.sharp = performance.now();
  }).observe(document, { attributes: true, subtree: true, childList: true });
}

// The service worker is kept out: its own fetches would escape the page's
// throttling, and a first visit has none yet.
async function coldLoad(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true, serviceWorkers: 'block',
  });
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions',
    { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.addInitScript(watchBoard);
  await page.goto(url);
  await page.waitForSelector('body[data-shown]', { timeout: 60000 });
  await page.waitForSelector('canvas[data-sharp]', { timeout: 8000 }).catch(() => {});
  const result = await page.evaluate(() => {
    const { shown, sharp } = globalThis.boardTimes;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .filter((entry) => entry.responseEnd <= shown);
    const requests = entries.map((entry) => [new URL(entry.name).pathname, entry.transferSize]);
    return { shown, sharp, bytes: requests.reduce((sum, [, size]) => sum + size, 0), requests };
  });
  await context.close();
  return result;
}

async function measureFirstBoard() {
  const largest = cli('settings', '--preset', '7').split(',');
  const links = Array.from({ length: 14 }, (_, sizeType) => {
    largest[29] = String(sizeType);
    return [`size type ${sizeType} link`, `#w=${cli('build', '--settings', largest.join(','), '--seed', String(11 + sizeType))}&v=1`];
  });
  const browser = await launchBrowser();
  const chosen = [['compressing host', compressing], ['plain host', plain]].filter(([host]) => hosts.includes(host.split(' ')[0]));
  for (const [host, { url }] of chosen) {
    const all = [];
    for (const [what, fragment] of [['first visit', ''], ...links]) {
      const loads = [];
      for (let run = 0; run < runs; ++run) loads.push(await coldLoad(browser, url + fragment));
      all.push(...loads);
      const sharp = loads.every((load) => load.sharp) ? `${median(loads.map((load) => load.sharp)).toFixed(0)} ms` : 'not within 8 s';
      console.log(`${host}, ${what}: first board ${median(loads.map((load) => load.shown)).toFixed(0)} ms, sharp ${sharp}, ` +
        `${(Math.max(...loads.map((load) => load.bytes)) / 1000).toFixed(0)} KB before the first board (median of ${runs})`);
    }
    console.log(`${host}, every case: first board median ${median(all.map((load) => load.shown)).toFixed(0)} ms, ` +
      `worst ${Math.max(...all.map((load) => load.shown)).toFixed(0)} ms; sharp median ${median(all.map((load) => load.sharp ?? Infinity)).toFixed(0)} ms, ` +
      `worst ${Math.max(...all.map((load) => load.sharp ?? Infinity)).toFixed(0)} ms; most bytes before it ${(Math.max(...all.map((load) => load.bytes)) / 1000).toFixed(0)} KB`);
    if (listRequests) {
      const most = all.reduce((a, b) => (b.bytes > a.bytes ? b : a));
      for (const [name, size] of most.requests.sort((a, b) => b[1] - a[1])) console.log(`  ${(size / 1000).toFixed(1).padStart(6)} KB ${name}`);
    }
  }
  await browser.close();
}

// Lighthouse's own command (the npm package the lockfile pins) with its
// default mobile settings and simulated throttling; run without blocking, as
// this process serves the page.
async function measureLighthouse() {
  const lighthouse = fileURLToPath(new URL('../node_modules/.bin/lighthouse', import.meta.url));
  const chromeFlags = ['--headless=new', '--disable-gpu', '--disable-dev-shm-usage', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])].join(' ');
  const reports = [];
  for (let run = 0; run < lighthouseRuns; ++run) {
    const { stdout } = await promisify(execFile)(lighthouse, [compressing.url, '--output=json', '--quiet', `--chrome-flags=${chromeFlags}`,
      '--only-categories=performance,accessibility,best-practices'],
    { encoding: 'utf8', maxBuffer: 1 << 28, env: { ...process.env, CHROME_PATH: process.env.HEXWRIGHT_CHROMIUM ?? '/usr/bin/chromium' } });
    reports.push(JSON.parse(stdout));
  }
  const score = (name) => median(reports.map((report) => Math.round(report.categories[name].score * 100)));
  const audit = (name) => median(reports.map((report) => report.audits[name].numericValue));
  console.log(`lighthouse mobile, median of ${lighthouseRuns}: performance ${score('performance')}, accessibility ${score('accessibility')}, ` +
    `best practices ${score('best-practices')}; CLS ${audit('cumulative-layout-shift').toFixed(3)}, ` +
    `LCP ${audit('largest-contentful-paint').toFixed(0)} ms, FCP ${audit('first-contentful-paint').toFixed(0)} ms, TBT ${audit('total-blocking-time').toFixed(0)} ms`);
  for (const report of reports) {
    const failed = Object.values(report.audits).filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === 'binary');
    if (failed.length) console.log(`  failed: ${failed.map((audit) => audit.id).join(', ')}`);
  }
}

// Instant builds: the page's core in Chromium against the CLI, same settings.
async function measureBuilds() {
  const browser = await launchBrowser();
  const page = await (await browser.newContext()).newPage();
  await page.goto(compressing.url);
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
}

// Chips at Fit on a phone: the board's box as the page lays it out, each
// size type's canvas, and the enlargement the page draws chips with.
async function measureChips() {
  const browser = await launchBrowser();
  const page = await (await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 })).newPage();
  await page.goto(compressing.url);
  await page.waitForSelector('body[data-ready="true"]');
  const rows = await page.evaluate(async () => {
    const { growthAt } = await import('./board-view.js');
    const box = document.getElementById('board-scroll');
    return globalThis.boardsBySize.map(({ canvas: [width, height] }) => {
      const fit = Math.min(box.clientWidth / width, box.clientHeight / height);
      const growth = growthAt(fit).numbers ?? 1;
      return [`${width}x${height}`, 24 * fit, growth, 24 * fit * growth];
    });
  });
  for (const [sizeType, [canvas, plain, growth, chip]] of rows.entries()) {
    console.log(`chips at Fit, 390 x 844, size type ${sizeType} (${canvas} units): ${chip.toFixed(1)} CSS px across ` +
      `(${plain.toFixed(1)} px drawn ${growth.toFixed(2)}x larger)`);
  }
  await browser.close();
}

if (parts.includes('first-board')) await measureFirstBoard();
if (parts.includes('chips')) await measureChips();
if (parts.includes('lighthouse')) await measureLighthouse();
if (parts.includes('builds')) await measureBuilds();
compressing.server.close();
plain.server.close();
