// Draws the model's state on the page and does nothing else: no element is
// read here for a decision, and no listener is added (input.js does that).
// Each part is redrawn only when what it shows changed.
import { createBoardView } from './board-view.js';
import { announce, builtWords, writeBoardWords } from './board-words.js';
import { showConfiguration } from './config-view.js';
import { afterFrame, zoomSteps } from './model.js';
import { showStatistics } from './stats.js';
import { currentLanguage, t, withLanguage } from './i18n.js';

export const $ = (id) => document.getElementById(id);

// What drawn.board holds from a watched build's end until its world is drawn.
const afterSteps = 'after steps';

// The QR code maker in a worker: link -> promise of its SVG, one for each
// link while it is made; null where no worker can be started. A worker that
// fails rejects what it was asked.
function qrWorker() {
  let worker;
  try {
    worker = new Worker('qr-worker.js', { type: 'module' });
  } catch {
    return null;
  }
  const waiting = new Map();
  worker.onmessage = ({ data: { link, svg } }) => {
    waiting.get(link)?.resolve(svg);
    waiting.delete(link);
  };
  worker.onerror = (event) => {
    event.preventDefault();
    for (const { reject } of waiting.values()) reject(new Error('no QR code maker'));
    waiting.clear();
  };
  return (link, alt) => {
    if (!waiting.has(link)) {
      const asked = {};
      asked.promise = new Promise((resolve, reject) => Object.assign(asked, { resolve, reject }));
      waiting.set(link, asked);
      worker.postMessage({ link, alt });
    }
    return waiting.get(link).promise;
  };
}

// The criteria list, once: a box for each and a bound where it has one.
function drawCriteriaList(choices) {
  const list = $('criteria-list');
  for (const criterion of choices.criteria) {
    const row = document.createElement('div');
    row.className = 'field check';
    const box = Object.assign(document.createElement('input'), { type: 'checkbox', id: `criterion-${criterion.name}` });
    box.dataset.criterion = criterion.name;
    const label = Object.assign(document.createElement('label'), { htmlFor: box.id });
    label.dataset.criterion = criterion.label;
    row.append(box, label);
    if (criterion.bound !== undefined) {
      const bound = Object.assign(document.createElement('input'), {
        type: 'number', id: `bound-${criterion.name}`, min: criterion.lowest, max: criterion.highest,
      });
      bound.dataset.criterion = criterion.name;
      row.append(bound);
    }
    list.append(row);
  }
  labelCriteria();
}

// The criteria's labels in the page's language, as the window's Balanced
// Builds dialog names them.
function labelCriteria() {
  for (const label of $('criteria-list').querySelectorAll('label[data-criterion]')) {
    label.textContent = t(label.dataset.criterion, { context: 'CriterionWords' });
    label.nextElementSibling?.setAttribute('aria-label', t('%1, bound', { args: [label.textContent] }));
  }
}

function fillChoices(choices) {
  $('seats').add(new Option(t('As the board is made for (4 or 6)'), 0));
  for (let seats = choices.seats.lowest; seats <= choices.seats.highest; ++seats) $('seats').add(new Option(String(seats), seats));
  drawCriteriaList(choices);
}

// Sets a control's value unless it already shows it, so that a box being
// typed in keeps its caret.
function put(element, key, value) {
  if (element[key] !== value) element[key] = value;
}

// The verdict under the buttons: balanced or what the world misses.
function verdictOf(stats) {
  const chosen = stats.criteria.filter((criterion) => criterion.on);
  if (!chosen.length) return '';
  if (stats.balanced) return t('Balanced: meets every chosen criterion.');
  const missed = chosen.filter((criterion) => stats.failed.includes(criterion.name));
  return t('Not balanced: misses %1 of %n criteria.', { n: chosen.length, args: [missed.length] });
}

