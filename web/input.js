// What the player does on the page, handed to the model: each handler reads
// the control that changed and calls one model operation; the view draws
// the result.
import { download, isSettingsFile, pictureOf, readText } from './files.js';
import { firstLine, zoomSteps } from './model.js';
import { paintPlan } from './painter.js';
import { t, withLanguage } from './i18n.js';
import { copyLink, shareLink } from './share.js';
import { $ } from './view.js';

// Two fingers on the board zoom it by steps about the point between them,
// redrawn sharp at each step, and move it as they move together.
function watchPinch(model, view) {
  const pointers = new Map();
  let startDistance = 0;
  let startZoom = 0;
  let lastMiddle = null;
  const distance = () => {
    const [a, b] = [...pointers.values()];
    return Math.hypot(a.x - b.x, a.y - b.y);
  };
  const middle = () => {
    const [a, b] = [...pointers.values()];
    return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  };
  const area = $('board-scroll');
  area.addEventListener('pointerdown', (event) => {
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (pointers.size === 2) {
      startDistance = distance();
      startZoom = zoomSteps[model.state.zoom];
      lastMiddle = middle();
    }
  });
  area.addEventListener('pointermove', (event) => {
    if (!pointers.has(event.pointerId)) return;
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (pointers.size !== 2 || startDistance === 0) return;
    const now = middle();
    area.scrollBy(lastMiddle.x - now.x, lastMiddle.y - now.y);
    lastMiddle = now;
    const wanted = startZoom * (distance() / startDistance);
    const step = zoomSteps.reduce((best, value, index) => (Math.abs(value - wanted) < Math.abs(zoomSteps[best] - wanted) ? index : best), 0);
    if (step === model.state.zoom) return;
    view.anchorZoom(now);
    model.setZoom(step);
  });
  const end = (event) => {
    pointers.delete(event.pointerId);
    if (pointers.size < 2) startDistance = 0;
  };
  area.addEventListener('pointerup', end);
  area.addEventListener('pointercancel', end);
}

// The tabs of the panels: a tap shows one, the arrow keys move between them.
function watchTabs(view) {
  const tabs = [...document.querySelectorAll('[role=tab]')];
  tabs.forEach((tab, index) => {
    tab.addEventListener('click', () => view.showPanel(tab.dataset.panel));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!step) return;
      const next = tabs[(index + step + tabs.length) % tabs.length];
      view.showPanel(next.dataset.panel);
      next.focus();
    });
  });
}

// The file picker serves both Open buttons: a settings file opened with Open
// Settings applies whatever its name, as the window's Load Settings does;
// Open File tells the two kinds by their names.
function watchFiles(model, view) {
  let asSettings = false;
  const picker = $('file-picker');
  const choose = (settings) => {
    asSettings = settings;
    picker.value = '';
    picker.click();
  };
  $('open-settings').addEventListener('click', () => choose(true));
  $('open-file').addEventListener('click', () => choose(false));
  picker.addEventListener('change', () => {
    if (picker.files[0]) openFile(model, picker.files[0], asSettings);
  });
  $('save-settings').addEventListener('click', () => download('hexwright.hws', model.state.controls.settings));
  $('save-code').addEventListener('click', () => {
    if (model.state.shown) download('hexwright.hwc', model.state.shown.code);
  });
  $('save-picture').addEventListener('click', async () => {
    const chosen = Number($('picture-scale').value);
    const scale = chosen || Math.max(1, Math.round(window.devicePixelRatio || 1));
    const plan = model.plan();
    if (!plan) return;
    const canvas = document.createElement('canvas');
    await paintPlan(canvas, plan, scale, globalThis.sheetScales ?? [1]);
    const format = $('picture-format').value;
    download(`hexwright.${format === 'jpeg' ? 'jpg' : format}`, await pictureOf(canvas, format));
  });
  // The printout carries the link's QR code, which comes a moment after the world.
  $('print').addEventListener('click', async () => {
    view.showPanel('share');
    await view.settled();
    window.print();
  });
  // An installed page opens the files the system hands it.
  if ('launchQueue' in window) {
    window.launchQueue.setConsumer(async ({ files }) => {
      for (const handle of files ?? []) {
        const file = await handle.getFile();
        await openFile(model, file, false);
        // Opened with a settings file, the page builds a world with it, as the
        // window started with one does.
        if (isSettingsFile(file.name)) await model.build();
      }
    });
  }
}

async function openFile(model, file, asSettings) {
  const { longestText } = model.state.choices;
  const line = firstLine(await readText(file, longestText), longestText);
  if (asSettings || isSettingsFile(file.name)) model.applySettings(line);
  else model.openWorld(line);
}

