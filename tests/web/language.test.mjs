// The page in the reader's language: the browser's first spoken language, a
// choice kept in the browser, a shared link's language when the reader has
// none, <html lang>, and links that carry the language.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pageDir } from './core-support.mjs';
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

const catalogue = (code) => JSON.parse(fs.readFileSync(path.join(pageDir, 'catalogues', `${code}.json`), 'utf8'));
const words = (code, text) => catalogue(code).Page[text];
const buildText = (page) => page.$eval('#build', (button) => button.textContent);

test('the page speaks the browser\'s first language it knows, in <html lang> too', async () => {
  const page = await openPage(browser, base, { locale: 'pl-PL' });
  assert.equal(await page.$eval('html', (html) => html.lang), 'pl');
  assert.equal(await buildText(page), words('pl', 'Build World'));
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test('a chosen language applies at once, is kept, and shared links carry it', async () => {
  const page = await openPage(browser, base, { locale: 'en-GB' });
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
  await page.context().close();
});

test('a link\'s language opens the board for a reader with no choice of their own, never over one', async () => {
  const page = await openPage(browser, `${base}#${'w=' + 'A'.repeat(8)}&l=de`, { locale: 'en-US' });
  assert.equal(await page.$eval('html', (html) => html.lang), 'de');
  await page.selectOption('#language', 'fr');
  await page.goto(`${base}#w=AAAAAAAA&l=de`);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.$eval('html', (html) => html.lang), 'fr');
  await page.context().close();
});

test('the statistics name corners and harbours in the page\'s language, again after a switch', async () => {
  const page = await openPage(browser, base, { locale: 'pl-PL' });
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
  await page.context().close();
});
