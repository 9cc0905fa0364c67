// The page in headless Chromium: its drawing, builds, searches, statistics,
// links and QR code agree with hexwright-cli.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { cli, pageDir, withFields, worldsOfEverySize } from './core-support.mjs';
import { axeViolations, openPage, pasteSettings, servePageAndBrowser, showPanel } from './page-support.mjs';

// The page's drawing may differ from the desktop's by antialiasing only: mean
// absolute difference per channel at most 1, and 99.5 % of pixels within 8 on
// every channel.
const meanBound = 1;
const closeShare = 0.995;
const closeBound = 8;

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'hexwright-page-'));
const site = servePageAndBrowser(pageDir, scratch);
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

describe('drawing', () => {
  test('equals hexwright-cli render at scale 1 for every size type', async () => {
    const page = await openPage(site.browser, site.base);
    for (const [sizeType, code] of worldsOfEverySize().entries()) {
      const png = path.join(scratch, `size-${sizeType}.png`);
      cli('render', code, '--image', png);
      assertDrawnAlike(await differenceFromCli(page, code, `/__test/size-${sizeType}.png`), `size type ${sizeType}`);
    }
    assert.deepEqual(page.problems, []);
  });

  test('equals hexwright-cli render at the sharper scales the page serves', async () => {
    const page = await openPage(site.browser, site.base);
    const scales = (await page.evaluate(() => globalThis.sheetScales)).filter((scale) => scale > 1);
    // The CLI draws the largest boards at 3x smaller than asked.
    const worlds = worldsOfEverySize();
    for (const scale of scales) {
      for (const code of scale < 3 ? [worlds[0], worlds[13]] : [worlds[0]]) {
        // A picture a name of its own: the page keeps an image it loaded by its address.
        const name = `scale-${scale}-${code.charAt(0)}.png`;
        cli('render', code, '--image', path.join(scratch, name), '--scale', String(scale));
        assertDrawnAlike(await differenceFromCli(page, code, `/__test/${name}`, { scale }), `scale ${scale} ${code.charAt(0)}`);
      }
    }
    assert.deepEqual(page.problems, []);
  });

  test('draws a watched build\'s steps as the window\'s board view shows them', async () => {
    const page = await openPage(site.browser, site.base);
    // The island grown faded over the main board in the lower left quarter,
    // the height map and the land mask under the tiles laid so far, and the
    // plain board, on a rectangle and on the hexagon boards.
    const largest = cli('settings', '--preset', '7');
    const cases = [[withFields(cli('settings'), { 32: 1, 33: 2 }), 7, [4, 12, 60]],
      [withFields(largest, { 32: 1, 33: 2 }), 5, [6, 90]],
      [withFields(cli('settings'), { 32: 2, 33: 2 }), 5, [1, 2, 3, 30]],
      [withFields(largest, { 32: 2, 33: 2 }), 9, [3, 70]]];
    for (const [settings, seed, steps] of cases) {
      for (const step of steps) {
        for (const scale of [1, 2]) {
          const name = `step-${settings.length}-${seed}-${step}-${scale}.png`;
          cli('build', '--settings', settings, '--seed', String(seed), '--steps', '--image', path.join(scratch, name),
            '--view-step', String(step), '--scale', String(scale));
          assertDrawnAlike(await differenceFromCli(page, '', `/__test/${name}`, { scale, step: [settings, seed, step] }),
            `seed ${seed} step ${step} at ${scale}x`);
        }
      }
    }
    assert.deepEqual(page.problems, []);
  });

  test('numbers the seats chosen on its balance marks as hexwright-cli render does', async () => {
    const page = await openPage(site.browser, site.base);
    const code = cli('build', '--settings', cli('settings', '--preset', '4'), '--seed', '61');
    for (const seats of [0, 3, 8]) {
      const png = path.join(scratch, `marks-${seats}.png`);
      cli('render', code, '--image', png, '--balance-marks', ...(seats ? ['--seats', String(seats)] : []));
      const alike = await differenceFromCli(page, code, `/__test/marks-${seats}.png`, { marks: true, seats });
      // The badges' numbers are text, which Chromium and Qt rasterise each
      // their own way: 99 % of pixels close here.
      assertDrawnAlike(alike, `${seats} seats`, 0.99);
      const otherSeats = await differenceFromCli(page, code, `/__test/marks-${seats}.png`, { marks: true, seats: seats === 3 ? 8 : 3 });
      assert.ok(otherSeats.mean > alike.mean, `${seats} seats: another seat count draws no other badges`);
    }
    assert.deepEqual(page.problems, []);
  });
});

