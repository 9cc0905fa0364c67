// The whole program in the page, in headless Chromium: the configuration
// model, watched builds, history, kept choices, files, pictures, print and
// tolerant links, each held to hexwright-cli.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { cli, criteriaOptions, loadPageCore, withFields } from './core-support.mjs';
import { axeViolations, openPage, pasteSettings, servePageAndBrowser, showPanel } from './page-support.mjs';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'hexwright-program-'));
const site = servePageAndBrowser(process.env.HEXWRIGHT_PAGE_DIR, scratch);
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

const settingsOf = (page) => page.inputValue('#settings-text');

// Every size type, every method, sets of every kind, changed pools and
// texts the model reads tolerantly.
function settingsTable() {
  const largest = cli('settings', '--preset', '7');
  const plain = cli('settings');
  const table = [];
  for (let size = 0; size < 14; ++size) table.push(withFields(largest, { 29: size, 30: 10 + size }));
  for (let method = 0; method < 4; ++method) {
    table.push(withFields(plain, { 32: method }), withFields(largest, { 32: method, 33: method % 4 }));
  }
  for (const sets of [[1, 0, 1, 0, 0, 0], [2, 2, 2, 2, 1, 1], [1, 1, 1, 0, 1, 0], [2, 0, 1, 2, 1, 0], [1, 2, 2, 1, 0, 1], [2, 1, 2, 0, 1, 1]]) {
    table.push(withFields(plain, Object.fromEntries(sets.map((value, field) => [field, value]))));
  }
  table.push(withFields(plain, { 6: 9, 7: 0, 11: 2, 12: 3, 13: 0, 17: 7, 23: 0, 28: 9, 31: 3 }));
  table.push(withFields(largest, { 6: 1, 20: 9, 26: 4, 30: 200, 31: 40, 34: 6, 35: 20, 36: 3, 37: 10, 38: 8, 39: 5 }));
  table.push(withFields(plain, { 32: 2, 40: 0 }), withFields(plain, { 32: 2, 40: 100 }), withFields(plain, { 32: 3, 42: 6, 43: 20 }));
  table.push(withFields(plain, { 41: 0 }), withFields(plain, { 41: 1 }), withFields(plain, { 35: 14, 36: 20 }));
  table.push('', 'garbage', '2,2', ',,,2,,,2,', ` ${plain.replaceAll(',', ' ,')}`, plain.replace(/,\d+$/, ''), `${plain}\r\n`, '-5,99,-1,7');
  return table;
}

// Logs every value the page writes into the world code box.
function logCodeBox() {
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
  globalThis.codesShown = [];
  Object.defineProperty(HTMLInputElement.prototype, 'value', {
    set(value) {
      if (this.id === 'code' && value !== this.value) globalThis.codesShown.push(value);
      setter.call(this, value);
    },
    get: Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').get,
  });
}
// A page that logs its code box, opened by a link that builds or searches,
// before that ends.
const watchLink = (fragment) => openPage(site.browser, site.base + fragment, { init: logCodeBox, ready: false });

