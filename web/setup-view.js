// The Setup panel: the pieces to take out of the boxes and the board row by
// row, and "Lay it out", the guided layout (guide.js, loaded when first
// asked for). The printout carries the sheet on a page after the board.
import { $ } from './view.js';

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
  let guide = null; // the guide, once it has loaded
  let loading = null;

  $('lay-out').addEventListener('click', async () => {
    loading ??= import('./guide.js').then(({ createGuide }) => { guide = createGuide(); });
    await loading;
    if (setup) guide.start(setup, $('guide-rows').checked);
  });

  return {
    // Redrawn for a new world; a guide under way ends with its world.
    draw(state) {
      const shown = state.shown?.code ?? '';
      if (shown === code || state.building) return;
      code = shown;
      guide?.leave();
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
