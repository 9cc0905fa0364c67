// The guided layout, "Lay it out": one hex (or one row) at a time, then each
// harbour, named in large type and lit on the board while the rest fades;
// Next and Back, a tap anywhere on the guide or the board, or the arrow keys
// step it, so that one player calls out and another places. The Setup panel
// loads it when it is first asked for.
import { t } from './i18n.js';
import { $ } from './view.js';

const svg = (name, attributes = {}) => {
  const made = document.createElementNS('http://www.w3.org/2000/svg', name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
  return made;
};

// The light over the board, in canvas units: each hex lit by its own
// outline, a harbour's piece by a ring through its box's corners; the rest
// paler behind a mask with the lit places cut out.
function createLight() {
  const hole = svg('path', { fill: 'black' });
  const fade = svg('rect', { class: 'fade', mask: 'url(#guide-mask)' });
  const edge = svg('path', { class: 'edge' });
  const lit = svg('path', { class: 'lit' });
  const mask = svg('mask', { id: 'guide-mask' });
  const open = svg('rect', { fill: 'white' });
  mask.append(open, hole);
  const light = svg('svg', { class: 'guide-light', 'aria-hidden': 'true' });
  light.append(mask, fade, edge, lit);
  return {
    element: light,
    lit,
    show([width, height], { area: [x, y, w, h], outlines }) {
      const [cx, cy, rx, ry] = [x + w / 2, y + h / 2, w / Math.SQRT2, h / Math.SQRT2];
      const shape = outlines.length ? outlines.map((corners) => `M${corners.join(' ')}Z`).join('')
        : `M${cx - rx} ${cy}a${rx} ${ry} 0 1 0 ${2 * rx} 0a${rx} ${ry} 0 1 0 ${-2 * rx} 0Z`;
      light.setAttribute('viewBox', `0 0 ${width} ${height}`);
      const beyond = { x: -width, y: -height, width: 3 * width, height: 3 * height };
      for (const rect of [open, fade]) for (const [key, value] of Object.entries(beyond)) rect.setAttribute(key, value);
      for (const path of [hole, edge, lit]) path.setAttribute('d', shape);
    },
  };
}

// Starts on the first call; `start(setup, byRows)` shows the first step of
// the core's setup of the world shown, `leave()` returns to the normal view.
export function createGuide() {
  let setup = null;
  let steps = [];
  let step = -1; // -1: no guide
  const light = createLight();

  function showStep() {
    const { what, where } = steps[step];
    $('guide-what').textContent = what;
    $('guide-where').textContent = where;
    $('guide-progress').textContent = t('Step %1 of %2', { args: [step + 1, steps.length] });
    $('guide-back').disabled = step === 0;
    $('guide-next').disabled = step === steps.length - 1;
    light.show(setup.canvas, steps[step]);
    document.querySelector('.board-extent')?.append(light.element);
    light.lit.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }

  function leave() {
    if (step < 0) return;
    step = -1;
    $('guide').hidden = true;
    light.element.remove();
    $('lay-out').focus();
  }

  function move(by) {
    if (step < 0) return;
    const next = Math.max(0, Math.min(steps.length - 1, step + by));
    if (next === step) return;
    step = next;
    showStep();
  }

  $('guide-back').addEventListener('click', (event) => { event.stopPropagation(); move(-1); });
  $('guide-next').addEventListener('click', (event) => { event.stopPropagation(); move(1); });
  $('guide-done').addEventListener('click', (event) => { event.stopPropagation(); leave(); });
  // A tap anywhere else on the guide is the next piece: the phone lies on
  // the table and the one who calls out need not aim.
  $('guide').addEventListener('click', () => move(1));
  // And so is a tap on the board, which stays in sight above or beside it.
  $('board-scroll').addEventListener('click', () => move(1));
  document.addEventListener('keydown', (event) => {
    if (step < 0) return;
    const by = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
    if (by) {
      event.preventDefault();
      move(by);
    } else if (event.key === 'Escape') {
      leave();
    }
  });

  return {
    start(shown, byRows) {
      setup = shown;
      steps = byRows ? setup.rowSteps : setup.steps;
      if (!steps.length) return;
      step = 0;
      $('guide').hidden = false;
      showStep();
      $('guide-next').focus();
    },
    leave,
  };
}
