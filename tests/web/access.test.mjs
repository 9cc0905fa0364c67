// The page in headless Chromium for every player: zoom by touch, the page
// without the network, axe at every size, the board in words, the screen kept
// awake and the colours; and, when asked, screenshots of it all.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';
import { cli, pageDir } from './core-support.mjs';
import { axeViolations, everyPanel, openPage, screens, serve, servePageAndBrowser, showPanel } from './page-support.mjs';

const site = servePageAndBrowser(pageDir);

describe('zoom', () => {
  test('a pinch zooms about the point between the fingers, and no canvas holds over 16 megapixels', async () => {
    const page = await openPage(site.browser, site.base, { deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.waitForSelector('#board[data-sharp]');
    const session = await page.context().newCDPSession(page);
    const [x, y] = [120, 200];
    const boardPoint = () => page.evaluate(({ x, y }) => {
      const box = document.querySelector('.board-extent').getBoundingClientRect();
      return [(x - box.left) / box.width, (y - box.top) / box.height];
    }, { x, y });
    const fingers = (type, apart) => session.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x: x - apart, y, id: 1 }, { x: x + apart, y, id: 2 }],
    });
    const before = await boardPoint();
    const width = await page.$eval('#board', (canvas) => canvas.width);
    await fingers('touchStart', 20);
    for (let apart = 24; apart <= 60; apart += 4) await fingers('touchMove', apart);
    await fingers('touchEnd');
    await page.waitForFunction((old) => document.querySelector('#board').width > old, width);
    const after = await boardPoint();
    assert.ok(Math.abs(after[0] - before[0]) < 0.01 && Math.abs(after[1] - before[1]) < 0.01, `${before} moved to ${after}`);
    // At the last step the canvas covers the part in view, wherever the board scrolls.
    for (let step = 0; step < 4; ++step) await page.click('#zoom-in');
    for (const [left, top] of [[0, 0], [900, 1400], [5000, 5000]]) {
      await page.$eval('#board-scroll', (box, [left, top]) => box.scrollTo(left, top), [left, top]);
      await page.waitForFunction(() => {
        const canvas = document.querySelector('#board').getBoundingClientRect();
        const box = document.querySelector('#board-scroll').getBoundingClientRect();
        return canvas.left <= box.left + 1 && canvas.top <= box.top + 1 && canvas.right >= box.right - 1 && canvas.bottom >= box.bottom - 1;
      });
      assert.ok(await page.$eval('#board', (canvas) => canvas.width * canvas.height) <= 16e6);
    }
    assert.deepEqual(page.problems, []);
  });
});

