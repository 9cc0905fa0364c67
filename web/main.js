// The page: the core and its builder, the model over them, the view that
// draws the model and the input that drives it. The address follows the
// world shown, each world one entry of the browser's history, and the
// choices are kept for the next visit.
import { coreBinary, loadCore, startBuilder } from './core.js';
import { createModel } from './model.js';
import { pageBase } from './link.js';
import { keepChoices, keptChoices } from './storage.js';
import { wireScreen } from './screen.js';
import { $, createView } from './view.js';
import { fetchSharpSheets } from './board-view.js';
import { wireInput } from './input.js';
import { createSetupPanel } from './setup-view.js';
import { contextTexts, linkLanguage, onLanguageChange, setLanguage, startingLanguage, storedLanguage, wireLanguageMenu } from './i18n.js';
import { drawConfiguration } from './config-view.js';

// A text or link shared to the installed page arrives in the query.
function sharedText() {
  const query = new URLSearchParams(location.search);
  return ['url', 'text'].map((name) => query.get(name)).find(Boolean) ?? '';
}

async function start() {
  // The catalogue comes while the core loads.
  const spoken = setLanguage(startingLanguage({
    stored: storedLanguage(),
    linked: linkLanguage(location.hash),
    preferred: navigator.languages ?? [],
  }));
  // The configuration's groups are made at once, and shown once the core
  // has filled their lists in the page's language (below).
  drawConfiguration($('configuration'));
  const binary = coreBinary();
  if (globalThis.firstBoard) fetchSharpSheets($('board-scroll'), globalThis.firstBoard, binary);
  const core = await loadCore(globalThis.createHexwrightCore, { wasmBinary: await binary });
  const model = createModel({ core, builder: startBuilder(), base: pageBase(location).replace(/\?.*$/, '') });
  const view = createView(model);
  model.beforeSteps((plans) => view.readySteps(plans));
  const setup = createSetupPanel(model);
  const kept = keptChoices();
  if (kept.settings !== undefined) model.applySettings(kept.settings);
  if (kept.criteria !== undefined) model.takeCriteria(kept.criteria);
  if (kept.balanced) model.setBalanced(true);
  if (Number.isInteger(kept.tries)) model.setTries(kept.tries);
  if (kept.marks) model.setMarks(true);
  model.listen((state) => {
    if (state.fragment && location.hash !== state.fragment) {
      const address = location.pathname + state.fragment;
      if (state.replaceEntry) history.replaceState(null, '', address);
      else history.pushState(null, '', address);
    }
    keepChoices(state, model.criteriaText());
    view.draw(state);
    setup.draw(state);
  });
  await spoken;
  // The core's own words, and the settings' list texts it names (a board
  // size in the setup sheet's title).
  const coreWords = () => ({ ...contextTexts('Settings'), ...contextTexts('CriterionWords') });
  core.setWords(coreWords());
  onLanguageChange(() => {
    core.setWords(coreWords());
    model.retell();
  });
  view.draw(model.state);
  // Shown only now, so that nothing in them moves: the core's lists and
  // labels, the rows its settings hide, the words of the page's language.
  $('panels').classList.remove('waiting');
  wireInput(model, view);
  wireLanguageMenu($('language'));
  const screen = wireScreen($('theme'), $('awake'), () => view.redrawBoard());
  const shared = sharedText();
  if (shared) await model.followLink('', { kept: shared });
  else await model.followLink(location.hash, { kept: kept.world });
  await view.settled();
  document.body.dataset.ready = 'true';
  import('./control-tips.js').then(({ giveTips }) => giveTips($('configuration')));
  screen.keepAwake();
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }
}

start().catch((error) => {
  const message = document.getElementById('message');
  message.textContent = `The page could not start: ${error.message}`;
  message.hidden = false;
});