describe('configuration', () => {
  test('a pasted settings text sets controls whose settings text is the CLI\'s', async () => {
    const page = await openPage(site.browser, site.base);
    const table = settingsTable();
    assert.ok(table.length >= 40);
    for (const text of table) {
      await pasteSettings(page, text);
      assert.equal(await settingsOf(page), cli('settings', '--settings', text), JSON.stringify(text));
    }
    assert.deepEqual(page.problems, []);
  });

  test('choices follow the window\'s rules: set-dependent lists, tile range, presets and method controls', async () => {
    const page = await openPage(site.browser, site.base);
    await pasteSettings(page, '');
    const sizes = () => page.$$eval('#c-main-1003 option', (options) => options.map((option) => option.textContent));
    assert.equal((await sizes()).length, 5);
    // Keeps sets open the larger sizes; a size past the pieces falls back.
    await page.click('#configuration details:nth-of-type(4) summary');
    await page.selectOption('#c-sets-1053', '1');
    await page.selectOption('#c-sets-1054', '1');
    await page.selectOption('#c-sets-1050', '1');
    assert.equal((await sizes()).length, 14);
    await page.selectOption('#c-main-1003', '5');
    assert.match(await page.textContent('#c-label-1032'), /^Land Tiles: 20\/67$/);
    await page.selectOption('#c-sets-1050', '0');
    assert.equal((await sizes()).length, 13);
    assert.match(await page.textContent('#c-label-1032'), /\/19$/);
    // The method shows its own controls only.
    await page.selectOption('#c-main-1037', '2');
    assert.equal(await page.isVisible('#c-main-1044'), true);
    assert.equal(await page.isVisible('#c-main-1038'), false);
    await page.fill('#c-main-1044', '80');
    assert.match(await page.textContent('#c-label-1047'), /0\.8/);
    // The preset sets its controls as the window's preset rule does.
    const before = await settingsOf(page);
    await page.selectOption('#c-main-1030', '7');
    assert.equal(await settingsOf(page), cli('settings', '--settings', before, '--preset', '7'));
    const text = await settingsOf(page);
    await page.selectOption('#c-main-1037', '3');
    assert.equal(await settingsOf(page), withFields(text, { 32: 3 }));
    assert.deepEqual(page.problems, []);
  });

  test('choices made with the page\'s controls give the settings text of hexwright-cli settings --choose', async () => {
    const sequences = [
      'sets:1053=1,sets:1054=1,main:1003=9,main:1027=30',
      'sets:1050=2,main:1003=5,main:1027=50,main:1029=12',
      'main:1030=7,main:1037=3,main:1057=4,main:1059=12',
      'main:1030=2,sets:1050=0,main:1037=2,main:1044=80',
      'land:1004=2,land:1010=1,numbers:1011=0,ports:1026=2,main:1029=3,main:1027=12',
      'main:1037=1,main:1038=3,main:1039=6,main:1040=0,main:1041=5,main:1042=3,main:1043=2,main:1049=0',
      'sets:1051=1,sets:1052=2,land:1009=0,main:1003=2,main:1048=1',
      'main:1030=5,main:1049=1,sets:1049=0,main:1027=0',
    ];
    const page = await openPage(site.browser, site.base);
    for (const sequence of sequences) {
      await pasteSettings(page, '');
      for (const choice of sequence.split(',')) {
        const [, pageName, id, value] = /^(\w+):(\d+)=(\d+)$/.exec(choice);
        const control = `#c-${pageName}-${id}`;
        const group = await page.$(`${control} >> xpath=ancestor::details`);
        await group.evaluate((details) => { details.open = true; });
        if (await page.getAttribute(control, 'type') === 'range') await page.fill(control, value);
        else await page.selectOption(control, { index: Number(value) });
      }
      assert.equal(await settingsOf(page), cli('settings', '--choose', sequence), sequence);
    }
    assert.deepEqual(page.problems, []);
  });

  test('a refused build shows the pool message and changes nothing', async () => {
    const page = await openPage(site.browser, site.base);
    const shown = await page.inputValue('#code');
    const short = withFields(cli('settings'), { 6: 0 });
    await pasteSettings(page, short);
    await page.click('#build');
    await page.waitForSelector('#message:not([hidden])');
    let refusal = '';
    try { cli('build', '--settings', short, '--seed', '1'); } catch (error) { refusal = error.stderr.trim(); }
    assert.equal(await page.textContent('#message'), refusal);
    assert.equal(await page.inputValue('#code'), shown);
  });
});

