#!/usr/bin/env node
// What the page's first view loads, file by file: a cold visit (no cache, no
// service worker) at 390 x 844 from a host that compresses, until the page is
// ready and the network has been quiet for a second; the bytes each response
// took on the wire, and their sum. With a second page directory, the same for
// it and the difference, so that a change's cost to the first view is read
// off two builds.
//   scripts/measure-first-view.mjs PAGE_DIR [OTHER_PAGE_DIR] [--language CODE]
import path from 'node:path';
import { launchBrowser, serve } from '../tests/web/page-support.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--language');
const language = at >= 0 ? args.splice(at, 2)[1] : 'en';
if (!args.length || args.length > 2) {
  console.error('usage: scripts/measure-first-view.mjs PAGE_DIR [OTHER_PAGE_DIR] [--language CODE]');
  process.exit(2);
}

async function firstView(browser, dir) {
  const host = await serve(path.resolve(dir), undefined, { compress: true });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, serviceWorkers: 'block', locale: language });
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  const urls = new Map();
  const bytes = new Map();
  let last = Date.now();
  session.on('Network.responseReceived', ({ requestId, response }) => urls.set(requestId, response.url));
  session.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
    const name = new URL(urls.get(requestId) ?? 'about:blank').pathname.replace(/^\//, '') || 'index.html';
    bytes.set(name, (bytes.get(name) ?? 0) + encodedDataLength);
    last = Date.now();
  });
  await page.goto(host.url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
  while (Date.now() - last < 1000) await page.waitForTimeout(200);
  await context.close();
  host.server.close();
  return bytes;
}

const browser = await launchBrowser();
const views = [];
for (const dir of args) views.push(await firstView(browser, dir));
await browser.close();
const names = [...new Set(views.flatMap((view) => [...view.keys()]))].sort();
const total = (view) => [...view.values()].reduce((sum, value) => sum + value, 0);
const column = (value) => String(value ?? '-').padStart(9);
console.log(`${'file'.padEnd(40)}${args.map((_, i) => column(`bytes ${i + 1}`)).join('')}${args.length > 1 ? column('change') : ''}`);
for (const name of names) {
  const values = views.map((view) => view.get(name));
  const change = args.length > 1 ? column((values[0] ?? 0) - (values[1] ?? 0)) : '';
  console.log(`${name.padEnd(40)}${values.map(column).join('')}${change}`);
}
const totals = views.map(total);
console.log(`${'first view'.padEnd(40)}${totals.map(column).join('')}${args.length > 1 ? column(totals[0] - totals[1]) : ''}`);
