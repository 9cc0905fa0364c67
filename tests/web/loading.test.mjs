// The page's first load in headless Chromium: what it fetches for the first
// board before its core has run.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { cli, pageDir } from './core-support.mjs';
import { launchBrowser, openPage, serve } from './page-support.mjs';

let server;
let base;
let browser;
before(async () => {
  ({ server, url: base } = await serve(pageDir));
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

function settingsOfSize(sizeType) {
  const fields = cli('settings', '--preset', '7').split(',');
  fields[29] = String(sizeType);
  return fields.join(',');
}

const linkOfSize = (sizeType) => `#w=${cli('build', '--settings', settingsOfSize(sizeType), '--seed', '5')}&v=1`;

// Notes, in the page's clock, when the first board is shown.
function noteFirstBoard() {
  new MutationObserver((_, observer) => {
    if (!document.body?.dataset.shown) return;
    globalThis.firstBoardAt = performance.now();
    observer.disconnect();
  }).observe(document, { attributes: true, subtree: true });
}

test('the sheets preloaded before the core runs are the ones the first board draws', async () => {
  for (const fragment of ['', linkOfSize(0), linkOfSize(3), linkOfSize(7), linkOfSize(13)]) {
    const page = await openPage(browser, base + fragment, { init: noteFirstBoard });
    const { preloaded, drawn } = await page.evaluate(() => ({
      preloaded: [...document.querySelectorAll('link[rel=preload][as=image]')].map((link) => new URL(link.href).pathname).sort(),
      drawn: [...new Set(performance.getEntriesByType('resource').filter((entry) => entry.startTime < globalThis.firstBoardAt)
        .map((entry) => new URL(entry.name).pathname).filter((name) => name.startsWith('/sheets/')))].sort(),
    }));
    assert.deepEqual(preloaded, drawn, fragment || 'first visit');
    assert.deepEqual(page.problems, []);
    await page.context().close();
  }
});

// Sums every layout shift from the start, user-caused ones too.
function sumLayoutShifts() {
  globalThis.layoutShift = 0;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) globalThis.layoutShift += entry.value;
  }).observe({ type: 'layout-shift', buffered: true });
}

test('a world of another shape moves nothing on the page, at Fit and zoomed, on a phone and a desktop', async () => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }, { width: 1280, height: 800 }]) {
    const page = await openPage(browser, base + linkOfSize(1), { viewport, init: sumLayoutShifts });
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
    await page.evaluate(() => { document.getElementById('settings-text-box').open = true; });
    await page.fill('#settings-text', settingsOfSize(2));
    await page.dispatchEvent('#settings-text', 'change');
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
