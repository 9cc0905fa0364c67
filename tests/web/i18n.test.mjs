// The page's lookup: English until a catalogue is there, plural forms by the
// language's rules, numbers as the language writes them, and the language a
// reader gets.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { matchLanguage, modelText, setLanguage, startingLanguage, t, withLanguage } from '../../web/i18n.js';

const catalogues = {
  pl: {
    Page: { 'Build World': 'Zbuduj świat', '%n worlds tried': ['%n świat', '%n światy', '%n światów'] },
    Settings: { 'Random Tiles': 'Losowe pola' },
  },
  de: {
    Page: { 'Pip spread: %1': 'Punktspanne: %1' },
    Settings: { 'Random Tiles': 'Zufällige Felder', 'Hill Factor: %1': 'Hügelfaktor: %1', 'Sea Tiles: %1': 'Meer: %1' },
  },
};
const load = (code) => Promise.resolve(catalogues[code] ?? {});

test('without a catalogue every text is its English self, placeholders filled', async () => {
  await setLanguage('en', { fetchCatalogue: load, root: null });
  assert.equal(t('Build World'), 'Build World');
  assert.equal(t('%n worlds tried', { n: 1200 }), '1,200 worlds tried');
  assert.equal(t('Pip spread: %1', { args: [3] }), 'Pip spread: 3');
});

test('a language speaks its catalogue, by context, with its plural forms and numbers', async () => {
  await setLanguage('pl', { fetchCatalogue: load, root: null });
  assert.equal(t('Build World'), 'Zbuduj świat');
  assert.equal(t('Random Tiles', { context: 'Settings' }), 'Losowe pola');
  assert.equal(t('Random Tiles'), 'Random Tiles');
  const table = [[1, '1 świat'], [3, '3 światy'], [5, '5 światów'], [22, '22 światy'], [1000, '1000 światów']];
  for (const [n, expected] of table) assert.equal(t('%n worlds tried', { n }), expected);
  await setLanguage('de', { fetchCatalogue: load, root: null });
  assert.equal(t('Pip spread: %1', { args: [1234.5] }), 'Punktspanne: 1.234,5');
});

test('a catalogue that cannot be fetched leaves English', async () => {
  await setLanguage('ja', { fetchCatalogue: () => Promise.reject(new Error('offline')), root: null });
  assert.equal(t('Build World'), 'Build World');
});

test('the reader gets their choice, else the link\'s, else their browser\'s first spoken language', () => {
  const table = [
    [{ stored: 'ja', linked: 'de', preferred: ['fr'] }, 'ja'],
    [{ stored: null, linked: 'de', preferred: ['fr'] }, 'de'],
    [{ linked: 'xx', preferred: ['ru-RU', 'pt-PT', 'fr'] }, 'pt-BR'],
    [{ preferred: ['zh-TW', 'zh-Hans-CN'] }, 'zh-CN'],
    [{ preferred: ['ko'] }, 'en'],
    [{}, 'en'],
  ];
  for (const [input, expected] of table) assert.equal(startingLanguage(input), expected, JSON.stringify(input));
  assert.equal(matchLanguage('PL-pl'), 'pl');
  assert.equal(matchLanguage('zh-Hant'), null);
});

test('the model\'s words are translated whole, or a label by its name with its figures as the language writes them', async () => {
  await setLanguage('de', { fetchCatalogue: load, root: null });
  assert.equal(modelText('Random Tiles'), 'Zufällige Felder');
  assert.equal(modelText('Hill Factor: 0.50'), 'Hügelfaktor: 0,50');
  assert.equal(modelText('Sea Tiles: 1200/1300'), 'Meer: 1.200/1.300');
  assert.equal(modelText('1x'), '1x');
  assert.equal(withLanguage('https://h.example/#w=AB&v=1'), 'https://h.example/#w=AB&v=1&l=de');
  await setLanguage('en', { fetchCatalogue: load, root: null });
  assert.equal(modelText('Hill Factor: 0.50'), 'Hill Factor: 0.50');
  assert.equal(withLanguage('https://h.example/#w=AB&v=1'), 'https://h.example/#w=AB&v=1');
});