// How the page's drawing of a world differs from a PNG of the CLI's at the
// same scale; with `step` ([settings, seed, step from 1]), the board view of
// that step of a watched build instead.
function differenceFromCli(page, code, png, { marks = false, seats = 0, scale = 1, step } = {}) {
  return page.evaluate(async ({ code, png, marks, seats, scale, step }) => {
    const { loadCore } = await import('./core.js');
    const { paintPlan } = await import('./painter.js');
    const core = await loadCore(globalThis.createHexwrightCore);
    const drawn = document.createElement('canvas');
    const viewOf = ([settings, seed, index]) => {
      const [stepCode, island, mode, greys] = core.buildSteps(settings, seed).steps[index - 1];
      return core.viewScene({ code: stepCode, island, mode, greys });
    };
    await paintPlan(drawn, step ? viewOf(step) : core.scene(code, marks, seats), scale, [scale]);
    const image = new Image();
    image.src = png;
    await image.decode();
    const reference = document.createElement('canvas');
    reference.width = image.width;
    reference.height = image.height;
    reference.getContext('2d').drawImage(image, 0, 0);
    if (drawn.width !== image.width || drawn.height !== image.height) {
      return { size: [drawn.width, drawn.height, image.width, image.height] };
    }
    const a = drawn.getContext('2d').getImageData(0, 0, drawn.width, drawn.height).data;
    const b = reference.getContext('2d').getImageData(0, 0, image.width, image.height).data;
    let sum = 0;
    let close = 0;
    for (let i = 0; i < a.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(a[i + c] - b[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst <= 8) ++close;
    }
    const pixels = a.length / 4;
    return { mean: sum / (pixels * 3), close: close / pixels };
  }, { code, png, marks, seats, scale, step });
}

function assertDrawnAlike(difference, what, share = closeShare) {
  assert.equal(difference.size, undefined, `${what}: canvas sizes differ`);
  assert.ok(difference.mean <= meanBound, `${what}: mean difference ${difference.mean}`);
  assert.ok(difference.close >= share, `${what}: ${difference.close} of pixels within ${closeBound}`);
}

// Builds through the page's own controls; preset 0 stands for the defaults.
async function buildInPage(page, { preset = 0, method, seed, balanced = false, rearrange = true, criteria = {} }) {
  if (preset) await page.selectOption('#c-main-1030', String(preset));
  else await pasteSettings(page, '');
  if (method !== undefined) await page.selectOption('#c-main-1037', String(method));
  await page.fill('#seed', String(seed));
  await page.setChecked('#balanced', balanced);
  if (balanced) await page.setChecked('#rearrange', rearrange);
  for (const [name, bound] of Object.entries(criteria)) {
    if (bound === false) await page.setChecked(`#criterion-${name}`, false);
    else {
      await page.setChecked(`#criterion-${name}`, true);
      await page.fill(`#bound-${name}`, String(bound));
    }
  }
  const before = await page.inputValue('#code');
  await page.click('#build');
  await page.waitForFunction((old) => document.querySelector('#code').value !== old, before);
  return page.inputValue('#code');
}

describe('builds', () => {
  test('give the CLI world codes for every preset and method, plain and balanced', async () => {
    const page = await openPage(site.browser, site.base);
    for (let preset = 0; preset <= 7; ++preset) {
      const settingsOfPreset = preset ? cli('settings', '--preset', String(preset)) : cli('settings');
      for (let method = 0; method < 4; ++method) {
        const settings = withFields(settingsOfPreset, { 32: method });
        const seed = 1000 + preset * 4 + method;
        assert.equal(await buildInPage(page, { preset, method, seed }),
          cli('build', '--settings', settings, '--seed', String(seed)), `preset ${preset} method ${method}`);
      }
    }
    const settings = withFields(cli('settings', '--preset', '1'), { 32: 2 });
    assert.equal(await buildInPage(page, { preset: 1, method: 2, seed: 77, balanced: true, criteria: { 'max-corner': 11, 'red-apart': false } }),
      cli('build', '--settings', settings, '--seed', '77', '--balanced', '--max-corner', '11', '--no-red-apart').split('\n')[0]);
    // The criteria chosen before stay chosen.
    assert.equal(await buildInPage(page, { preset: 1, method: 2, seed: 78, balanced: true, rearrange: false, criteria: { 'max-group': 1 } }),
      cli('build', '--settings', settings, '--seed', '78', '--balanced', '--max-corner', '11', '--no-red-apart', '--max-group', '1',
        '--no-rearrange').split('\n')[0]);
    assert.deepEqual(page.problems, []);
  });

  test('a build link builds the CLI world and then offers the world link', async () => {
    const settings = withFields(cli('settings', '--preset', '2'), { 32: 3 });
    const expected = cli('build', '--settings', settings, '--seed', '4242', '--balanced', '--tries', '50', '--max-corner', '12', '--two-twelve-apart').split('\n')[0];
    const page = await openPage(site.browser, `${site.base}#v=1&b=4242&p=2&m=3&bal=1&t=50&c=two-twelve-apart`);
    assert.equal(await page.inputValue('#code'), expected);
    assert.equal(await page.inputValue('#link'), `${site.base}#w=${expected}&v=1`);
    const withSeats = await openPage(site.browser, `${site.base}#v=1&b=4242&p=2&m=3&bal=1&t=50&c=two-twelve-apart,seats%3D5`);
    assert.equal(await withSeats.inputValue('#seats'), '5');
    const pasted = await openPage(site.browser, `${site.base}#v=1&b=9&s=${encodeURIComponent(settings)}`);
    assert.equal(await pasted.inputValue('#code'), cli('build', '--settings', settings, '--seed', '9'));
    const note = (shown) => shown.waitForFunction(() => document.getElementById('build-note').textContent)
      .then(() => shown.textContent('#build-note'));
    assert.match(await note(pasted), /^Built from the link's settings and seed/);
    // Settings of which nothing could be read are the defaults, and the note says so.
    const unread = await openPage(site.browser, `${site.base}#v=1&b=9&s=garbage!`);
    assert.equal(await unread.inputValue('#code'), cli('build', '--settings', 'garbage!', '--seed', '9'));
    assert.match(await note(unread), /^None of the link's settings could be read/);
  });
});

describe('long searches', () => {
  // Whole worlds only, and no world has every corner at 5 pips or fewer: the
  // search would try a million worlds.
  const hopeless = (seed) => `#v=1&b=${seed}&bal=1&t=1000000&c=max-corner%3D5,no-rearrange`;
  const progress = /^Looking for a balanced world\.\.\. ([\d,]+) of 1,000,000 worlds tried\. The best so far misses: corner \d+ \(at most 5\)\.$/;
  const offer = /^Stopped after ([\d,]+) worlds\. Show the best one found\? It misses: corner \d+ \(at most 5\)\.$/;
  const count = (text, pattern) => Number(pattern.exec(text)[1].replaceAll(',', ''));
  // Stops the search once it has tried `tried` worlds; what Stop offers.
  async function stopAfter(page, tried) {
    await page.waitForFunction(({ source, least }) => {
      const found = new RegExp(source).exec(document.getElementById('message').textContent);
      return found && Number(found[1].replaceAll(',', '')) >= least;
    }, { source: progress.source, least: tried });
    await page.click('#stop');
    await page.waitForSelector('#offer:not([hidden])');
    return page.textContent('#offer-words');
  }

  test('run beside a usable page, count their worlds and best miss, and at Stop offer the best world found', async () => {
    const code = cli('build', '--seed', '12');
    const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`);
    await page.waitForFunction((shown) => document.body.dataset.shown === shown, code);
    // The count, the best miss and the offer lie over the board: nothing moves.
    await page.evaluate(() => {
      globalThis.shifted = 0;
      new PerformanceObserver((list) => { for (const entry of list.getEntries()) if (!entry.hadRecentInput) globalThis.shifted += entry.value; }).observe({ type: 'layout-shift' });
    });
    await page.evaluate((hash) => { location.hash = hash; }, hopeless(5));
    await page.waitForSelector('#stop:not([hidden])');
    assert.equal(await page.isDisabled('#build'), true);
    assert.equal(await page.isChecked('#rearrange'), false);
    // The message counts the worlds tried as the search goes on.
    const first = await page.textContent('#message');
    await page.waitForFunction((old) => document.getElementById('message').textContent !== old, first);
    assert.match(await page.textContent('#message'), progress);
    // The page answers while the search runs: the statistics follow the marks box.
    await showPanel(page, 'statistics');
    await page.setChecked('#marks', true);
    const kept = await stopAfter(page, 500);
    assert.match(kept, offer);
    assert.equal(await page.evaluate(() => globalThis.shifted), 0);
    assert.deepEqual(await axeViolations(page), []);
    assert.equal(await page.isDisabled('#build'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'show-offered');
    await page.click('#leave-offered');
    assert.equal(await page.isHidden('#offer'), true);
    assert.equal(await page.inputValue('#code'), code);
    // Escape leaves the offer too, and Build World takes the focus.
    await page.evaluate((hash) => { location.hash = hash; }, hopeless(8));
    await stopAfter(page, 1);
    await page.keyboard.press('Escape');
    assert.equal(await page.isHidden('#offer'), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'build');
    assert.equal(await page.inputValue('#code'), code);

    // The best world shown is the one a search of as many worlds finds.
    await page.evaluate((hash) => { location.hash = hash; }, hopeless(6));
    const words = await stopAfter(page, 750);
    const tried = count(words, offer);
    const best = cli('build', '--seed', '6', '--balanced', '--tries', String(tried), '--max-corner', '5', '--no-rearrange');
    await page.click('#show-offered');
    await page.waitForFunction((shown) => document.body.dataset.shown === shown, best);
    assert.equal(await page.isHidden('#offer'), true);
    assert.match(await page.textContent('#verdict'), /^Not balanced: misses 1 of \d criteria\.$/);
    // The next build runs as ever.
    await showPanel(page, 'settings');
    assert.equal(await buildInPage(page, { preset: 0, seed: 5 }), cli('build', '--seed', '5'));
    assert.deepEqual(page.problems, []);
  });

  test('that end without a balanced world say so in the window\'s words, and show the nearest', async () => {
    const page = await openPage(site.browser, `${site.base}#v=1&b=4&bal=1&t=30&c=max-corner%3D5,no-rearrange`);
    const nearest = cli('build', '--seed', '4', '--balanced', '--tries', '30', '--max-corner', '5', '--no-rearrange');
    assert.equal(await page.evaluate(() => document.body.dataset.shown), nearest);
    assert.match(await page.textContent('#message'), /^None of the 30 worlds tried meets every criterion\. This one misses: corner \d+ \(at most 5\)\.$/);
  });

  test('opened by a link on a page with no board yet still stop, and show the best world', async () => {
    const page = await openPage(site.browser, site.base + hopeless(7), { ready: false });
    const words = await stopAfter(page, 250);
    const best = cli('build', '--seed', '7', '--balanced', '--tries', String(count(words, offer)), '--max-corner', '5', '--no-rearrange');
    await page.click('#show-offered');
    await page.waitForFunction((shown) => document.body.dataset.shown === shown, best);
    await page.waitForSelector('body[data-ready="true"]');
    assert.deepEqual(page.problems, []);
  });
});

describe('statistics and sharing', () => {
  test('the panel shows the CLI figures', async () => {
    const code = cli('build', '--settings', cli('settings', '--preset', '2'), '--seed', '31');
    // The board's own seats, then three chosen in the criteria.
    for (const seats of [[], ['--seats', '3']]) {
      const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`);
      if (seats.length) {
        await page.setChecked('#balanced', true);
        await page.selectOption('#seats', '3');
      }
      const shown = await page.$$eval('[data-figure]', (cells) => cells.map((cell) => [cell.dataset.figure, cell.textContent]));
      const expected = JSON.parse(cli('stats', code, '--json', ...seats));
      assert.ok(shown.length > 30);
      assert.equal(shown.filter(([figurePath]) => /^seats\.\d+\.seat$/.test(figurePath)).length, expected.seats.length, seats.join(' '));
      for (const [figurePath, text] of shown) {
        const value = figurePath.split('.').reduce((object, key) => object[key], expected);
        assert.equal(text, figurePath === 'balanced' ? `balanced: ${value ? 'yes' : 'no'}` : String(value), `${seats.join(' ')} ${figurePath}`);
      }
      await page.context().close();
    }
  });

  test('the share link round-trips and its QR code decodes to it exactly', async () => {
    const page = await openPage(site.browser, site.base);
    const code = await page.inputValue('#code');
    const link = await page.inputValue('#link');
    assert.equal(link, `${site.base}#w=${code}&v=1`);
    const again = await openPage(site.browser, link);
    assert.equal(await again.inputValue('#code'), code);
    const picture = path.join(scratch, 'qr.png');
    await page.click('#share');
    await page.locator('#qr svg').screenshot({ path: picture });
    assert.equal(execFileSync('zbarimg', ['--raw', '-q', picture], { encoding: 'utf8' }).trim(), link);
  });

  // Settings whose land pool holds no tiles: no build can use them.
  const emptyLandPool = '1,0,1,0,0,0,0,0,0,0,0,0,0';

  test('bad links give a message and no exception', async () => {
    const code = cli('build', '--seed', '3');
    const bad = [`#w=${code.slice(0, -4)}&v=1`, `#w=${code}AAAA&v=1`, `#w=${'A'.repeat(500)}&v=1`, '#w=&v=1', '#w=!!!&v=1',
      `#w=${code}&v=9`, '#w=%E0%A4%A&v=1', '#nothing=1', '#v=1&b=-5', '#v=1&b=1&p=12', '#v=1&b=1&bal=1&c=max-corner%3D99', `#v=1&b=3&s=${emptyLandPool}`];
    for (const fragment of bad) {
      const page = await openPage(site.browser, site.base + fragment);
      await page.waitForSelector('#message:not([hidden])');
      assert.ok((await page.textContent('#message')).length > 10, fragment);
      // The message shows what it could not read, over a board.
      assert.match(await page.textContent('#message'), /It read: “/, fragment);
      await page.waitForFunction(() => document.body.dataset.shown);
      // Still usable: a good code opens.
      await showPanel(page, 'share');
      await page.fill('#code', code);
      await page.click('#open-code');
      await page.waitForFunction((shown) => document.body.dataset.shown === shown, code, { timeout: 5000 })
        .catch(async () => assert.fail(`${fragment}: ${await page.textContent('#message')} ${page.problems}`));
      assert.deepEqual(page.problems, [], fragment);
      await page.context().close();
    }
  });

  test('a bad link over a board leaves the board, its link and the choices, and says what it could not read', async () => {
    const code = cli('build', '--seed', '3');
    const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`);
    const settings = await page.inputValue('#settings-text');
    // Each link, and what the message says it read: a world's code, else the whole link.
    const links = [['#w=!!!&v=1', '!!!'], [`#w=${code}&v=9`], ['#nothing=1'], ['#v=1&b=1&bal=1&t=7&c=max-corner%3D99'],
      [`#v=1&b=3&bal=1&t=7&s=${emptyLandPool}`]];
    for (const [fragment, read = fragment.slice(1)] of links) {
      await page.evaluate((hash) => { location.hash = hash; }, fragment);
      await page.waitForFunction((end) => document.getElementById('message').textContent.endsWith(end), ` It read: “${read}”`)
        .catch(async () => assert.fail(`${fragment}: ${await page.textContent('#message')}`));
      assert.equal(await page.isHidden('#message'), false);
      assert.equal(await page.evaluate(() => document.body.dataset.shown), code, fragment);
      assert.equal(await page.inputValue('#link'), `${site.base}#w=${code}&v=1`, fragment);
      assert.equal(await page.inputValue('#settings-text'), settings, fragment);
      assert.equal(await page.isChecked('#balanced'), false, fragment);
      for (const id of ['build', 'share', 'copy', 'send', 'save-code']) assert.equal(await page.isDisabled(`#${id}`), false, `${fragment} ${id}`);
    }
    assert.deepEqual(page.problems, []);
  });

  test('with no world to show, nothing offers to share, save, print or zoom one', async () => {
    const page = await openPage(site.browser, site.base,
      { init: (settings) => localStorage.setItem('hexwright', JSON.stringify({ settings })), initArg: emptyLandPool });
    assert.match(await page.textContent('#message'), /land pool is too small/);
    assert.equal(await page.textContent('#board-loading'), 'No world yet: build one, or load a world code.');
    const worldCommands = ['share', 'copy', 'send', 'save-code', 'save-picture', 'print', 'zoom-in', 'zoom-out', 'zoom-fit'];
    for (const id of worldCommands) assert.equal(await page.isDisabled(`#${id}`), true, id);
    assert.equal(await page.isDisabled('#build'), false);
    // A world opened then offers them all.
    const code = cli('build', '--seed', '4');
    await page.evaluate((hash) => { location.hash = hash; }, `#w=${code}&v=1`);
    await page.waitForFunction((shown) => document.body.dataset.shown === shown, code);
    for (const id of worldCommands) assert.equal(await page.isDisabled(`#${id}`), false, id);
    assert.deepEqual(page.problems, []);
  });
});