describe('watched builds', () => {
  test('show every step of hexwright-cli build --steps at Fast and end with the Instant world', async () => {
    for (let method = 0; method < 4; ++method) {
      for (const seed of [3, 77]) {
        const settings = withFields(cli('settings'), { 32: method, 33: 2 });
        const page = await watchLink(`#v=1&b=${seed}&s=${encodeURIComponent(settings)}`);
        const instant = cli('build', '--settings', withFields(settings, { 33: 3 }), '--seed', String(seed));
        await page.waitForFunction((code) => document.body.dataset.shown === code, instant, { timeout: 30000 });
        // A step that changes only the island work board shows the same code
        // again, which the box cannot tell from the last.
        const distinct = (codes) => codes.filter((code, index) => code !== codes[index - 1]);
        const shown = await page.evaluate(() => globalThis.codesShown);
        assert.deepEqual(shown, distinct(cli('build', '--settings', settings, '--seed', String(seed), '--steps').split('\n')),
          `method ${method} seed ${seed}`);
        // The steps drew only where each changed the board; the picture
        // they leave is the one the world draws whole, but for the rounding
        // of a picture scaled within a part of the canvas.
        await page.evaluate(() => {
          const canvas = document.getElementById('board');
          globalThis.watchedPixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        });
        await page.click('#zoom-in');
        await page.click('#zoom-fit');
        await page.waitForFunction((code) => document.getElementById('board').dataset.sharp === code, instant);
        const worst = await page.evaluate(() => {
          const canvas = document.getElementById('board');
          const whole = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          return whole.length === globalThis.watchedPixels.length ? whole.reduce((most, value, i) => Math.max(most, Math.abs(value - globalThis.watchedPixels[i])), 0) : Infinity;
        });
        assert.ok(worst <= 8, `method ${method} seed ${seed}: the watched build's last picture differs by ${worst}`);
        assert.deepEqual(page.problems, [], `method ${method} seed ${seed}`);
        await page.context().close();
      }
    }
  });

  test('a balanced build at Fast plays the steps of the world found, as the window does, and ends on it', async () => {
    const core = await loadPageCore();
    const settings = withFields(cli('settings'), { 33: 2 });
    const criteria = 'min-corner=5,max-corner=10';
    const distinct = (codes) => codes.filter((code, index) => code !== codes[index - 1]);
    const rearranged = [];
    // The first world passes; the first stage misses and the nearest is rearranged.
    for (const seed of [2, 5]) {
      const found = core.build({ settings, seed, balanced: true, tries: 60, criteria });
      const world = cli('build', '--settings', settings, '--seed', String(seed), '--balanced', '--tries', '60', ...criteriaOptions(criteria)).split('\n')[0];
      assert.equal(found.code, world);
      rearranged.push(found.rearranged);
      const page = await watchLink(`#v=1&b=${seed}&s=${encodeURIComponent(settings)}&bal=1&t=60&c=${encodeURIComponent(criteria)}`);
      await page.waitForFunction((code) => document.body.dataset.shown === code, world, { timeout: 30000 });
      const steps = distinct(cli('build', '--settings', settings, '--seed', String(found.state), '--steps').split('\n'));
      assert.deepEqual(await page.evaluate(() => globalThis.codesShown), found.rearranged ? [...steps, world] : steps, `seed ${seed}`);
      assert.deepEqual(page.problems, [], `seed ${seed}`);
      await page.context().close();
    }
    assert.deepEqual(rearranged, [false, true]);
  });

  test('the best world a stopped search offers is laid at Fast too', async () => {
    const core = await loadPageCore();
    const settings = withFields(cli('settings'), { 33: 2 });
    const criteria = 'max-corner=5,no-rearrange';
    const page = await watchLink(`#v=1&b=9&s=${encodeURIComponent(settings)}&bal=1&t=1000000&c=${encodeURIComponent(criteria)}`);
    await page.waitForFunction(() => /[\d,]{3,} of/.test(document.getElementById('message').textContent));
    await page.click('#stop');
    await page.waitForSelector('#offer:not([hidden])');
    const tried = Number(/after ([\d,]+) worlds/.exec(await page.textContent('#offer-words'))[1].replaceAll(',', ''));
    const best = core.build({ settings, seed: 9, balanced: true, tries: tried, criteria });
    await page.evaluate(() => { globalThis.codesShown = []; });
    await page.click('#show-offered');
    await page.waitForFunction((code) => document.body.dataset.shown === code, best.code);
    const steps = cli('build', '--settings', settings, '--seed', String(best.state), '--steps').split('\n');
    assert.deepEqual(await page.evaluate(() => globalThis.codesShown), steps.filter((code, index) => code !== steps[index - 1]));
    assert.deepEqual(page.problems, []);
  });

  test('a change of speed takes effect at the next step, and the build controls are off meanwhile', async () => {
    const page = await openPage(site.browser, site.base, { init: logCodeBox });
    await pasteSettings(page, withFields(cli('settings'), { 33: 0 }));
    await page.fill('#seed', '5');
    await page.click('#build');
    await page.waitForFunction(() => document.getElementById('build').disabled);
    assert.equal(await page.isDisabled('#code'), true);
    // At Slow the build would show its steps for most of a minute; after
    // Instant is chosen no further step shows, only the world.
    await page.$eval('#c-main-1048', (speed) => speed.addEventListener('change', () => { globalThis.shownBefore = globalThis.codesShown.length; }));
    await page.selectOption('#c-main-1048', '3');
    const world = cli('build', '--seed', '5');
    await page.waitForFunction((code) => document.body.dataset.shown === code, world);
    assert.deepEqual(await page.evaluate((code) => globalThis.codesShown.slice(globalThis.shownBefore).filter((shown) => shown !== code), world), []);
    assert.equal(await page.isDisabled('#build'), false);
    assert.deepEqual(page.problems, []);
  });

  test('a watched build given up while the board is readied for it leaves the world shown drawn', async () => {
    // A world of another size than the next build's, so that readying the
    // board for the build resizes it; the same world opened again then gives
    // the build up with nothing new to show.
    const world = cli('build', '--settings', cli('settings', '--preset', '7'), '--seed', '3');
    const page = await openPage(site.browser, `${site.base}#w=${world}`);
    await pasteSettings(page, withFields(cli('settings'), { 33: 0 }));
    await page.waitForFunction((code) => document.getElementById('board').dataset.sharp === code, world);
    const before = await page.$eval('#board', (canvas) => canvas.toDataURL());
    await page.evaluate((code) => new Promise((resolve) => {
      const canvas = document.getElementById('board');
      const width = canvas.width;
      const readied = () => {
        if (canvas.width === width) return requestAnimationFrame(readied);
        location.hash = `#w=${code}.`;
        resolve();
      };
      document.getElementById('build').click();
      readied();
    }), world);
    await page.waitForFunction(() => !document.getElementById('build').disabled);
    await page.waitForFunction((drawn) => document.getElementById('board').toDataURL() === drawn, before);
    assert.equal(await page.evaluate(() => document.body.dataset.shown), world);
    assert.deepEqual(page.problems, []);
  });
});

