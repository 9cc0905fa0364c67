// The world builder's core (C++ in WebAssembly) as plain JavaScript calls.
// `factory` is createHexwrightCore from hexwright-core.js; options go to it
// (the page passes none, node passes the wasm bytes).
// A build order as the core's hw_build takes it: name, argument types, values.
function buildCall({ settings = '', seed, balanced = false, tries = 10000, criteria = '' }) {
  return ['hw_build', ['string', 'number', 'number', 'number', 'string'],
    [settings, seed >>> 0, balanced ? 1 : 0, tries, criteria]];
}

// Every board a watched build shows, as the core's hw_build_steps takes it.
const stepsCall = (settings, seed) => ['hw_build_steps', ['string', 'number'], [settings, seed >>> 0]];

// call(name, types, values): one call into the core's module, as its text
// answer. Texts go to the core on its stack, which a paste of megabytes
// would overflow, breaking the core for good. The core refuses any text
// longer than a file's first line (choices().longestText) and says why, so a
// longer one is cut to one character past that; and the stack is left as it
// was even when a call fails, so that the next call works.
export function coreCaller(module) {
  const { longestText } = JSON.parse(module.ccall('hw_choices', 'string', [], []));
  const capped = (value) => (typeof value === 'string' ? value.slice(0, longestText + 1) : value);
  return (name, types, values) => {
    const stack = module.stackSave();
    try {
      return module.ccall(name, 'string', types, values.map(capped));
    } finally {
      module.stackRestore(stack);
    }
  };
}

// The core's WebAssembly as the page fetches it: gzip-packed (a third of its
// bytes) and unpacked here, so that a host that does not compress sends it
// small too. Where the browser cannot unpack, undefined: the core then loads
// hexwright-core.wasm itself. A host that unpacked it on the way is fine.
export async function coreBinary(packed = 'hexwright-core.wasm.pack') {
  if (typeof DecompressionStream === 'undefined') return undefined;
  const response = await fetch(packed);
  if (!response.ok) throw new Error(`could not load ${packed}`);
  const bytes = await response.arrayBuffer();
  if (new Uint8Array(bytes, 0, 4).join() === '0,97,115,109') return bytes;
  return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
}

