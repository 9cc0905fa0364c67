// The page's Setup panel and guided layout in headless Chromium: the sheet is
// the CLI's, and the guide lights every hex and harbour once, forward and back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { cli, loadPageCore, pageDir } from './core-support.mjs';
import { openPage, servePageAndBrowser, showPanel } from './page-support.mjs';

const site = servePageAndBrowser(pageDir);

const preset = cli('settings', '--preset', '1');
const code = cli('build', '--settings', preset, '--seed', '8');

// A 19-hex board of land, and a 39-hex one with sea among its hexes.
test('the Setup panel shows the CLI\'s sheet and the guide steps through every piece', async () => {
  const page = await openPage(site.browser, site.base);
  for (const world of [code, cli('build', '--seed', '5')]) {
    await page.evaluate((hash) => { location.hash = hash; }, `#w=${world}&v=1`);
    await page.waitForFunction((shown) => document.body.dataset.shown === shown, world);
    await showPanel(page, 'setup');
    const sheet = await page.locator('#setup-sheet').innerText();
    for (const line of cli('setup', world).split('\n').map((text) => text.trim()).filter(Boolean)) {
      assert.ok(sheet.includes(line), line);
    }
    const setup = JSON.parse(cli('setup', world, '--json'));
    const hexes = setup.rows.flatMap((row) => row.hexes).length;
    const harbours = setup.harbourPlaces.length;
    for (const byRows of [false, true]) {
      await page.setChecked('#guide-rows', byRows);
      await page.click('#lay-out');
      await page.waitForSelector('#guide:not([hidden])');
      const steps = (byRows ? setup.rows.length : hexes) + harbours;
      const seen = [];
      const read = () => page.evaluate(() => [document.getElementById('guide-what').textContent,
        document.getElementById('guide-where').textContent, document.querySelector('.guide-light .lit')?.getAttribute('d')]);
      seen.push(await read());
      for (let i = 1; i < steps; ++i) {
        // Taps on the guide and the arrow key both step on.
        if (i % 2) await page.keyboard.press('ArrowRight');
        else await page.click('#guide-what');
        seen.push(await read());
      }
      assert.equal(new Set(seen.map(([, where, light]) => `${where}|${light}`)).size, steps);
      // Each hex by its own outline: one six-cornered shape a hex.
      const lit = seen.slice(0, steps - harbours).map(([, , light]) => light.match(/M(\S+ ){11}\S+Z/g).length);
      assert.deepEqual(lit, byRows ? setup.rows.map((row) => row.hexes.length) : Array(hexes).fill(1));
      assert.equal(await page.locator('#guide-next').isDisabled(), true);
      assert.match(seen.at(-1)[0], /harbour/);
      assert.match(seen[0][1], byRows ? /^Row 1$/ : /^Row 1, hex 1$/);
      const back = [];
      for (let i = 1; i < steps; ++i) {
        await page.keyboard.press('ArrowLeft');
        back.unshift(await read());
      }
      assert.deepEqual(back, seen.slice(0, -1));
      await page.keyboard.press('Escape');
      assert.equal(await page.locator('#guide').isHidden(), true);
      assert.equal(await page.locator('.guide-light').count(), 0);
    }
  }
  assert.deepEqual(page.problems, []);
});

// The players' words of decode's terrain names.
const tileWords = {
  Sea: 'sea', Forest: 'wood', Pasture: 'sheep', Mountains: 'ore', Hills: 'clay', Fields: 'wheat', Goldmine: 'gold', Desert: 'desert',
};

// The pieces of a world as decode lists its hexes and ports, counted by the
// setup sheet's words: {"4 × wood": ..} as {wood: 4, 'number 6': 2, ...}.
function decodedPieces(world) {
  const text = cli('decode', world);
  const counts = {};
  const add = (what) => { counts[what] = (counts[what] ?? 0) + 1; };
  for (const [, tile, chip] of text.matchAll(/\(-?\d+,-?\d+\) ([A-Za-z]+)(?: (\d+))?/g)) {
    add(tileWords[tile]);
    if (chip) add(`number ${chip}`);
  }
  for (const [, kind] of text.matchAll(/^Port at \(-?\d+,-?\d+\): ([^,]+), facing/gm)) {
    add(kind === '3:1' ? '3:1 harbour' : `${kind.toLowerCase()} 2:1 harbour`);
  }
  return counts;
}