describe('remembered, and a way back', () => {
  test('Back and Forward step through the worlds, each restored by its code', async () => {
    const page = await openPage(site.browser, site.base);
    const worlds = [await page.inputValue('#code')];
    for (const seed of [1, 2]) {
      await page.fill('#seed', String(seed));
      await page.click('#build');
      await page.waitForFunction((old) => document.body.dataset.shown !== old, worlds.at(-1));
      worlds.push(await page.inputValue('#code'));
    }
    for (const index of [1, 0]) {
      await page.goBack();
      await page.waitForFunction((code) => document.body.dataset.shown === code, worlds[index]);
    }
    await page.goForward();
    await page.waitForFunction((code) => document.body.dataset.shown === code, worlds[1]);
    assert.equal(page.url(), `${site.base}#w=${worlds[1]}&v=1`);
    assert.deepEqual(page.problems, []);
  });

  test('a reload keeps the settings, the balance choices and the world; Reset asks first', async () => {
    const page = await openPage(site.browser, site.base);
    await page.selectOption('#c-main-1030', '2');
    await page.setChecked('#balanced', true);
    await page.setChecked('#criterion-max-corner', false);
    const settings = await settingsOf(page);
    const world = await page.inputValue('#code');
    await page.goto(site.base);
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await settingsOf(page), settings);
    assert.equal(await page.isChecked('#balanced'), true);
    assert.equal(await page.isChecked('#criterion-max-corner'), false);
    assert.equal(await page.inputValue('#code'), world);
    const questions = [];
    page.once('dialog', (dialog) => { questions.push(dialog.message()); dialog.dismiss(); });
    await page.evaluate(() => { document.getElementById('settings-text-box').open = true; });
    await page.click('#reset-settings');
    assert.equal(await settingsOf(page), settings);
    page.once('dialog', (dialog) => dialog.accept());
    await page.click('#reset-settings');
    assert.equal(await settingsOf(page), cli('settings'));
    assert.deepEqual(questions, ['Are you sure you want to reset all settings to the default?']);
  });

  test('after a share link the controls show its size and keep the other choices; after a build link the seed box is empty', async () => {
    const settings = withFields(cli('settings', '--preset', '2'), { 32: 0 });
    const page = await openPage(site.browser, `${site.base}#v=1&b=99&s=${encodeURIComponent(settings)}`);
    assert.equal(await page.inputValue('#seed'), '');
    assert.equal(await settingsOf(page), settings);
    const first = await page.inputValue('#code');
    await page.click('#build');
    await page.waitForFunction((old) => document.body.dataset.shown !== old, first);
    const friend = cli('build', '--settings', cli('settings', '--preset', '7'), '--seed', '4');
    await page.evaluate((code) => { location.hash = `#w=${code}&v=1`; }, friend);
    await page.waitForFunction((code) => document.body.dataset.shown === code, friend);
    // The controls show the friend's size (the 67 hexes of preset 7, which
    // these sets offer) and keep every other choice.
    assert.equal(await settingsOf(page), withFields(settings, { 29: 5 }));
    const small = cli('build', '--settings', withFields(cli('settings'), { 29: 0, 30: 10 }), '--seed', '4');
    await pasteSettings(page, '');
    await page.evaluate((code) => { location.hash = `#w=${code}&v=1`; }, small);
    await page.waitForFunction((code) => document.body.dataset.shown === code, small);
    assert.equal((await settingsOf(page)).split(',')[29], '0');
  });
});