export function createView(model) {
  const board = createBoardView($('board'), $('board-scroll'));
  // What the page shows of the model's state (its message, offer, words,
  // statistics, board and link, in which language), so that a change
  // redraws only what it touches; and the board's drawing and the QR code
  // under way, which settled() waits for.
  const drawn = {};
  let stopTimer = 0;
  fillChoices(model.state.choices);

  function drawControls(state) {
    if (drawn.language !== currentLanguage()) {
      labelCriteria();
      drawn.language = currentLanguage();
    }
    if (drawn.controls !== state.controls) {
      showConfiguration(state.controls);
      put($('settings-text'), 'value', state.controls.settings);
      drawn.controls = state.controls;
    }
    put($('seed'), 'value', state.seed);
    put($('balanced'), 'checked', state.balanced);
    $('criteria').hidden = !state.balanced;
    put($('tries'), 'value', String(state.tries));
    put($('seats'), 'value', String(state.choice.seats));
    put($('rearrange'), 'checked', state.choice.rearrange);
    put($('marks'), 'checked', state.marks);
    for (const { name, on, bound } of state.choice.criteria) {
      put($(`criterion-${name}`), 'checked', on);
      if (bound !== undefined) put($(`bound-${name}`), 'value', String(bound));
    }
  }

  // While a build runs, the commands that would start another or replace
  // the world are off, as in the window, and so are those that share, save
  // or print the world, as there; the settings stay open. With no world on
  // the board there is none to share, save, print or zoom.
  function drawCommands(state) {
    for (const id of ['build', 'code', 'open-code', 'open-file']) $(id).disabled = Boolean(state.building);
    for (const id of ['save-code', 'save-picture', 'print', 'send', 'copy']) $(id).disabled = Boolean(state.building) || !state.shown;
    $('share').disabled = !state.shown;
    for (const id of ['zoom-in', 'zoom-out', 'zoom-fit']) $(id).disabled = !state.shown && !state.step;
  }

  function drawBuilding(state) {
    // A search's count changes ten times a second: a screen reader hears
    // the message once the search has ended.
    $('message').setAttribute('aria-busy', String(state.building === 'search'));
    clearTimeout(stopTimer);
    // Stop shows once a search takes a while, over the Build button.
    if (state.building === 'search') stopTimer = setTimeout(() => { $('stop').hidden = false; }, 300);
    else $('stop').hidden = true;
  }

  function drawMessage({ text, kind }) {
    const message = $('message');
    message.textContent = text;
    message.className = kind === 'error' ? 'error' : 'note';
    message.hidden = !text;
  }

  // Stop's question over the board; its answer takes the focus Stop had,
  // and gives it to Build World (or the board while a build runs) when it goes.
  function drawOffer(offer) {
    const box = $('offer');
    if (!offer && box.contains(document.activeElement)) ($('build').disabled ? $('board-scroll') : $('build')).focus();
    box.hidden = !offer;
    if (!offer) return;
    $('offer-words').textContent = offer.words;
    $('show-offered').focus();
  }

  function drawWorld(shown) {
    $('code').value = shown.code;
    const link = withLanguage(shown.link);
    if (drawn.link !== link) {
      $('link').value = link;
      $('print-link').textContent = link;
      drawn.link = link;
    }
  }

  function drawBoard(state) {
    $('marks-legend').hidden = !state.marks;
    const plan = model.plan();
    if (!plan) return Promise.resolve();
    drawn.drawing = board.show(plan, zoomSteps[state.zoom], state.step ? '' : state.shown.code);
    return drawn.drawing;
  }

  // The link's QR code, once the board is drawn (sharp or failed): its maker
  // is loaded then, never before the first board, in a worker where one can
  // run it, since on a slow phone it takes long enough to hold up a frame.
  function drawQr() {
    const link = drawn.link;
    drawn.qrLink = link;
    drawn.qr = boardSettled().then(() => makeQr(link)).then((svg) => {
      if (drawn.link !== link) return;
      $('qr').innerHTML = svg;
      $('print-qr').innerHTML = svg;
    });
  }

  let qrMaker = null;
  function makeQr(link) {
    const alt = t('QR code of the link');
    const here = () => import('./qr.js').then(({ qrSvg }) => qrSvg(link, alt));
    qrMaker ??= qrWorker();
    return qrMaker ? qrMaker(link, alt).catch(() => {
      qrMaker = false;
      return here();
    }) : here();
  }

  // Until the last board asked for is drawn: a drawing that a newer one
  // replaced resolves at once.
  async function boardSettled() {
    let drawing;
    do {
      drawing = drawn.drawing;
      await drawing?.catch(() => {});
    } while (drawing !== drawn.drawing);
  }

  // Draws what changed; resolves once the board is drawn.
  function draw(state) {
    const boardDrawn = drawParts(state);
    if (drawn.link !== drawn.qrLink) drawQr();
    return boardDrawn;
  }

  function drawParts(state) {
    drawControls(state);
    drawCommands(state);
    if (drawn.building !== state.building) drawBuilding(state);
    drawn.building = state.building;
    if (drawn.message !== state.message) drawMessage(state.message);
    drawn.message = state.message;
    if (drawn.offer !== state.offer) drawOffer(state.offer);
    drawn.offer = state.offer;
    put($('build-note'), 'textContent', state.buildNote);
    put($('build-note'), 'hidden', !state.buildNote);
    if (state.step) {
      // A watched build: the code box follows every step, as the window's
      // does, and there is no world to judge until it is finished.
      $('code').value = state.step.code;
      put($('verdict'), 'textContent', t('Building…'));
      drawn.stats = null;
      drawn.board = '';
      return drawBoard(state);
    }
    if (!state.shown) {
      // A build refused with no world yet: the board's box says there is
      // none, as the window's badge does, rather than that one is coming.
      const waiting = $('board-loading');
      if (waiting && state.message.kind === 'error' && !state.building) {
        waiting.textContent = t('No world yet: build one, or load a world code.', { context: 'WorldVerdict' });
      }
      return Promise.resolve();
    }
    // The world a watched build ends with is drawn after the frame that
    // ends its steps (which writes its history entry and setup sheet): its
    // words and statistics first, and its board after the frame that shows
    // those, so that no two of them make one long frame.
    if (drawn.board === '') {
      drawn.board = afterSteps;
      drawn.drawing = afterFrame().then(() => draw(model.state));
      return drawn.drawing;
    }
    drawWorld(state.shown);
    const words = `${state.shown.code} ${currentLanguage()}`;
    if (drawn.words !== words) {
      writeBoardWords($('board-words'), model.setupSheet());
      if (drawn.told !== state.shown.code) announce($('announce'), builtWords(state.shown.stats));
      drawn.words = words;
      drawn.told = state.shown.code;
    }
    if (drawn.stats !== state.shown.stats) {
      showStatistics($('stats'), state.shown.stats);
      drawn.lit = undefined;
      $('verdict').textContent = verdictOf(state.shown.stats);
      drawn.stats = state.shown.stats;
    }
    if (drawn.lit !== state.lit) {
      board.light(state.lit);
      const at = state.lit?.join(',');
      for (const spot of $('stats').querySelectorAll('.place')) spot.classList.toggle('lit', spot.dataset.at === at);
      drawn.lit = state.lit;
    }
    const key = [state.shown.code, state.marks, state.choice.seats, state.zoom].join(' ');
    if (drawn.board === key) return Promise.resolve();
    const ended = drawn.board === afterSteps;
    drawn.board = key;
    if (!ended) return drawBoard(state);
    drawn.drawing = afterFrame().then(() => drawBoard(model.state));
    return drawn.drawing;
  }

  // The panel whose tab is chosen; the others hide.
  function showPanel(name) {
    for (const tab of document.querySelectorAll('[role=tab]')) {
      const chosen = tab.dataset.panel === name;
      tab.setAttribute('aria-selected', String(chosen));
      tab.tabIndex = chosen ? 0 : -1;
      $(`panel-${tab.dataset.panel}`).hidden = !chosen;
    }
  }

  return {
    draw,
    // Resolves once the QR code of the world shown is drawn.
    settled: () => drawn.qr ?? Promise.resolve(),
    showPanel,
    // Readies the board for a watched build that shows the plans `plans` give.
    // Until its first step, the board may hold neither the world shown nor
    // a step: a draw meanwhile (the build given up for the world shown)
    // draws the world again.
    readySteps: (plans) => {
      drawn.board = '';
      return board.prepare(plans, zoomSteps[model.state.zoom]);
    },
    // After the box changed size: the board fitted again.
    redrawBoard: () => {
      board.remeasure();
      return drawBoard(model.state);
    },
    // The next zoom keeps the board's point under `point` where it is.
    anchorZoom: (point) => board.anchorZoom(point),
    boardScrolled: () => board.scrolled(),
  };
}