test('the Setup panel counts the world\'s own tiles, chips and harbours', async () => {
  const page = await openPage(site.browser, site.base);
  for (const [name, world] of [['19 hexes', code], ['39 hexes with sea', cli('build', '--seed', '5')],
    ['67 hexes with gold and deserts', cli('build', '--settings', cli('settings', '--preset', '7'), '--seed', '3')]]) {
    await page.evaluate((hash) => { location.hash = hash; }, `#w=${world}&v=1`);
    await page.waitForFunction((shown) => document.body.dataset.shown === shown, world);
    await showPanel(page, 'setup');
    const lines = await page.$$eval('#setup-sheet .setup-pieces li', (items) => items.map((item) => item.textContent));
    const shown = Object.fromEntries(lines.map((line) => {
      const [, count, what] = /^(\d+) × (.+)$/.exec(line);
      return [what, Number(count)];
    }));
    assert.deepEqual(shown, decodedPieces(world), name);
  }
  assert.deepEqual(page.problems, []);
});

test('a tap on the board steps the guide on, and the printout carries the sheet on a second page', async () => {
  const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, { hasTouch: true, isMobile: true });
  await showPanel(page, 'setup');
  await page.click('#lay-out');
  await page.waitForSelector('#guide:not([hidden])');
  await page.tap('#board-scroll');
  assert.equal(await page.textContent('#guide-where'), 'Row 1, hex 2');
  await page.click('#guide-done');
  await page.emulateMedia({ media: 'print' });
  assert.ok(await page.isVisible('#print-setup'));
  assert.match(await page.textContent('#print-setup'), /Row 1: /);
  assert.equal(await page.textContent('#print-setup'), await page.textContent('#setup-sheet'));
  const pdf = (await page.pdf({ format: 'A4' })).toString('latin1');
  assert.equal(pdf.match(/\/Type\s*\/Page\b/g).length, 2);
  assert.deepEqual(page.problems, []);
});

// Every set at hand, each board size with the most harbours it lays: the
// longest sheets.
async function longestSettings() {
  const core = await loadPageCore();
  const largest = '2,2,2,2,1,1,14,14,14,14,14,6,10,8,12,12,12,12,12,12,12,12,8,6,4,4,4,4,24,5,67,46,1,3,1,6,6,0,6,0,50,2,2,5';
  const list = (controls, id) => controls.combos.find((combo) => combo.page === 'main' && combo.id === id);
  const sizes = list(core.applySettings(largest), 1003).items.length;
  return Array.from({ length: sizes }, (_, size) => {
    core.applySettings(largest);
    const controls = core.select('main', 1003, size);
    return core.select('main', 1029, list(controls, 1029).items.length - 1).settings;
  });
}

test('every board size\'s sheet prints on one A4 and one Letter page, its text at 9 points or more', async () => {
  const page = await openPage(site.browser, site.base);
  const everySize = await longestSettings();
  assert.equal(everySize.length, 14);
  for (const settings of everySize) {
    await page.evaluate((hash) => { location.hash = hash; }, `#v=1&b=3&s=${encodeURIComponent(settings)}`);
    await page.waitForFunction((world) => document.body.dataset.shown === world, cli('build', '--settings', settings, '--seed', '3'));
    await page.emulateMedia({ media: 'print' });
    const smallest = await page.$$eval('#print-setup h3, #print-setup li',
      (parts) => Math.min(...parts.map((part) => parseFloat(getComputedStyle(part).fontSize))));
    assert.ok(smallest >= 12, `${smallest} px`);
    for (const format of ['A4', 'Letter']) {
      const pdf = (await page.pdf({ format })).toString('latin1');
      assert.equal(pdf.match(/\/Type\s*\/Page\b/g).length, 2, `${format}: ${settings}`);
    }
    await page.emulateMedia({ media: 'screen' });
  }
  assert.deepEqual(page.problems, []);
});