describe('statistics in players\' words', () => {
  test('corners and harbours are named by what is on the board, and a row lights its place', async () => {
    const code = cli('build', '--settings', cli('settings', '--preset', '1'), '--seed', '2026');
    const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`);
    // The verdict under the buttons, in words even where a plural is untranslated.
    assert.match(await page.textContent('#verdict'), /^(Balanced: meets every chosen criterion\.|Not balanced: misses \d+ of \d+ criteria\.)$/);
    await showPanel(page, 'statistics');
    const words = await page.$$eval('#stats .place', (places) => places.map((place) => place.textContent));
    assert.ok(words.length >= 5);
    for (const text of words) assert.match(text, /^((sheep|ore|wood|clay|wheat|gold) \d+|desert|sea)(, ((sheep|ore|wood|clay|wheat|gold) \d+|desert|sea)){2}$|harbour/, text);
    assert.equal(await page.$$eval('#stats', ([stats]) => /\(\d+,-?\d+\)/.test(stats.textContent)), false, 'no grid coordinates');
    await page.hover('#stats .places .place');
    assert.equal(await page.isVisible('.board-light'), true);
    assert.equal(await page.getAttribute('#stats .places .place', 'class'), 'place lit');
    await page.hover('#stats .seats .place');
    assert.equal(await page.getAttribute('#stats .seats .place', 'class'), 'place lit');
    // A finger that leaves the list (to scroll up to the board) leaves the
    // tapped place lit; a mouse that leaves it does not.
    const leave = (pointerType) => page.$eval('#stats', (stats, type) => {
      stats.dispatchEvent(new PointerEvent('pointerleave', { pointerType: type }));
    }, pointerType);
    await leave('touch');
    assert.equal(await page.isVisible('.board-light'), true, 'a finger lifted');
    await leave('mouse');
    assert.equal(await page.isVisible('.board-light'), false, 'the mouse gone');
    // The explanations open on a tap.
    await page.click('#stats dt details summary');
    assert.equal(await page.isVisible('#stats dt details p'), true);
  });
});

describe('files, pictures and print', () => {
  test('world code and settings files are the window\'s bytes, and open again', async () => {
    const page = await openPage(site.browser, site.base);
    await page.selectOption('#c-main-1030', '3');
    const settings = await settingsOf(page);
    const code = await page.inputValue('#code');
    await showPanel(page, 'share');
    const [world] = await Promise.all([page.waitForEvent('download'), page.click('#save-code')]);
    assert.equal(fs.readFileSync(await world.path(), 'utf8'), code);
    await page.evaluate(() => { document.getElementById('settings-text-box').open = true; });
    await showPanel(page, 'settings');
    const [saved] = await Promise.all([page.waitForEvent('download'), page.click('#save-settings')]);
    assert.equal(fs.readFileSync(await saved.path(), 'utf8'), settings);
    // Files with Windows line ends and further lines open as the window reads them.
    const other = cli('build', '--seed', '12');
    const otherSettings = withFields(cli('settings'), { 32: 2 });
    await showPanel(page, 'share');
    await page.setInputFiles('#file-picker', { name: 'friend.hwc', mimeType: 'text/plain', buffer: Buffer.from(`${other}\r\nmore\r\n`) });
    await page.waitForFunction((shown) => document.body.dataset.shown === shown, other);
    await page.setInputFiles('#file-picker', { name: 'table.hws', mimeType: 'text/plain', buffer: Buffer.from(`${otherSettings}\r\n1,1,1\r\n`) });
    await page.waitForFunction((text) => document.getElementById('settings-text').value === text, otherSettings);
    // A line longer than a file line is cut where the window cuts it.
    const long = `${other}${' '.repeat(5000)}AAAA`;
    await page.setInputFiles('#file-picker', { name: 'long.hwc', mimeType: 'text/plain', buffer: Buffer.from(long) });
    await page.waitForFunction((shown) => document.body.dataset.shown === shown, other);
    assert.deepEqual(page.problems, []);
  });

  // Each type as the window writes it: PNG and BMP with the desktop's pixels
  // (BMP in its very header bytes), JPEG as lossy as the window's.
  test('the saved picture at 2x in each type is hexwright-cli render --scale 2', async () => {
    const page = await openPage(site.browser, site.base);
    const code = await page.inputValue('#code');
    await showPanel(page, 'share');
    await page.selectOption('#picture-scale', '2');
    for (const [format, file, mean, close] of [['png', 'png', 1, 0.995], ['bmp', 'bmp', 1, 0.995], ['jpeg', 'jpg', 3, 0.95]]) {
      await page.selectOption('#picture-format', format);
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-picture')]);
      assert.equal(download.suggestedFilename(), `hexwright.${file}`);
      const saved = path.join(scratch, `saved.${file}`);
      fs.copyFileSync(await download.path(), saved);
      cli('render', code, '--image', path.join(scratch, `cli.${file}`), '--scale', '2');
      const [ours, window] = [saved, path.join(scratch, `cli.${file}`)].map((name) => fs.readFileSync(name));
      if (format === 'bmp') {
        assert.deepEqual(ours.subarray(0, 54), window.subarray(0, 54));
        assert.equal(ours.length, window.length);
      }
      if (format === 'jpeg') assert.deepEqual([...ours.subarray(0, 3)], [0xff, 0xd8, 0xff]);
      const difference = await page.evaluate(async (names) => {
        const load = async (src) => {
          const image = new Image();
          image.src = src;
          await image.decode();
          const canvas = Object.assign(document.createElement('canvas'), { width: image.width, height: image.height });
          canvas.getContext('2d').drawImage(image, 0, 0);
          return canvas.getContext('2d').getImageData(0, 0, image.width, image.height);
        };
        const [a, b] = [await load(`/__test/${names[0]}`), await load(`/__test/${names[1]}`)];
        if (a.width !== b.width || a.height !== b.height) return { size: [a.width, a.height, b.width, b.height] };
        let sum = 0;
        let near = 0;
        for (let i = 0; i < a.data.length; i += 4) {
          let worst = 0;
          for (let c = 0; c < 3; ++c) {
            const d = Math.abs(a.data[i + c] - b.data[i + c]);
            sum += d;
            worst = Math.max(worst, d);
          }
          if (worst <= 8) ++near;
        }
        return { mean: sum / (a.data.length * 0.75), close: near / (a.data.length / 4) };
      }, [`saved.${file}`, `cli.${file}`]);
      assert.equal(difference.size, undefined, `${format}: sizes ${difference.size}`);
      assert.ok(difference.mean <= mean, `${format}: mean ${difference.mean}`);
      assert.ok(difference.close >= close, `${format}: close ${difference.close}`);
    }
    assert.deepEqual(page.problems, []);
  });

  test('print shows the board, the link and the QR code, and none of the controls', async () => {
    const page = await openPage(site.browser, site.base);
    await page.emulateMedia({ media: 'print' });
    for (const shown of ['#board', '#print-qr svg', '#print-link']) assert.equal(await page.isVisible(shown), true, shown);
    for (const hidden of ['#build', '#tabs', '#zoom', '#c-main-1030']) assert.equal(await page.isVisible(hidden), false, hidden);
    assert.equal(await page.textContent('#print-link'), await page.inputValue('#link'));
    await page.emulateMedia({ media: 'screen' });
    assert.equal(await page.isVisible('#print-link'), false);
  });
});

describe('about, tips and keys', () => {
  test('About shows the version, the website and the picture, in the window\'s words', async () => {
    const page = await openPage(site.browser, site.base, { init: () => localStorage.setItem('hexwright.language', 'de') });
    await page.click('#about-open');
    await page.waitForFunction(() => document.getElementById('about-picture')?.naturalWidth === 64);
    const version = cli('--version').replace('hexwright-cli ', '');
    assert.deepEqual(await page.evaluate(() => {
      const link = document.getElementById('about-link');
      return [document.getElementById('about-title').textContent, document.getElementById('about-version').textContent,
        link.href, link.target, link.rel, document.querySelector('#about form button').textContent];
    }), ['Über Hexwright', `Hexwright v${version}`, 'https://hexwright.github.io/', '_blank', 'noopener', 'OK']);
    // OK has the focus, as the window's default button; Escape closes and gives it back.
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
    assert.deepEqual(await axeViolations(page), []);
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#about'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'about-open');
    assert.deepEqual(page.problems, []);
  });

  test('the controls carry the window\'s tips, in the page\'s language', async () => {
    const page = await openPage(site.browser, site.base, { init: () => localStorage.setItem('hexwright.language', 'de') });
    const tips = JSON.parse(fs.readFileSync(path.join(process.env.HEXWRIGHT_PAGE_DIR, 'catalogues', 'de.json'), 'utf8')).ControlTips;
    // They come once the page is ready.
    await page.waitForFunction(() => document.getElementById('c-ports-1026').title);
    const titles = await page.$$eval('#configuration select, #configuration input, #open-code', (controls) => controls.map((control) => [control.id, control.title]));
    for (const [id, title] of titles) assert.ok(Object.values(tips).includes(title), `${id}: ${title}`);
    for (const [id, english] of [['c-main-1048', 'How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.'],
      ['c-sets-1053', 'Base game boxes of this edition: 0 or 1.'], ['c-ports-1021', 'How many ports of this kind a build may use, from none to all the sets at hand hold.']]) {
      assert.equal(await page.getAttribute(`#${id}`, 'title'), tips[english], id);
    }
    // The window's key is not the page's.
    assert.equal(await page.getAttribute('#build', 'title'), 'Baut eine neue Welt mit diesen Einstellungen (B).');
  });

  test('B builds a new world, but not typed into a box or while a box is open', async () => {
    const page = await openPage(site.browser, site.base);
    const shown = () => page.evaluate(() => document.body.dataset.shown);
    const first = await shown();
    await page.click('#seed');
    await page.keyboard.press('b');
    await page.click('#about-open');
    await page.waitForSelector('#about[open]');
    await page.keyboard.press('b');
    await page.keyboard.press('Escape');
    await page.click('#verdict');
    await page.keyboard.press('Control+b');
    assert.equal(await shown(), first);
    assert.equal(await page.inputValue('#seed'), 'b');
    await page.fill('#seed', '');
    // A checkbox takes no letters.
    await page.focus('#balanced');
    await page.keyboard.press('b');
    await page.waitForFunction((before) => document.body.dataset.shown !== before, first);
    assert.deepEqual(page.problems, []);
  });
});

