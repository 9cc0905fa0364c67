// The page's words in the reader's language. Every text a person reads goes
// through t(): the English text is the key, the catalogues are generated at
// build time from the window's translations (translations/*.ts, by
// scripts/translations.py), so each text is translated once for both. Only
// the chosen language's catalogue is fetched.
//
//   t('Build World')                              a text of the page
//   t('%n worlds tried', { n: count })            a plural, %n written as the language writes numbers
//   t('Pip spread: %1', { args: [spread] })       %1, %2 ... in order; numbers formatted
//   t('Random Tiles', { context: 'Settings' })    a text the window has too, under its context
//
//   marked('Board Settings')                      a text for a table, found by the catalogue's
//                                                 script and translated where it is shown: t(row.title)
//   marked('Shows ...', { context: 'ControlTips' })  the same under a window's context
//   modelText('Sea Tiles: 12/30')                 a text of the core's configuration model
//
// In index.html an element with data-i18n="English text" shows that text
// translated; data-i18n-label="...", data-i18n-placeholder="..." and
// data-i18n-title="..." do the same for its aria-label, placeholder and title.
// data-i18n-context="hexwright::CAboutDlg" looks its texts up under a window's
// context, where the page says what the window says; data-i18n-tip="..." is
// the title a control has in the window too (context ControlTips).

export const LANGUAGES = [
  { code: 'en', name: 'English' },
  { code: 'de', name: 'Deutsch' },
  { code: 'fr', name: 'Français' },
  { code: 'es', name: 'Español' },
  { code: 'it', name: 'Italiano' },
  { code: 'nl', name: 'Nederlands' },
  { code: 'pl', name: 'Polski' },
  { code: 'pt-BR', name: 'Português (Brasil)' },
  { code: 'ja', name: '日本語' },
  { code: 'zh-CN', name: '简体中文' },
];

// The order of a language's plural forms in its catalogue, as Qt numbers
// them, by the categories of Intl.PluralRules.
const PLURAL_FORMS = {
  pl: ['one', 'few', 'many'],
  ja: ['other'],
  'zh-CN': ['other'],
};
const STORED = 'hexwright.language';

let language = 'en';
let catalogue = {};
let plurals = new Intl.PluralRules('en');
let numbers = new Intl.NumberFormat('en');
const listeners = [];

function formatted(value) {
  return typeof value === 'number' ? numbers.format(value) : String(value);
}

export function t(text, { context = 'Page', n, args = [] } = {}) {
  const entry = catalogue[context]?.[text];
  let pattern = text;
  if (Array.isArray(entry)) {
    const forms = PLURAL_FORMS[language] ?? ['one', 'other'];
    const index = forms.indexOf(plurals.select(n ?? 0));
    // An untranslated plural has empty forms: the English stands.
    pattern = entry[index < 0 ? entry.length - 1 : index] || text;
  } else if (typeof entry === 'string' && entry !== '') {
    pattern = entry;
  }
  return pattern.replace(/%(n|[1-9])/g, (whole, which) => {
    if (which === 'n') return n === undefined ? whole : formatted(n);
    const value = args[Number(which) - 1];
    return value === undefined ? whole : formatted(value);
  });
}

// Marks a text for the catalogue where it cannot be translated yet, as in a
// table built when the module loads; t() translates it where it is shown.
export function marked(text) {
  return text;
}

// A text of the core's configuration model (a list entry, a label), which
// speaks English only because settings texts and the command-line tool read
// its words: as the window does, a label "Sea Tiles: 12/30" is translated by
// its name, and its figures are written as the language writes numbers.
export function modelText(text) {
  const whole = t(text, { context: 'Settings' });
  if (whole !== text || text.endsWith(':')) return whole;
  const colon = text.indexOf(': ');
  if (colon < 0) return whole;
  const figures = text.slice(colon + 2).replace(/\d+(?:\.(\d+))?/g, (figure, fraction = '') =>
    new Intl.NumberFormat(language, { minimumFractionDigits: fraction.length, maximumFractionDigits: fraction.length })
      .format(Number(figure)));
  return t(`${text.slice(0, colon)}: %1`, { context: 'Settings', args: [figures] });
}

// A context's texts of the spoken language, {English: translation}, for a
// part of the program that translates on its own (the core's words).
export function contextTexts(context) {
  return Object.fromEntries(Object.entries(catalogue[context] ?? {}).filter(([, text]) => typeof text === 'string' && text));
}

export function currentLanguage() {
  return language;
}

