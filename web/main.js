// The page: opens the world or build a link carries, builds new worlds with
// the core, draws them, shows their statistics and shares their links.
import { loadCore, startBuilder } from './core.js';
import { buildFragment, pageBase, readLink, worldFragment } from './link.js';
import { paintPlan } from './painter.js';
import { copyLink, qrSvg, shareLink } from './share.js';
import { showStatistics } from './stats.js';

const $ = (id) => document.getElementById(id);
const sheetScales = globalThis.sheetScales ?? [1];
const methodField = 32;
const zoomSteps = [1, 1.5, 2, 3, 4];

let core;
let builder;
let choices;
let shown = null; // {code, link}
let zoom = 0;

function say(text, kind = 'error') {
  const message = $('message');
  message.textContent = text;
  message.className = kind === 'error' ? '' : 'note';
  message.hidden = !text;
}

function randomSeed() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// A bound as its box reads it: a whole number kept within its range, as a
// spin box keeps it; the default when the box holds no number.
function boundOf(criterion, text) {
  const value = Math.round(Number(text));
  if (text === '' || !Number.isFinite(value)) return criterion.bound;
  return Math.max(criterion.lowest, Math.min(criterion.highest, value));
}

// The criteria the controls choose, as changes to the defaults.
function criteriaText() {
  const changes = [];
  for (const criterion of choices.criteria) {
    const on = $(`criterion-${criterion.name}`).checked;
    const bound = criterion.bound === undefined ? undefined : boundOf(criterion, $(`bound-${criterion.name}`).value);
    if (!on) {
      if (criterion.on) changes.push(`no-${criterion.name}`);
    } else if (bound !== undefined && (bound !== criterion.bound || !criterion.on)) {
      changes.push(`${criterion.name}=${bound}`);
    } else if (bound === undefined && !criterion.on) {
      changes.push(criterion.name);
    }
  }
  if (!$('rearrange').checked) changes.push('no-rearrange');
  if ($('seats').value !== '0') changes.push(`seats=${$('seats').value}`);
  return changes.join(',');
}

function showCriteria(text) {
  const changes = new Map(text.split(',').filter(Boolean).map((change) => {
    const [name, bound] = change.split('=');
    return [name.replace(/^no-/, ''), { on: !name.startsWith('no-'), bound }];
  }));
  for (const criterion of choices.criteria) {
    const change = changes.get(criterion.name);
    $(`criterion-${criterion.name}`).checked = change ? change.on : criterion.on;
    if (criterion.bound !== undefined) $(`bound-${criterion.name}`).value = boundOf(criterion, change?.bound ?? '');
  }
  $('rearrange').checked = changes.get('rearrange')?.on ?? true;
  const seats = changes.get('seats')?.bound;
  $('seats').value = [...$('seats').options].some((option) => option.value === seats) ? seats : '0';
}

function fillChoices() {
  choices.presets.forEach((name, index) => $('preset').add(new Option(index === 0 ? 'Default settings' : name, index)));
  choices.methods.forEach((name, index) => $('method').add(new Option(name, index)));
  $('method').value = core.settingsText('').split(',')[methodField];
  const list = $('criteria-list');
  for (const criterion of choices.criteria) {
    const row = document.createElement('div');
    row.className = 'field check';
    const box = Object.assign(document.createElement('input'), { type: 'checkbox', id: `criterion-${criterion.name}`, checked: criterion.on });
    const label = Object.assign(document.createElement('label'), { htmlFor: box.id });
    label.textContent = criterion.bound === undefined ? criterion.text : criterion.text.replace(/\s*\d+$/, '');
    row.append(box, label);
    if (criterion.bound !== undefined) {
      const bound = Object.assign(document.createElement('input'), {
        type: 'number', id: `bound-${criterion.name}`, min: criterion.lowest, max: criterion.highest, value: criterion.bound,
      });
      bound.setAttribute('aria-label', `${label.textContent}, bound`);
      bound.style.width = '5rem';
      row.append(bound);
    }
    list.append(row);
  }
  $('tries').value = choices.defaultTries;
  $('seats').add(new Option('As the board is made for (4 or 6)', 0));
  for (let seats = 2; seats <= 8; ++seats) $('seats').add(new Option(String(seats), seats));
}