export function wireInput(model, view) {
  const on = (id, type, handler) => $(id).addEventListener(type, handler);
  const say = (text) => { if (text) model.say(text, 'note'); };
  on('build', 'click', () => model.build());
  on('stop', 'click', () => model.stop());
  on('show-offered', 'click', () => model.showOffered());
  on('leave-offered', 'click', () => model.leaveOffered());
  on('offer', 'keydown', (event) => { if (event.key === 'Escape') model.leaveOffered(); });
  on('open-code', 'click', () => model.openWorld($('code').value));
  on('code', 'focus', () => $('code').select());
  on('configuration', 'change', ({ target }) => {
    if (target.tagName === 'SELECT') model.select(target.dataset.page, Number(target.dataset.id), target.selectedIndex);
  });
  on('configuration', 'input', ({ target }) => {
    if (target.type === 'range') model.slide(Number(target.dataset.id), Number(target.value));
  });
  on('seed', 'input', () => model.setSeed($('seed').value));
  on('settings-text', 'change', () => model.applySettings($('settings-text').value));
  on('reset-settings', 'click', () => {
    if (window.confirm(t('Are you sure you want to reset all settings to the default?'))) model.applySettings('');
  });
  on('balanced', 'change', () => model.setBalanced($('balanced').checked));
  on('tries', 'input', () => model.setTries(Number($('tries').value)));
  on('seats', 'change', () => model.setCriterion('seats', true, $('seats').value));
  on('rearrange', 'change', () => model.setCriterion('rearrange', $('rearrange').checked));
  on('criteria-list', 'change', ({ target }) => {
    const name = target.dataset.criterion;
    if (!name) return;
    const box = $(`criterion-${name}`);
    model.setCriterion(name, box.checked, $(`bound-${name}`)?.value ?? '');
  });
  on('marks', 'change', () => model.setMarks($('marks').checked));
  // Pointing at, tapping or tabbing to a corner or harbour lights it on the
  // board. A finger does not point: a tap's light stays while the player
  // scrolls up to the board, until another tap.
  const lightPlace = ({ target }) => {
    const spot = target.closest?.('.place');
    model.light(spot ? spot.dataset.at.split(',').map(Number) : null);
  };
  const pointing = (handler) => (event) => { if (event.pointerType !== 'touch') handler(event); };
  on('stats', 'pointerover', pointing(lightPlace));
  for (const type of ['focusin', 'click']) on('stats', type, lightPlace);
  on('stats', 'pointerleave', pointing(() => model.light(null)));
  on('share', 'click', () => {
    view.showPanel('share');
    $('panel-share').scrollIntoView({ block: 'nearest' });
  });
  on('send', 'click', async () => { if (model.state.shown) say(await shareLink(withLanguage(model.state.shown.link))); });
  on('copy', 'click', async () => { if (model.state.shown) say(await copyLink(withLanguage(model.state.shown.link))); });
  on('zoom-in', 'click', () => model.setZoom(model.state.zoom + 1));
  on('zoom-out', 'click', () => model.setZoom(model.state.zoom - 1));
  on('zoom-fit', 'click', () => model.setZoom(0));
  on('board-scroll', 'scroll', () => view.boardScrolled());
  // Back and Forward step through the worlds of the visit; a link pasted
  // into the address opens its world. The event's own address counts: a
  // search's progress may have written the address again before it arrives.
  window.addEventListener('hashchange', (event) => model.followLink(new URL(event.newURL).hash));
  new ResizeObserver(() => view.redrawBoard()).observe($('board-scroll'));
  on('about-open', 'click', async () => {
    const { showAbout } = await import('./about.js');
    showAbout(model.state.choices.version);
  });
  watchBuildKey(model);
  watchTabs(view);
  watchPinch(model, view);
  watchFiles(model, view);
}

// B builds a new world, as the window's Ctrl+B does (the browser keeps
// Ctrl+B for itself): not while it is typed into a box or picks a list's
// item, nor while a box, the guide or a search's offer is open, nor while a
// build runs.
const keyless = new Set(['checkbox', 'radio', 'range', 'button']);
function watchBuildKey(model) {
  document.addEventListener('keydown', (event) => {
    if (event.key.toLowerCase() !== 'b' || event.ctrlKey || event.altKey || event.metaKey || event.repeat) return;
    const { target } = event;
    if (target.closest?.('textarea, select, [contenteditable], dialog') || (target.tagName === 'INPUT' && !keyless.has(target.type))) return;
    if ($('build').disabled || !$('guide').hidden || !$('offer').hidden) return;
    event.preventDefault();
    model.build();
  });
}
