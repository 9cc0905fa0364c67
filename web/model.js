// The page's state and what a player can do with it, apart from the page
// itself: the model reads no element and writes none. It holds the choices,
// the world shown and the message; every operation changes the state and
// then tells the listeners, which draw it (view.js). The core (core.js) and
// the builder in its worker do the work.
import { buildFragment, readLink, worldFragment } from './link.js';

// The page's own zoom steps, from Fit.
export const zoomSteps = [1, 1.5, 2, 3, 4];

// A bound as its box reads it: a whole number kept within its range, as a
// spin box keeps it; the default when the box holds no number.
export function boundOf(criterion, text) {
  const value = Math.round(Number(text));
  if (text === '' || !Number.isFinite(value)) return criterion.bound;
  return Math.max(criterion.lowest, Math.min(criterion.highest, value));
}

function randomSeed() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// `core` from loadCore, `builder` from startBuilder, `base` the page's
// address without a fragment.
export function createModel({ core, builder, base }) {
  const choices = core.choices();
  const listeners = new Set();
  const state = {
    choices,
    preset: 0,
    method: Number(core.settingsText('').split(',')[methodField]),
    seed: '',
    pastedSettings: '',
    balanced: false,
    tries: choices.defaultTries,
    seats: 0,
    rearrange: true,
    criteria: new Map(choices.criteria.map((c) => [c.name, { on: c.on, bound: c.bound }])),
    marks: false,
    zoom: 0,
    building: false,
    // {code, link, stats}: the world on the board.
    shown: null,
    // {text, kind: 'error' | 'note'}; empty text for none.
    message: { text: '', kind: 'note' },
    buildNote: '',
    // The fragment the address should carry, once a world is shown.
    fragment: '',
  };

  const changed = () => listeners.forEach((listener) => listener(state));
  const say = (text, kind = 'error') => { state.message = { text, kind }; };

  // The criteria chosen, as changes to the defaults.
  function criteriaText() {
    const changes = [];
    for (const criterion of choices.criteria) {
      const { on, bound } = state.criteria.get(criterion.name);
      if (!on) {
        if (criterion.on) changes.push(`no-${criterion.name}`);
      } else if (bound !== undefined && (bound !== criterion.bound || !criterion.on)) {
        changes.push(`${criterion.name}=${bound}`);
      } else if (bound === undefined && !criterion.on) {
        changes.push(criterion.name);
      }
    }
    if (!state.rearrange) changes.push('no-rearrange');
    if (state.seats !== 0) changes.push(`seats=${state.seats}`);
    return changes.join(',');
  }

  function takeCriteria(text) {
    const changes = new Map(text.split(',').filter(Boolean).map((change) => {
      const [name, bound] = change.split('=');
      return [name.replace(/^no-/, ''), { on: !name.startsWith('no-'), bound }];
    }));
    for (const criterion of choices.criteria) {
      const change = changes.get(criterion.name);
      state.criteria.set(criterion.name, {
        on: change ? change.on : criterion.on,
        bound: criterion.bound === undefined ? undefined : boundOf(criterion, change?.bound ?? ''),
      });
    }
    state.rearrange = changes.get('rearrange')?.on ?? true;
    const seats = Number(changes.get('seats')?.bound);
    state.seats = Number.isInteger(seats) && seats >= 2 && seats <= 8 ? seats : 0;
  }

  // The settings chosen: the pasted text or the preset, then the method.
  function chosenSettings() {
    const pasted = state.pastedSettings.trim();
    return pasted ? core.settingsText(pasted, 0, state.method) : core.settingsText('', state.preset, state.method);
  }

  function show(code) {
    const stats = core.stats(code, criteriaText());
    state.shown = { code: stats.code, link: base + worldFragment(stats.code), stats };
    state.fragment = worldFragment(stats.code);
  }

  function openCode(code) {
    const stats = core.stats(code);
    if (!stats.exact) {
      say('This world code is damaged or incomplete: it is not the code of any world. Check that the whole link was copied.');
    } else {
      say('');
      show(code);
    }
    changed();
  }

  // A plain build takes well under a millisecond and runs at once; a balanced
  // search runs in the worker.
  async function build(order, note, { keepMessage = false } = {}) {
    if (!keepMessage) say('Building…', 'note');
    state.building = true;
    changed();
    let result;
    try {
      result = order.balanced ? await builder.build(order) : core.build(order);
    } finally {
      state.building = false;
    }
    if (result.stopped) say('Stopped; the board shown is as it was.', 'note');
    else if (result.refusal) say(result.refusal);
    else {
      if (!keepMessage) {
        say(result.misses ? `None of the ${result.tried} worlds tried meets every criterion; this one misses: ${result.misses}.` : '', 'note');
      }
      state.buildNote = note;
      show(result.code);
    }
    changed();
  }

  function buildFromChoices(options) {
    const seedText = state.seed.trim();
    if (seedText && (!/^\d{1,10}$/.test(seedText) || Number(seedText) > 4294967295)) {
      say('The seed must be a whole number from 0 to 4294967295, or empty.');
      changed();
      return Promise.resolve();
    }
    const seed = seedText ? Number(seedText) : randomSeed();
    const criteria = criteriaText();
    const order = { settings: chosenSettings(), seed, balanced: state.balanced, tries: state.tries, criteria };
    const pasted = state.pastedSettings.trim();
    const fragment = buildFragment({
      seed, method: state.method, balanced: state.balanced, tries: state.tries, criteria,
      ...(pasted ? { settings: pasted } : { preset: state.preset }),
    });
    return build(order, `Seed ${seed}. The link to build it again: ${base}${fragment}`, options);
  }

  // What the address's fragment asks for: a world, a build, or (none) a new world.
  function followLink(hash) {
    const link = readLink(hash);
    if (link.kind === 'error') {
      say(link.message);
      if (state.shown) {
        changed();
        return Promise.resolve();
      }
      return buildFromChoices({ keepMessage: true });
    }
    if (link.kind === 'world') {
      openCode(link.code);
      return Promise.resolve();
    }
    if (link.kind === 'build') {
      state.preset = link.preset;
      state.pastedSettings = link.settings ?? '';
      const settings = core.settingsText(link.settings ?? '', link.settings === undefined ? link.preset : 0, link.method);
      state.method = Number(settings.split(',')[methodField]);
      state.seed = String(link.seed);
      state.balanced = link.balanced;
      takeCriteria(link.criteria);
      if (link.tries !== undefined) state.tries = link.tries;
      return build({ settings, seed: link.seed, balanced: link.balanced, tries: link.tries ?? choices.defaultTries, criteria: link.criteria },
        'Built from the link\'s settings and seed; the link below opens this very world.');
    }
    return buildFromChoices();
  }

  // Choices that change what the statistics judge redo them at once.
  function judgeAgain() {
    if (state.shown) state.shown.stats = core.stats(state.shown.code, criteriaText());
  }

  return {
    state,
    listen(listener) { listeners.add(listener); },
    criteriaText,
    openCode,
    followLink,
    build: () => buildFromChoices(),
    stop: () => builder.stop(),
    say(text, kind) { say(text, kind); changed(); },
    choosePreset(preset) { state.preset = preset; state.pastedSettings = ''; changed(); },
    chooseMethod(method) { state.method = method; changed(); },
    setSeed(text) { state.seed = text; },
    setPastedSettings(text) {
      state.pastedSettings = text;
      const pasted = text.trim();
      if (pasted) state.method = Number(core.settingsText(pasted).split(',')[methodField]);
      changed();
    },
    setBalanced(on) { state.balanced = on; changed(); },
    setTries(tries) { state.tries = tries; },
    setCriterion(name, change) {
      const criterion = choices.criteria.find((c) => c.name === name);
      const now = state.criteria.get(name);
      state.criteria.set(name, {
        on: change.on ?? now.on,
        bound: change.bound === undefined || now.bound === undefined ? now.bound : boundOf(criterion, change.bound),
      });
      judgeAgain();
      changed();
    },
    setSeats(seats) { state.seats = seats; judgeAgain(); changed(); },
    setRearrange(on) { state.rearrange = on; changed(); },
    setMarks(on) { state.marks = on; changed(); },
    setZoom(step) { state.zoom = Math.max(0, Math.min(zoomSteps.length - 1, step)); changed(); },
    // The drawing plan of the world shown, with the marks chosen.
    plan: () => state.shown && core.scene(state.shown.code, state.marks, state.seats),
  };
}

// The Method list's field in the settings text.
const methodField = 32;
