// The page: the core and its builder, the model over them, the view that
// draws the model and the input that drives it. The address follows the
// world shown, so a copied address is that world's link.
import { loadCore, startBuilder } from './core.js';
import { createModel } from './model.js';
import { pageBase } from './link.js';
import { createView } from './view.js';
import { wireInput } from './input.js';

async function start() {
  const core = await loadCore(globalThis.createHexwrightCore);
  const model = createModel({ core, builder: startBuilder(), base: pageBase(location) });
  const view = createView(model);
  model.listen((state) => {
    if (state.fragment && location.hash !== state.fragment) history.replaceState(null, '', state.fragment);
    view.draw(state);
  });
  view.draw(model.state);
  wireInput(model, view);
  await model.followLink(location.hash);
  document.body.dataset.ready = 'true';
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }
}

start().catch((error) => {
  const message = document.getElementById('message');
  message.textContent = `The page could not start: ${error.message}`;
  message.hidden = false;
});
