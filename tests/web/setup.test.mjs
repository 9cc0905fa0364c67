// The page's Setup panel and guided layout in headless Chromium: the sheet is
// the CLI's, and the guide lights every hex and harbour once, forward and back.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { cli, pageDir } from './core-support.mjs';
import { launchBrowser, openPage, serve, showPanel } from './page-support.mjs';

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

const preset = cli('settings', '--preset', '1');
const code = cli('build', '--settings', preset, '--seed', '8');

test('the Setup panel shows the CLI\'s sheet and the guide steps through every piece', async () => {
  const page = await openPage(browser, `${base}#w=${code}&v=1`);
  await showPanel(page, 'setup');
  const sheet = await page.locator('#setup-sheet').innerText();
  for (const line of cli('setup', code).split('\n').map((text) => text.trim()).filter(Boolean)) {
    assert.ok(sheet.includes(line), line);
  }
  const setup = JSON.parse(cli('setup', code, '--json'));
  const hexes = setup.rows.flatMap((row) => row.hexes).length;
  const harbours = setup.harbourPlaces.length;
  for (const byRows of [false, true]) {
    await page.setChecked('#guide-rows', byRows);
    await page.click('#lay-out');
    const steps = (byRows ? setup.rows.length : hexes) + harbours;
    const seen = [];
    const read = () => page.evaluate(() => [document.getElementById('guide-what').textContent,
      document.getElementById('guide-where').textContent, document.querySelector('.guide-light')?.getAttribute('style')]);
    seen.push(await read());
    for (let i = 1; i < steps; ++i) {
      // Taps on the guide and the arrow key both step on.
      if (i % 2) await page.keyboard.press('ArrowRight');
      else await page.click('#guide-what');
      seen.push(await read());
    }
    assert.equal(new Set(seen.map(([, where, light]) => `${where}|${light}`)).size, steps);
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
  assert.deepEqual(page.problems, []);
  await page.close();
});
