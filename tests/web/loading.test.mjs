// The page's first load in headless Chromium: what it fetches for the first
// board before its core has run.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { cli, pageDir, withFields } from './core-support.mjs';
import { openPage, pasteSettings, screens, servePageAndBrowser } from './page-support.mjs';

const site = servePageAndBrowser(pageDir);

// The CLI's answers, each asked once: the tests ask for the same worlds again and again.
const answers = new Map();
function cliOnce(...args) {
  const key = JSON.stringify(args);
  if (!answers.has(key)) answers.set(key, cli(...args));
  return answers.get(key);
}

const settingsOfSize = (sizeType) => withFields(cliOnce('settings', '--preset', '7'), { 29: sizeType });

const linkOfSize = (sizeType) => `#w=${cliOnce('build', '--settings', settingsOfSize(sizeType), '--seed', '5')}&v=1`;

// Notes, in the page's clock, when the first board is shown and when it is
// drawn sharp.
function noteFirstBoard() {
  globalThis.boardAt = {};
  new MutationObserver((_, observer) => {
    globalThis.boardAt.shown ??= document.body?.dataset.shown ? performance.now() : undefined;
    globalThis.boardAt.sharp ??= document.querySelector('canvas[data-sharp]') ? performance.now() : undefined;
    if (globalThis.boardAt.sharp) observer.disconnect();
  }).observe(document, { attributes: true, subtree: true });
}

// The sheets the page asked for before `moment`, by folder: {'1x': [names]}.
const sheetsAsked = (page, moment) => page.evaluate((moment) => {
  const asked = {};
  for (const entry of performance.getEntriesByType('resource').filter((each) => each.startTime < globalThis.boardAt[moment])) {
    const [, folder, name] = /^\/sheets\/(\w+)\/(.*)$/.exec(new URL(entry.name).pathname) ?? [];
    if (folder) asked[folder] = [...new Set([...(asked[folder] ?? []), name])].sort();
  }
  return asked;
}, moment);

test('before the core runs, the page fetches the sheets the first board draws, and on a sharp screen those it sharpens with', async () => {
  for (const fragment of ['', linkOfSize(0), linkOfSize(3), linkOfSize(7), linkOfSize(13)]) {
    for (const deviceScaleFactor of [1, 3]) {
      const what = `${fragment || 'first visit'} at ${deviceScaleFactor}x`;
      const page = await openPage(site.browser, site.base + fragment, { deviceScaleFactor, init: noteFirstBoard });
      await page.waitForSelector('canvas[data-sharp]');
      const preloaded = await page.evaluate(() => [...document.querySelectorAll('link[rel=preload][as=image]')]
        .map((link) => /[^/]*$/.exec(link.href)[0]).sort());
      const first = await sheetsAsked(page, 'shown');
      const sharp = await sheetsAsked(page, 'sharp');
      assert.deepEqual(first['1x'], preloaded, what);
      // No other scale is asked for between the first board and the sharp one.
      assert.deepEqual(Object.keys(sharp).sort(), Object.keys(first).sort(), what);
      const sharper = Object.keys(first).filter((folder) => folder !== '1x');
      assert.equal(sharper.length, deviceScaleFactor > 1 ? 1 : 0, what);
      for (const folder of sharper) assert.deepEqual(first[folder], preloaded, `${what}, ${folder}`);
      assert.deepEqual(page.problems, []);
      await page.context().close();
    }
  }
});

// Sums every layout shift from the start, user-caused ones too.
function sumLayoutShifts() {
  globalThis.layoutShift = 0;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) globalThis.layoutShift += entry.value;
  }).observe({ type: 'layout-shift', buffered: true });
}

test('a first visit moves nothing while the page loads, fills its controls and speaks its language, on every screen', async () => {
  for (const [screen, options] of Object.entries(screens)) for (const locale of ['en-US', 'de-DE']) {
    const name = `${screen}, ${locale}`;
    const page = await openPage(site.browser, site.base, { ...options, locale, init: sumLayoutShifts });
    await page.waitForSelector('canvas[data-sharp]');
    await page.evaluate(() => new Promise((resolve) => { requestAnimationFrame(() => requestAnimationFrame(resolve)); }));
    assert.equal(await page.evaluate(() => globalThis.layoutShift), 0, name);
    assert.deepEqual(page.problems, [], name);
    await page.context().close();
  }
});

test('a world of another shape moves nothing on the page, at Fit and zoomed, on a phone and a desktop', async () => {
  for (const { viewport } of [screens.phone, screens['landscape phone'], screens.desktop]) {
    const page = await openPage(site.browser, site.base + linkOfSize(1), { viewport, init: sumLayoutShifts });
    const before = await page.evaluate(() => globalThis.layoutShift);
    for (const sizeType of [13, 0, 7, 4, 11]) {
      const link = linkOfSize(sizeType);
      await page.evaluate((fragment) => { location.hash = fragment; }, link);
      await page.waitForFunction((code) => document.body.dataset.shown === code, /#w=([^&]*)/.exec(link)[1]);
      await page.waitForTimeout(100);
    }
    await page.click('#zoom-in');
    await page.waitForTimeout(100);
    assert.equal(await page.evaluate(() => globalThis.layoutShift) - before, 0, `${viewport.width}x${viewport.height}`);
    // Zoomed in, the player builds a board of yet another size (the settings
    // text opening below is a shift of its own).
    await pasteSettings(page, settingsOfSize(2));
    await page.waitForTimeout(100);
    const [shown, opened] = await page.evaluate(() => [document.body.dataset.shown, globalThis.layoutShift]);
    await page.click('#build');
    await page.waitForFunction((old) => document.body.dataset.shown !== old, shown);
    await page.waitForTimeout(100);
    assert.equal(await page.evaluate(() => globalThis.layoutShift) - opened, 0, `${viewport.width}x${viewport.height} build`);
    assert.deepEqual(page.problems, []);
    await page.context().close();
  }
});