// The settings the controls choose: the pasted text or the preset, then the method.
function chosenSettings() {
  const pasted = $('settings-text').value.trim();
  return pasted ? core.settingsText(pasted, 0, Number($('method').value))
    : core.settingsText('', Number($('preset').value), Number($('method').value));
}

function boardPixelsPerUnit(plan) {
  const width = $('board').getBoundingClientRect().width || $('board-scroll').clientWidth;
  return (width / plan.canvas[0]) * (window.devicePixelRatio || 1);
}

// The service worker keeps the page's files; the sheets of the scale this
// screen draws with are kept once they are used.
const keptOffline = new Set();
function keepOffline(files) {
  const fresh = files.filter((file) => !keptOffline.has(file));
  if (!fresh.length || !('caches' in window) || !globalThis.offlineVersion) return;
  fresh.forEach((file) => keptOffline.add(file));
  caches.open(`hexwright-${globalThis.offlineVersion}`).then((cache) => cache.addAll(fresh)).catch(() => {});
}

let paintRequest = 0;
async function paintBoard() {
  if (!shown) return;
  const request = ++paintRequest;
  const plan = core.scene(shown.code, $('marks').checked, Number($('seats').value));
  const canvas = $('board');
  canvas.style.width = `${zoomSteps[zoom] * 100}%`;
  canvas.style.aspectRatio = `${plan.canvas[0]} / ${plan.canvas[1]}`;
  // Side by side with the controls, the whole board fits the window's height.
  const beside = window.matchMedia('(min-width: 900px)').matches;
  canvas.style.maxWidth = beside && zoom === 0 ? `calc((100vh - 5.5rem) * ${plan.canvas[0] / plan.canvas[1]})` : 'none';
  const scratch = document.createElement('canvas');
  const scale = await paintPlan(scratch, plan, boardPixelsPerUnit(plan), sheetScales);
  keepOffline(plan.sheets.map((sheet) => `sheets/${scale}x/${sheet.name}.png`));
  if (request !== paintRequest) return;
  canvas.width = scratch.width;
  canvas.height = scratch.height;
  canvas.getContext('2d').drawImage(scratch, 0, 0);
  canvas.dataset.code = shown.code;
  document.body.dataset.shown = shown.code;
}

function showWorld(code) {
  const stats = core.stats(code, criteriaText());
  const link = pageBase(location) + worldFragment(stats.code);
  shown = { code: stats.code, link };
  $('code').value = stats.code;
  $('link').value = link;
  $('qr').innerHTML = qrSvg(link);
  showStatistics($('stats'), stats);
  history.replaceState(null, '', worldFragment(stats.code));
  return paintBoard();
}

function openCode(code) {
  const stats = core.stats(code);
  if (!stats.exact) {
    say('This world code is damaged or incomplete: it is not the code of any world. Check that the whole link was copied.');
    return;
  }
  say('');
  return showWorld(code);
}

// A plain build takes well under a millisecond and runs at once; a balanced
// search runs in the worker, and the Stop button shows once it takes a while.
async function build(order, note) {
  say('Building…', 'note');
  $('build').disabled = true;
  const offerStop = setTimeout(() => { $('stop').hidden = false; }, 300);
  let result;
  try {
    result = order.balanced ? await builder.build(order) : core.build(order);
  } finally {
    clearTimeout(offerStop);
    $('stop').hidden = true;
    $('build').disabled = false;
  }
  if (result.stopped) {
    say('Stopped; the board shown is as it was.', 'note');
    return;
  }
  if (result.refusal) {
    say(result.refusal);
    return;
  }
  say(result.misses ? `None of the ${result.tried} worlds tried meets every criterion; this one misses: ${result.misses}.` : '', 'note');
  $('build-note').textContent = note;
  $('build-note').hidden = !note;
  await showWorld(result.code);
}

function buildFromControls() {
  const seedText = $('seed').value.trim();
  if (seedText && (!/^\d{1,10}$/.test(seedText) || Number(seedText) > 4294967295)) {
    say('The seed must be a whole number from 0 to 4294967295, or empty.');
    return;
  }
  const seed = seedText ? Number(seedText) : randomSeed();
  const balanced = $('balanced').checked;
  const tries = Number($('tries').value);
  const order = { settings: chosenSettings(), seed, balanced, tries, criteria: criteriaText() };
  const pasted = $('settings-text').value.trim();
  const fragment = buildFragment({
    seed, method: Number($('method').value), balanced, tries, criteria: order.criteria,
    ...(pasted ? { settings: pasted } : { preset: Number($('preset').value) }),
  });
  return build(order, `Seed ${seed}. The link to build it again: ${pageBase(location)}${fragment}`);
}