describe('offline', () => {
  test('a loaded page opens and builds worlds, and guides their layout, without the network', async () => {
    const page = await openPage(site.browser, site.base);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    const sheets = await page.evaluate(async () => (await (await caches.open(`hexwright-${globalThis.offlineVersion}`)).keys()).length);
    assert.ok(sheets > 10);
    await page.context().setOffline(true);
    const code = cli('build', '--seed', '8');
    await page.goto(`${site.base}#w=${code}&v=1`);
    await page.waitForSelector('body[data-ready="true"]');
    await page.waitForFunction((shown) => document.body.dataset.shown === shown, code);
    // The guide loads when first asked for, from what the first visit kept.
    await showPanel(page, 'setup');
    await page.click('#lay-out');
    await page.waitForSelector('#guide:not([hidden]) #guide-what:not(:empty)');
    assert.equal(await page.textContent('#guide-where'), 'Row 1, hex 1');
    assert.deepEqual(page.problems, []);
  });

  // A host that sends no validators (nor Last-Modified) would send the whole
  // page again for the offline cache; a copy the browser held from before
  // the visit may be an older version's, though.
  test('a first visit keeps what it loaded as the browser holds it, and asks the host again for older copies', async () => {
    const served = fs.mkdtempSync(path.join(os.tmpdir(), 'hexwright-first-visit-'));
    fs.cpSync(pageDir, served, { recursive: true });
    const host = await serve(served);
    const asked = [];
    let date = 'Mon, 01 Jan 2024 00:00:00 GMT';
    host.server.prependListener('request', (request, response) => {
      asked.push(new URL(request.url, 'http://localhost').pathname);
      response.setHeader('Date', date);
    });
    try {
      const page = await (await site.browser.newContext()).newPage();
      await page.goto(`${host.url}manifest.webmanifest`);
      await page.evaluate(() => fetch('guide.js').then((response) => response.text()));
      fs.appendFileSync(path.join(served, 'guide.js'), '\n// a newer guide\n');
      date = 'Tue, 02 Jan 2024 00:00:00 GMT';
      await page.goto(host.url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
      const guide = await page.evaluate(async () => (await (await caches.open(`hexwright-${globalThis.offlineVersion}`)).match('guide.js')).text());
      assert.ok(guide.endsWith('// a newer guide\n'));
      const twice = (file) => asked.filter((each) => each === file).length;
      assert.deepEqual(['/main.js', '/hexwright-core.wasm.pack', '/sheets/1x/tiles.webp', '/guide.js'].map(twice), [1, 1, 1, 2]);
    } finally {
      host.server.close();
      fs.rmSync(served, { recursive: true, force: true });
    }
  });

  // A desktop at pixel ratio 1 draws its zoom steps from the 2x and 3x
  // sheets, a phone at pixel ratio 3 from the 3x ones.
  const sharpScreens = [['desktop at pixel ratio 1', screens.desktop, [1, 2, 3]], ['phone at pixel ratio 3', screens.phone, [1, 3]]];
  const code = cli('build', '--seed', '8');
  async function loadedOnce(options, scales) {
    const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, options);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    await page.waitForFunction(async (scales) => {
      const kept = (await (await caches.open(`hexwright-${globalThis.offlineVersion}`)).keys()).map((request) => request.url);
      return scales.every((scale) => kept.filter((url) => url.includes(`/sheets/${scale}x/`)).length === 7);
    }, scales, { timeout: 30000, polling: 200 });
    return page;
  }
  // Each step waits for the board's next drawing, which names the world on
  // the canvas again (past the pixel budget the canvas covers the part in
  // view only, so its size may stay the same).
  async function zoomThroughEverySteps(page, sharp) {
    for (let step = 1; step < 5; ++step) {
      const width = await page.$eval('#board', (canvas) => {
        delete canvas.dataset.code;
        delete canvas.dataset.sharp;
        return canvas.parentElement.offsetWidth;
      });
      await page.click('#zoom-in');
      await page.waitForSelector('#board[data-code]');
      assert.ok(await page.$eval('.board-extent', (extent) => extent.offsetWidth) > width);
      if (sharp) await page.waitForSelector('#board[data-sharp]');
    }
  }

  test('after one load, every zoom step draws sharp without the network', async () => {
    for (const [name, options, scales] of sharpScreens) {
      const page = await loadedOnce(options, scales);
      await page.context().setOffline(true);
      await page.reload();
      await page.waitForSelector('#board[data-sharp]');
      await zoomThroughEverySteps(page, true);
      assert.deepEqual(page.problems, [], name);
      await page.context().close();
    }
  });

  test('offline, a scale never kept falls back to the sharpest kept, with no error', async () => {
    for (const [name, options, scales] of sharpScreens) {
      const page = await loadedOnce(options, scales);
      await page.evaluate(async () => {
        const cache = await caches.open(`hexwright-${globalThis.offlineVersion}`);
        for (const request of await cache.keys()) if (/\/sheets\/[23]x\//.test(request.url)) await cache.delete(request);
      });
      await page.context().setOffline(true);
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      await zoomThroughEverySteps(page, false);
      assert.equal(await page.$eval('#board', (canvas) => canvas.dataset.sharp), undefined, name);
      assert.deepEqual(page.problems, [], name);
      await page.context().close();
    }
  });
});

describe('every player', () => {
  const code = cli('build', '--settings', cli('settings', '--preset', '2'), '--seed', '31');

  test('axe finds nothing at phone, tablet and desktop sizes, light and dark, with every panel open and with the guide', async () => {
    for (const size of ['phone', 'landscape phone', 'tablet', 'desktop']) {
      for (const colorScheme of ['light', 'dark']) {
        const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, { ...screens[size], colorScheme });
        await everyPanel(page, async (panel) => assert.deepEqual(await axeViolations(page), [], `${size} ${colorScheme} ${panel}`));
        await page.click('#lay-out');
        assert.deepEqual(await axeViolations(page), [], `${size} ${colorScheme} guide`);
        assert.deepEqual(page.problems, []);
        await page.context().close();
      }
    }
  });

  test('the board is told in words row by row, and each new world is announced', async () => {
    const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`);
    await page.waitForSelector('#board[data-sharp]');
    // The rows as hexwright-cli setup words them.
    const expected = cli('setup', code).split('\n').map((line) => line.trim()).filter((line) => /^Row \d+: /.test(line));
    const rows = await page.$$eval('#board-words ol li', (items) => items.map((item) => item.textContent));
    assert.deepEqual(rows, expected);
    assert.ok((await page.$$eval('#board-words ul li', (items) => items.length)) > 0);
    assert.equal(await page.getAttribute('#announce', 'aria-live'), 'polite');
    await page.waitForFunction(() => /^World built: /.test(document.querySelector('#announce').textContent));
    const first = rows.join('\n');
    await page.click('#build');
    await page.waitForFunction((old) => [...document.querySelectorAll('#board-words ol li')].map((item) => item.textContent).join('\n') !== old, first);
    await page.waitForFunction(() => /^World built: /.test(document.querySelector('#announce').textContent));
    assert.deepEqual(page.problems, []);
  });

  // A wake lock the test controls: it counts requests, and refuses them when told to.
  function fakeWakeLock() {
    globalThis.wakeRequests = 0;
    Object.defineProperty(navigator, 'wakeLock', { value: { request: async () => {
      globalThis.wakeRequests += 1;
      if (globalThis.refuseWakeLock) throw new DOMException('refused', 'NotAllowedError');
      const lock = new EventTarget();
      lock.release = async () => { lock.released = true; lock.dispatchEvent(new Event('release')); };
      globalThis.lastLock = lock;
      return lock;
    } } });
  }

  test('the screen stays awake while a board is shown, again once the page shows again, until the switch says no', async () => {
    const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, { init: fakeWakeLock });
    assert.equal(await page.evaluate(() => globalThis.wakeRequests), 1);
    // Hidden, the browser lets the lock go; shown again, the page takes it again.
    await page.evaluate(async () => {
      await globalThis.lastLock.release();
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction(() => globalThis.wakeRequests === 2);
    await page.setChecked('#awake', false);
    assert.equal(await page.evaluate(() => globalThis.lastLock.released), true);
    // A refusal leaves the page as it was, with no error.
    await page.evaluate(() => { globalThis.refuseWakeLock = true; });
    await page.setChecked('#awake', true);
    await page.waitForFunction(() => globalThis.wakeRequests === 3);
    assert.deepEqual(page.problems, []);
  });

  test('colours follow the system, and the switch overrides it for the next visit', async () => {
    const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, { colorScheme: 'dark' });
    const paper = () => page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
    const dark = await paper();
    await page.selectOption('#theme', 'light');
    const light = await paper();
    assert.notEqual(light, dark);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await paper(), light);
    assert.equal(await page.inputValue('#theme'), 'light');
  });
});

describe('screenshots', { skip: !process.env.HEXWRIGHT_SCREENSHOTS }, () => {
  test('phone, landscape phone, tablet and desktop, light and dark, and the board in words', async () => {
    const code = cli('build', '--settings', cli('settings', '--preset', '1'), '--seed', '2026');
    for (const name of ['phone', 'landscape phone', 'tablet', 'desktop']) {
      const { viewport } = screens[name];
      const file = `web-${name.replace(' ', '-')}-${viewport.width}x${viewport.height}`;
      for (const colorScheme of ['light', 'dark']) {
        const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, { ...screens[name], colorScheme });
        await page.waitForSelector('#board[data-sharp]');
        await page.screenshot({ path: path.join(process.env.HEXWRIGHT_SCREENSHOTS, `${file}-${colorScheme}.png`) });
        await page.context().close();
      }
    }
    const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`);
    const words = await page.$eval('#board-words', (element) => element.innerText);
    fs.writeFileSync(path.join(process.env.HEXWRIGHT_SCREENSHOTS, 'web-board-in-words.txt'),
      `${await page.getAttribute('#board', 'aria-label')}\n${words}\n${await page.textContent('#announce')}\n`);
  });
});