export async function loadCore(factory, options = {}) {
  const call = coreCaller(await factory(options));
  const json = (name, types, values) => JSON.parse(call(name, types, values));
  return {
    // Preset and method names, the balance criteria with their defaults.
    choices: () => json('hw_choices', [], []),
    // The settings text after choosing a preset (0: none) and a method (-1: none).
    settingsText: (base, preset = 0, method = -1) =>
      call('hw_settings_text', ['string', 'number', 'number'], [base, preset, method]),
    // {unread, fields}: the fields of a settings text (from 1) that took their defaults.
    unreadSettings: (text) => json('hw_unread_settings', ['string'], [text]),
    // What a build reads from a settings text, by name: {method, numberRule, landTiles, ...}.
    buildSettings: (text) => json('hw_build_settings', ['string'], [text]),
    // {code} or {refusal}; balanced searches add tried, perhaps misses, and
    // the generator state an ordinary build makes the world from (before
    // rearranging, when rearranged is set).
    build: (order) => json(...buildCall(order)),
    // The statistics of a world code, as `hexwright-cli stats CODE --json`, plus exact.
    stats: (code, criteria = '') => json('hw_stats', ['string', 'string'], [code, criteria]),
    // The core's words (corners, harbours, what a world misses) in the page's
    // language: {english pattern: the language's}.
    setWords: (words) => {
      call('hw_set_word', ['string', 'string'], ['', '']);
      for (const [english, spoken] of Object.entries(words)) call('hw_set_word', ['string', 'string'], [english, spoken]);
    },
    // A criteria text (the `text` these answers carry, or a link's) as the
    // page shows it: {text, criteria, rearrange, seats}, or {refusal}.
    criteria: (text) => json('hw_criteria', ['string'], [text]),
    // The same after one control changed: criterion `name` (or 'rearrange',
    // 'seats') turned on or off, with the number its box holds.
    changeCriteria: (text, name, on, number = '') =>
      json('hw_change_criteria', ['string', 'string', 'number', 'string'], [text, name, on ? 1 : 0, String(number)]),
    // {fragment, link}: the world's share link from the page's address, as the
    // window's Copy Share Link makes it (no link for a base that is no http or https address).
    shareLink: (code, base) => json('hw_share_link', ['string', 'string'], [code, base]),
    // The world a typed or pasted code or share link opens: {code, complete}
    // with the clean code, or {problem} for a link that opens none.
    openWorld: (text) => json('hw_open_world', ['string'], [text]),
    // The setup sheet and the guided layout's steps of a world (hw_setup);
    // the settings text ('' for none) names the boxes pieces come from.
    setup: (code, settings = '') => json('hw_setup', ['string', 'string'], [code, settings]),
    // The page's configuration model (one, as the window has one): every
    // list, slider and label with the settings text, after applying a
    // settings text, choosing entry `index` of a list, or moving a slider.
    applySettings: (text) => json('hw_controls_apply', ['string'], [text]),
    select: (page, id, index) => json('hw_controls_select', ['string', 'number', 'number'], [page, id, index]),
    slide: (id, position) => json('hw_controls_slide', ['number', 'number'], [id, position]),
    // ... or after choosing the size of the world a code holds, where the Sets offer it.
    chooseSizeOf: (code) => json('hw_controls_size_of', ['string'], [code]),
    // Every board a watched build shows, as `hexwright-cli build --steps`:
    // {steps: [[code, island code or '', view mode, greys], ...]} or {refusal}.
    buildSteps: (settings, seed) => json(...stepsCall(settings, seed)),
    // What the board view shows at a step of a watched build (`step` as
    // model.js keeps it from buildSteps), as the window's view draws it.
    viewScene: ({ code, island, mode, greys }) =>
      json('hw_view_scene', ['string', 'string', 'number', 'string'], [code, island, mode, greys]),
    // What the world's picture is made of, in drawing order (painter.js draws it);
    // the marks number the seats given, or the board's own count for 0.
    scene: (code, marks = false, seats = 0) =>
      json('hw_scene', ['string', 'number', 'number'], [code, marks ? 1 : 0, seats]),
  };
}

// Builds in a worker (core-worker.js) one at a time: build(order) promises what
// the core's build gives; stop() ends the build under way, whose promise then
// gives {stopped: true}. The worker starts with the first build, so that a
// page opened on a world link spends nothing on it.
export function startBuilder(workerUrl = 'core-worker.js') {
  let worker = null;
  let pending = null;
  const settle = (how, value) => {
    const waiting = pending;
    pending = null;
    waiting?.[how](value);
  };
  const start = () => {
    worker = new Worker(workerUrl);
    worker.onmessage = ({ data }) => {
      if (typeof data === 'string') settle('resolve', JSON.parse(data));
      else pending?.progress?.(data.tried, data.best && JSON.parse(data.best));
    };
    // A worker that failed is not trusted with the next build.
    worker.onerror = (event) => {
      worker.terminate();
      worker = null;
      settle('reject', new Error(event.message));
    };
  };
  const stop = () => {
    if (!pending) return;
    worker.terminate();
    worker = null;
    settle('resolve', { stopped: true });
  };
  const ask = ([name, types, values], progress) => {
    stop();
    return new Promise((resolve, reject) => {
      pending = { resolve, reject, progress };
      if (!worker) start();
      worker.postMessage({ name, types, values });
    });
  };
  return {
    // `progress` (when given) hears a search's count of worlds tried, and
    // the world it would give now ({code, state, rearranged}) when that changed.
    build: (order, progress) => ask(buildCall(order), progress),
    // A watched build's boards (core.buildSteps), worked out away from the
    // page, whose frames they would hold up on a slow phone.
    steps: (settings, seed) => ask(stepsCall(settings, seed)),
    stop,
  };
}