async function followLink() {
  const link = readLink(location.hash);
  if (link.kind === 'error') {
    say(link.message);
    return;
  }
  if (link.kind === 'world') return openCode(link.code);
  if (link.kind === 'build') {
    $('preset').value = link.preset;
    $('settings-text').value = link.settings ?? '';
    $('settings-text-box').open = link.settings !== undefined;
    const settings = core.settingsText(link.settings ?? '', link.settings === undefined ? link.preset : 0, link.method);
    $('method').value = settings.split(',')[methodField];
    $('seed').value = link.seed;
    $('balanced').checked = link.balanced;
    $('criteria').hidden = !link.balanced;
    showCriteria(link.criteria);
    if (link.tries !== undefined) $('tries').value = link.tries;
    return build({ settings, seed: link.seed, balanced: link.balanced, tries: link.tries ?? choices.defaultTries, criteria: link.criteria },
      'Built from the link\'s settings and seed; the link below opens this very world.');
  }
  return buildFromControls();
}

function setZoom(step) {
  zoom = Math.max(0, Math.min(zoomSteps.length - 1, step));
  paintBoard();
}

// Two fingers on the board zoom it by steps, redrawn sharp at each step.
function watchPinch() {
  const pointers = new Map();
  let startDistance = 0;
  let startZoom = 0;
  const distance = () => {
    const [a, b] = [...pointers.values()];
    return Math.hypot(a.x - b.x, a.y - b.y);
  };
  const area = $('board-scroll');
  area.addEventListener('pointerdown', (event) => {
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (pointers.size === 2) {
      startDistance = distance();
      startZoom = zoomSteps[zoom];
    }
  });
  area.addEventListener('pointermove', (event) => {
    if (!pointers.has(event.pointerId)) return;
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (pointers.size !== 2 || startDistance === 0) return;
    const wanted = startZoom * (distance() / startDistance);
    const step = zoomSteps.reduce((best, value, index) => (Math.abs(value - wanted) < Math.abs(zoomSteps[best] - wanted) ? index : best), 0);
    if (step !== zoom) setZoom(step);
  });
  const end = (event) => {
    pointers.delete(event.pointerId);
    if (pointers.size < 2) startDistance = 0;
  };
  area.addEventListener('pointerup', end);
  area.addEventListener('pointercancel', end);
}

function wireControls() {
  $('build').addEventListener('click', buildFromControls);
  $('stop').addEventListener('click', () => builder.stop());
  $('open-code').addEventListener('click', () => openCode($('code').value.trim()));
  $('balanced').addEventListener('change', () => { $('criteria').hidden = !$('balanced').checked; });
  $('settings-text').addEventListener('change', () => {
    const pasted = $('settings-text').value.trim();
    if (pasted) $('method').value = core.settingsText(pasted).split(',')[methodField];
  });
  $('clear-settings').addEventListener('click', () => { $('settings-text').value = ''; });
  $('preset').addEventListener('change', () => { $('settings-text').value = ''; });
  $('marks').addEventListener('change', paintBoard);
  $('criteria').addEventListener('change', () => {
    if (!shown) return;
    showStatistics($('stats'), core.stats(shown.code, criteriaText()));
    paintBoard();
  });
  $('share').addEventListener('click', async () => { if (shown) say(await shareLink(shown.link), 'note'); });
  $('copy').addEventListener('click', async () => { if (shown) say(await copyLink(shown.link), 'note'); });
  $('zoom-in').addEventListener('click', () => setZoom(zoom + 1));
  $('zoom-out').addEventListener('click', () => setZoom(zoom - 1));
  $('zoom-fit').addEventListener('click', () => setZoom(0));
  window.addEventListener('hashchange', followLink);
  let resizeTimer = 0;
  window.addEventListener('resize', () => {
    clearTimeout(resizeTimer);
    resizeTimer = setTimeout(paintBoard, 150);
  });
  watchPinch();
}

async function start() {
  core = await loadCore(globalThis.createHexwrightCore);
  builder = startBuilder();
  choices = core.choices();
  fillChoices();
  wireControls();
  await followLink();
  document.body.dataset.ready = 'true';
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }
}

start().catch((error) => say(`The page could not start: ${error.message}`));
