// The links that carry a world or a build (a world's link is the core's,
// core.shareLink): `#w=<world code>&v=1`, or
// `#v=1&b=<seed>` with p (preset), s (settings text), m (method), bal=1,
// t (tries) and c (criteria changes). Later formats raise v.
import { t } from './i18n.js';

const linkVersion = 1;
// Far above the longest world code (the largest board), far below what
// would slow the page down.
const longestCode = 400;

// What a fragment asks for: {kind: 'none' | 'world' | 'build' | 'error', ...}.
export function readLink(fragment) {
  const text = fragment.replace(/^#/, '');
  if (text === '') return { kind: 'none' };
  if (text.length > 4096) return { kind: 'error', message: t('This link is far too long to be a Hexwright link.') };
  const values = new Map();
  for (const part of text.split('&')) {
    const equals = part.indexOf('=');
    const key = equals < 0 ? part : part.slice(0, equals);
    let value = equals < 0 ? '' : part.slice(equals + 1);
    try {
      value = decodeURIComponent(value);
    } catch {
      return { kind: 'error', message: t('This link is damaged: it holds a broken %-escape.') };
    }
    values.set(key, value);
  }
  const version = values.get('v');
  if (version !== undefined && version !== String(linkVersion)) {
    return { kind: 'error', message: t('This link was made by a newer Hexwright (format %1); this page reads format %2.', { args: [version, linkVersion] }) };
  }
  if (values.has('w')) {
    const code = values.get('w').trim();
    if (code === '') return { kind: 'error', message: t('This link holds no world code.', { context: 'CriterionWords' }) };
    if (code.length > longestCode) return { kind: 'error', message: t('The world code in this link is too long to be a world.') };
    return { kind: 'world', code };
  }
  if (values.has('b')) {
    const seedText = values.get('b');
    if (!/^\d{1,10}$/.test(seedText) || Number(seedText) > 4294967295) {
      return { kind: 'error', message: t('The seed in this build link must be a whole number from 0 to 4294967295.') };
    }
    const preset = values.has('p') ? Number(values.get('p')) : 0;
    const method = values.has('m') ? Number(values.get('m')) : -1;
    const tries = values.has('t') ? Number(values.get('t')) : undefined;
    if (!Number.isInteger(preset) || preset < 0 || preset > 7) return { kind: 'error', message: t('The preset in this build link must be 0 to 7.') };
    if (!Number.isInteger(method) || method < -1 || method > 3) return { kind: 'error', message: t('The method in this build link must be 0 to 3.') };
    if (tries !== undefined && !Number.isInteger(tries)) return { kind: 'error', message: t('The tries in this build link must be a whole number.') };
    return {
      kind: 'build',
      seed: Number(seedText),
      preset,
      settings: values.get('s'),
      method,
      balanced: values.get('bal') === '1',
      tries,
      criteria: values.get('c') ?? '',
    };
  }
  return { kind: 'error', message: t('This link holds neither a world nor a build.') };
}

// The fragment of a build's link; the settings text wins over the preset.
export function buildFragment({ seed, preset = 0, settings, method = -1, balanced = false, tries, criteria = '' }) {
  const parts = [`v=${linkVersion}`, `b=${seed >>> 0}`];
  if (settings !== undefined) parts.push(`s=${encodeURIComponent(settings)}`);
  else if (preset > 0) parts.push(`p=${preset}`);
  if (method >= 0) parts.push(`m=${method}`);
  if (balanced) {
    parts.push('bal=1');
    if (tries !== undefined) parts.push(`t=${tries}`);
    if (criteria) parts.push(`c=${encodeURIComponent(criteria)}`);
  }
  return `#${parts.join('&')}`;
}

// The page's address without any fragment.
export function pageBase(location) {
  return location.href.replace(/#.*$/, '');
}
