// The Setup panel: the pieces to take out of the boxes and the board row by
// row, and "Lay it out", the guided layout: one hex (or one row) at a time,
// then each harbour, named in large type and lit on the board while the rest
// fades; Next and Back, a tap anywhere on the guide or the board, or the
// arrow keys step it, so that one player calls out and another places. The
// printout carries the sheet on a page after the board.
import { t } from './i18n.js';

const $ = (id) => document.getElementById(id);

function element(name, text, className) {
  const made = document.createElement(name);
  if (text !== undefined) made.textContent = text;
  if (className) made.className = className;
  return made;
}

function section({ heading, lines }) {
  const part = element('div', undefined, 'setup-part');
  const list = element('ul');
  for (const line of lines) list.append(element('li', line));
  part.append(element('h3', heading), list);
  return part;
}

export function createSetupPanel(model) {
  let setup = null; // what the core gives for the world shown
  let code = '';
  let steps = [];
  let step = -1; // -1: no guide
  const light = element('div', undefined, 'guide-light');

  function showStep() {
    const { what, where, area: [x, y, width, height] } = steps[step];
    $('guide-what').textContent = what;
    $('guide-where').textContent = where;
    $('guide-progress').textContent = t('Step %1 of %2', { args: [step + 1, steps.length] });
    $('guide-back').disabled = step === 0;
    $('guide-next').disabled = step === steps.length - 1;
    const [canvasWidth, canvasHeight] = setup.canvas;
    Object.assign(light.style, {
      left: `${(x / canvasWidth) * 100}%`, top: `${(y / canvasHeight) * 100}%`,
      width: `${(width / canvasWidth) * 100}%`, height: `${(height / canvasHeight) * 100}%`,
    });
    document.querySelector('.board-extent')?.append(light);
    light.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }

  function leave() {
    if (step < 0) return;
    step = -1;
    $('guide').hidden = true;
    light.remove();
    $('lay-out').focus();
  }

  function start() {
    if (!setup) return;
    steps = $('guide-rows').checked ? setup.rowSteps : setup.steps;
    if (!steps.length) return;
    step = 0;
    $('guide').hidden = false;
    showStep();
    $('guide-next').focus();
  }

  function move(by) {
    if (step < 0) return;
    const next = Math.max(0, Math.min(steps.length - 1, step + by));
    if (next === step) return;
    step = next;
    showStep();
  }

  $('lay-out').addEventListener('click', start);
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
    // Redrawn for a new world; a guide under way ends with its world.
    draw(state) {
      const shown = state.shown?.code ?? '';
      if (shown === code || state.building) return;
      code = shown;
      leave();
      setup = shown ? model.setup() : null;
      const sheet = $('setup-sheet');
      sheet.replaceChildren();
      $('print-setup').replaceChildren();
      $('lay-out').disabled = !setup;
      if (!setup) return;
      const pieces = element('div', undefined, 'setup-pieces');
      pieces.append(...setup.sheet.pieces.map(section));
      sheet.append(element('h3', setup.sheet.title), pieces, section(setup.sheet.rows));
      if (setup.sheet.harbours.lines.length) sheet.append(section(setup.sheet.harbours));
      // The printout carries the same sheet after the board.
      $('print-setup').replaceChildren(...[...sheet.children].map((part) => part.cloneNode(true)));
    },
  };
}
