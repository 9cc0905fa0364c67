// The page in the reader's language: the browser's first spoken language, a
// choice kept in the browser, a shared link's language when the reader has
// none, <html lang>, and links that carry the language.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { pageDir } from './core-support.mjs';
import { openPage, servePageAndBrowser, showPanel } from './page-support.mjs';

const site = servePageAndBrowser(pageDir);

const catalogue = (code) => JSON.parse(fs.readFileSync(path.join(pageDir, 'catalogues', `${code}.json`), 'utf8'));
const words = (code, text) => catalogue(code).Page[text];
const buildText = (page) => page.$eval('#build', (button) => button.textContent);

test('the page speaks the browser\'s first language it knows, in <html lang> too', async () => {
  const page = await openPage(site.browser, site.base, { locale: 'pl-PL' });
  assert.equal(await page.$eval('html', (html) => html.lang), 'pl');
  assert.equal(await buildText(page), words('pl', 'Build World'));
  assert.deepEqual(page.problems, []);
});

test('a chosen language applies at once, is kept, and shared links carry it', async () => {
  const page = await openPage(site.browser, site.base, { locale: 'en-GB' });
  assert.equal(await buildText(page), 'Build World');
  await page.selectOption('#language', 'ja');
  await page.waitForFunction(() => document.documentElement.lang === 'ja');
  assert.equal(await buildText(page), words('ja', 'Build World'));
  await showPanel(page, 'share');
  assert.match(await page.$eval('#link', (field) => field.value), /&l=ja$/);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('html', (html) => html.lang), 'ja');
  assert.equal(await page.$eval('#language', (select) => select.value), 'ja');
  await page.selectOption('#language', '');
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  assert.equal(await buildText(page), 'Build World');
  assert.deepEqual(page.problems, []);
});

test('a link\'s language opens the board for a reader with no choice of their own, never over one', async () => {
  const page = await openPage(site.browser, `${site.base}#${'w=' + 'A'.repeat(8)}&l=de`, { locale: 'en-US' });
  assert.equal(await page.$eval('html', (html) => html.lang), 'de');
  await page.selectOption('#language', 'fr');
  await page.goto(`${site.base}#w=AAAAAAAA&l=de`);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('html', (html) => html.lang), 'fr');
});

test('the statistics name corners and harbours in the page\'s language, again after a switch', async () => {
  const page = await openPage(site.browser, site.base, { locale: 'pl-PL' });
  await showPanel(page, 'statistics');
  const placeWords = () => page.$$eval('#stats .place', (places) => places.map((place) => place.textContent).join(' '));
  assert.match(await placeWords(), /wełna|ruda|drewno|glina|zboże|morze|pustynia/);
  assert.doesNotMatch(await placeWords(), /\b(sheep|ore|wood|clay|wheat|sea)\b/);
  await showPanel(page, 'settings');
  await page.selectOption('#language', 'de');
  await page.waitForFunction(() => document.documentElement.lang === 'de');
  await showPanel(page, 'statistics');
  assert.match(await placeWords(), /Wolle|Erz|Holz|Lehm|Getreide|Meer|Wüste/);
  assert.deepEqual(page.problems, []);
});

test('the board in words, the criteria, the verdicts, refusals and link problems speak the page\'s language', async () => {
  const german = catalogue('de');
  const refusing = encodeURIComponent('1,0,1,0,0,0,0,0,0,0,0,0,0');
  let page = await openPage(site.browser, `${site.base}#v=1&b=3&s=${refusing}`, { locale: 'de-DE' });
  const message = () => page.$eval('#message', (element) => element.textContent);
  assert.match(await message(), /^Der Landvorrat ist um \d+ Felder? zu klein\./);
  await showPanel(page, 'share');
  await page.fill('#code', '#w=AB&v=3');
  await page.click('#open-code');
  assert.ok((await message()).startsWith(german.CriterionWords['This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.']
    .replace('%1', '3').replace('%2', '1')));
  const newer = await openPage(site.browser, `${site.base}#v=9&b=1`, { locale: 'de-DE' });
  assert.match(await newer.$eval('#message', (element) => element.textContent),
    /^Dieser Link stammt von einem neueren Hexwright \(Format 9\); diese Seite liest Format 1\./);
  await newer.context().close();
  await page.context().close();
  page = await openPage(site.browser, site.base, { locale: 'de-DE' });
  await page.waitForFunction(() => document.querySelector('#board-words li'));
  const boardWords = await page.$eval('#board-words', (element) => element.textContent);
  assert.match(boardWords, /Reihe 1: /);
  assert.doesNotMatch(boardWords, /\b(Row|sea|harbour|facing)\b/);
  const labels = await page.$$eval('#criteria-list label', (all) => all.map((label) => label.textContent));
  assert.ok(labels.includes(german.CriterionWords['Pip spread at most']), labels.join(' | '));
  await page.waitForFunction(() => document.querySelector('#qr svg'));
  assert.ok((await page.$eval('#qr', (element) => element.innerHTML)).includes(german.Page['QR code of the link']));
  await showPanel(page, 'setup');
  assert.match(await page.$eval('#setup-sheet h3', (heading) => heading.textContent), /^Aufbau: \d+ Felder \(/);
  await showPanel(page, 'statistics');
  const verdicts = await page.$$eval('#stats .verdicts li span', (all) => all.map((span) => span.textContent));
  assert.ok(verdicts.length > 0 && verdicts.every((text) => text === german.Page.FAIL || text === german.Page.pass), verdicts.join(' '));
  assert.deepEqual(page.problems, []);
});

test('the statistics\' table of resources keeps to a phone\'s panel in every language', async () => {
  for (const code of ['en', 'de', 'fr', 'es', 'it', 'nl', 'pl', 'pt-BR', 'ja', 'zh-CN']) {
    const page = await openPage(site.browser, site.base, { locale: code });
    await showPanel(page, 'statistics');
    const { table, room } = await page.$eval('#stats table.resources', (element) => ({ table: element.scrollWidth, room: element.parentElement.clientWidth }));
    assert.ok(table <= room, `${code}: the table takes ${table} px of ${room}`);
    await page.context().close();
  }
});

test('in every language a button named apart from its words has its words in its name, as speech control needs', async () => {
  const page = await openPage(site.browser, site.base);
  for (const code of await page.$$eval('#language option', (all) => all.map((option) => option.value).filter(Boolean))) {
    await page.selectOption('#language', code);
    await page.waitForFunction((code) => document.documentElement.lang === code, code);
    const apart = await page.$$eval('button[aria-label]', (all) => all
      .filter((element) => /\p{L}/u.test(element.textContent) && !element.getAttribute('aria-label').toLowerCase().includes(element.textContent.trim().toLowerCase()))
      .map((element) => `${element.id}: "${element.getAttribute('aria-label')}" for "${element.textContent.trim()}"`));
    assert.deepEqual(apart, [], code);
  }
  await page.context().close();
});