// The language the page opens in: the reader's own choice, else the one a
// shared link carries (l=de), else the first of the browser's languages the
// page speaks, else English.
export function startingLanguage({ stored, linked, preferred = [] } = {}) {
  for (const wanted of [stored, linked, ...preferred]) {
    const code = matchLanguage(wanted);
    if (code) return code;
  }
  return 'en';
}

export function matchLanguage(tag) {
  if (!tag) return null;
  const lower = String(tag).toLowerCase();
  const exact = LANGUAGES.find((entry) => entry.code.toLowerCase() === lower);
  if (exact) return exact.code;
  const [base, ...rest] = lower.split('-');
  if (base === 'zh') return rest.some((part) => ['hant', 'tw', 'hk', 'mo'].includes(part)) ? null : 'zh-CN';
  if (base === 'pt') return 'pt-BR';
  return LANGUAGES.find((entry) => entry.code === base)?.code ?? null;
}

export function storedLanguage(storage = globalThis.localStorage) {
  try {
    return storage?.getItem(STORED) ?? null;
  } catch {
    return null;
  }
}

// The reader's own choice; an empty code forgets it, so that the browser's
// languages decide again.
function storeLanguage(code, storage = globalThis.localStorage) {
  try {
    if (code) storage?.setItem(STORED, code);
    else storage?.removeItem(STORED);
  } catch {
    // A browser that keeps nothing still switches for this visit.
  }
}

// Speaks `code` from now on: fetches its catalogue (catalogues/<code>.json
// beside the page), translates the page's own elements and tells the
// listeners. A catalogue that cannot be fetched leaves the English.
export async function setLanguage(code, { fetchCatalogue = defaultFetch, root = globalThis.document } = {}) {
  const chosen = matchLanguage(code) ?? 'en';
  let loaded = {};
  try {
    loaded = await fetchCatalogue(chosen);
  } catch {
    loaded = {};
  }
  language = chosen;
  catalogue = loaded ?? {};
  plurals = new Intl.PluralRules(chosen);
  numbers = new Intl.NumberFormat(chosen);
  if (root) translateElements(root);
  for (const listener of listeners) listener(chosen);
  return chosen;
}

export function onLanguageChange(listener) {
  listeners.push(listener);
}

function defaultFetch(code) {
  return fetch(`catalogues/${code}.json`).then((response) => (response.ok ? response.json() : {}));
}

function translateElements(root) {
  root.documentElement?.setAttribute('lang', language);
  const say = (element, text) => t(text, { context: element.dataset.i18nContext });
  for (const element of root.querySelectorAll('[data-i18n]')) element.textContent = say(element, element.dataset.i18n);
  for (const element of root.querySelectorAll('[data-i18n-label]')) {
    element.setAttribute('aria-label', say(element, element.dataset.i18nLabel));
  }
  for (const element of root.querySelectorAll('[data-i18n-placeholder]')) {
    element.setAttribute('placeholder', say(element, element.dataset.i18nPlaceholder));
  }
  for (const element of root.querySelectorAll('[data-i18n-title]')) element.title = say(element, element.dataset.i18nTitle);
  for (const element of root.querySelectorAll('[data-i18n-tip]')) element.title = t(element.dataset.i18nTip, { context: 'ControlTips' });
}

// The language a shared link carries: #w=...&l=de.
export function linkLanguage(fragment) {
  const found = /(?:^#?|&)l=([A-Za-z-]{2,10})(?:&|$)/.exec(fragment ?? '');
  return found ? found[1] : null;
}

// A link to share, carrying the page's language unless it is English, so
// that a reader with no language of their own opens it in the sender's.
export function withLanguage(link) {
  return language === 'en' || !link ? link : `${link}&l=${language}`;
}

// The language menu: the browser's languages, then each language in its own
// name. The choice is kept in the browser and spoken at once.
export function wireLanguageMenu(select, { storage = globalThis.localStorage, preferred = () => globalThis.navigator?.languages ?? [] } = {}) {
  const browser = select.ownerDocument.createElement('option');
  browser.value = '';
  browser.dataset.i18n = 'As the browser sets it';
  browser.textContent = t('As the browser sets it');
  select.append(browser);
  for (const { code, name } of LANGUAGES) {
    const option = select.ownerDocument.createElement('option');
    option.value = code;
    option.lang = code;
    option.textContent = name;
    select.append(option);
  }
  select.value = matchLanguage(storedLanguage(storage)) ?? '';
  select.addEventListener('change', () => {
    storeLanguage(select.value, storage);
    setLanguage(select.value || startingLanguage({ preferred: preferred() }));
  });
}