describe('tolerant links and safe input', () => {
  test('codes with stray characters open the clean world, from the link and the code box', async () => {
    const code = cli('build', '--seed', '21');
    const page = await openPage(site.browser, site.base);
    for (const messy of [`${code}.`, `${code.slice(0, 5)}.${code.slice(5)}`, `${code.slice(0, 8)} ${code.slice(8)}`,
      `${code.slice(0, 10)}\n${code.slice(10)}`]) {
      const linked = await openPage(site.browser, `${site.base}#w=${encodeURIComponent(messy)}&v=1`);
      await linked.waitForFunction((shown) => document.body.dataset.shown === shown, code);
      assert.equal(await linked.inputValue('#code'), code, JSON.stringify(messy));
      assert.equal(await linked.isHidden('#message'), true);
      await linked.context().close();
      await showPanel(page, 'share');
      for (const text of [messy, `${site.base}#w=${messy}&v=1`, cli('link', code)]) {
        await page.fill('#code', text);
        await page.click('#open-code');
        await page.waitForFunction((shown) => document.getElementById('code').value === shown, code);
        assert.equal(await page.evaluate(() => document.body.dataset.shown), code, JSON.stringify(text));
      }
    }
  });

  test('an over-long paste is refused with its length, and the page goes on working', async () => {
    const page = await openPage(site.browser, site.base);
    const shown = await page.inputValue('#code');
    await showPanel(page, 'share');
    await page.evaluate(() => { document.getElementById('code').value = 'A'.repeat(3 * 1024 * 1024); });
    await page.click('#open-code');
    await page.waitForSelector('#message:not([hidden])');
    assert.match(await page.textContent('#message'), /3,145,728 characters/);
    assert.equal(await page.evaluate(() => document.body.dataset.shown), shown);
    await showPanel(page, 'settings');
    await page.evaluate(() => {
      const box = document.getElementById('settings-text');
      box.value = '1,'.repeat(2 * 1024 * 1024);
      box.dispatchEvent(new Event('change'));
    });
    assert.match(await page.textContent('#message'), /4,194,304 characters/);
    await page.fill('#seed', '6');
    await page.click('#build');
    await page.waitForFunction((code) => document.body.dataset.shown === code, cli('build', '--seed', '6'));
    assert.deepEqual(page.problems, []);
  });

  test('a world opened during a balanced search stays when the search would end', async () => {
    const page = await openPage(site.browser, site.base);
    await page.evaluate(() => { location.hash = '#v=1&b=2&bal=1&t=1000000&c=max-corner%3D5,no-rearrange'; });
    await page.waitForSelector('#stop:not([hidden])');
    const friend = cli('build', '--seed', '44');
    await page.evaluate((code) => { location.hash = `#w=${code}&v=1`; }, friend);
    await page.waitForFunction((code) => document.body.dataset.shown === code, friend);
    await page.waitForSelector('#stop', { state: 'hidden' });
    assert.equal(await page.isDisabled('#build'), false);
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => document.body.dataset.shown), friend);
    assert.ok(page.url().endsWith(`#w=${friend}&v=1`));
    // The search ended with it: it counts no more and offers nothing.
    assert.equal(await page.isHidden('#message'), true);
    assert.equal(await page.isHidden('#offer'), true);
  });
});
