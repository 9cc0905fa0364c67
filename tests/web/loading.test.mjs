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

function linkOfSize(sizeType) {
  const fields = cli('settings', '--preset', '7').split(',');
  fields[29] = String(sizeType);
  return `#w=${cli('build', '--settings', fields.join(','), '--seed', '5')}&v=1`;
}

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
