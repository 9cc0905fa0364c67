// The board in words, for a player who cannot see the picture: its rows in
// board order, then its harbours, as the core's setup sheet words them, in
// a list a screen reader reads after the picture; and each new world told
// politely once it is on the board.
import { t } from './i18n.js';

function list(tag, label, lines) {
  const element = document.createElement(tag);
  element.setAttribute('aria-label', label);
  element.append(...lines.map((line) => Object.assign(document.createElement('li'), { textContent: line })));
  return element;
}

// `sheet` is the setup's sheet (core.setup(code).sheet).
export function writeBoardWords(element, sheet) {
  const heading = Object.assign(document.createElement('h2'), { textContent: t('The board in words') });
  element.replaceChildren(heading, list('ol', sheet.rows.heading, sheet.rows.lines),
    list('ul', sheet.harbours.heading, sheet.harbours.lines));
}

// Says `text` in the polite live region, even when it is what it said last.
export function announce(element, text) {
  element.textContent = '';
  requestAnimationFrame(() => { element.textContent = text; });
}

// "World built: balanced." or what the world misses of the criteria chosen,
// in the core's words.
export function builtWords(stats) {
  if (!stats.criteria.some((criterion) => criterion.on)) return t('World built.');
  const { misses } = stats.words;
  if (!misses) return t('World built: balanced.');
  return t('World built: not balanced; it misses: %1.', { args: [misses] });
}

// Why a build was refused: a shortage of the pools in the page's words,
// with its count's plural form; any other refusal as the core gives it.
export function refusalWords({ refusal, shortage }) {
  return shortage ? t(shortage.words, { context: 'PoolShortage', n: shortage.n }) : refusal;
}
