// The page's state and what a player can do with it, apart from the page
// itself: the model reads no element and writes none. It holds the
// configuration (the core's own model, as data), the balance choices, the
// world shown and the message; every operation changes the state and then
// tells the listeners, which draw it (view.js) and keep it (main.js). The
// core (core.js) and the builder in its worker do the work.
import { refusalWords } from './board-words.js';
import { t } from './i18n.js';
import { buildFragment, readLink } from './link.js';

// Once the frame under way has been drawn (or soon, where a hidden page draws none).
export const afterFrame = () => new Promise((resolve) => {
  requestAnimationFrame(() => setTimeout(resolve));
  setTimeout(resolve, 100);
});

// The page's own zoom steps, from Fit.
export const zoomSteps = [1, 1.5, 2, 3, 4];

// The Speed list's entries from Instant on show no steps; the pause of each
// watched one is read afresh at every step, as the window reads it.
const instant = 3;
const stepPause = [500, 50, 5];

// A balanced search's count and best shown at most this often (ms); the
// core reports far more often on a fast machine. Searches shorter than
// progressDelay never show theirs, as in the window.
const progressPause = 100;
const progressDelay = 300;

// The first line of a file's text, as the window reads a settings or world
// code file: up to and with its line end, at most `longest` characters (the
// core's choices().longestText).
export function firstLine(text, longest) {
  const end = text.indexOf('\n');
  return (end < 0 ? text : text.slice(0, end + 1)).slice(0, longest);
}

function randomSeed() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

const pause = (milliseconds) => new Promise((resolve) => { setTimeout(resolve, milliseconds); });

// `core` from loadCore, `builder` from startBuilder, `base` the page's
// address without a fragment.
export function createModel({ core, builder, base }) {
  const choices = core.choices();
  // The longest text a settings or world code file yields; longer pastes are
  // refused before the core.
  const { longestText } = choices;
  const listeners = new Set();
  // What readies the page for a watched build's steps, given functions that
  // work out some of their plans; awaited before the first is shown.
  let readySteps = async () => {};
  const state = {
    choices,
    // The configuration model as core.applySettings gives it.
    controls: core.applySettings(''),
    seed: '',
    balanced: false,
    tries: choices.defaultTries,
    // The balance criteria as the core reads them: {text, criteria: [{name,
    // on, text, bound, lowest, highest}], rearrange, seats}.
    choice: choices.defaultChoice,
    marks: false,
    // The place of the board a statistics row lights, [x, y] in canvas units.
    lit: null,
    zoom: 0,
    // A build under way: 'watched' (steps playing) or 'search'; '' for none.
    building: '',
    // What a stopped search found, until the player shows or leaves it:
    // {tried, best: {code, state, rearranged}, words}, or null.
    offer: null,
    // A watched build's current step, as core.buildSteps gives it: {code,
    // island, mode, greys}.
    step: null,
    // {code, link, stats, settings}: the world on the board; settings is
    // what it was built with here, '' for a world opened from a code or link.
    shown: null,
    // {text, kind: 'error' | 'note'}; empty text for none.
    message: { text: '', kind: 'note' },
    buildNote: '',
    // The fragment the address should carry, and whether the world it opens
    // replaces the history entry rather than adding one.
    fragment: '',
    replaceEntry: true,
  };
  // Each build or opened world: a build's result shows only when no other
  // world came since it started.
  let generation = 0;

  const changed = () => listeners.forEach((listener) => listener(state));
  const say = (text, kind = 'error') => { state.message = { text, kind }; };
  // A refusal with the text it could not read, its start where it is long.
  const sayUnread = (message, text) => {
    const shown = text.length > 120 ? `${text.slice(0, 120)}…` : text;
    say(shown ? `${message} ${t('It read: “%1”', { args: [shown] })}` : message);
  };
  // The Speed list's entry, asked of the core once for each configuration.
  let speedKept = null;
  const speed = () => {
    if (speedKept?.controls !== state.controls) {
      speedKept = { controls: state.controls, speed: core.buildSettings(state.controls.settings).speed };
    }
    return speedKept.speed;
  };

  // The criteria of a link or of the last visit; a text the core refuses
  // leaves them as they are.
  function takeCriteria(text) {
    const choice = core.criteria(text);
    if (!choice.refusal) state.choice = choice;
  }

  const criteriaText = () => state.choice.text;

  function changeCriterion(name, on, number = '') {
    const choice = core.changeCriteria(state.choice.text, name, on, number);
    if (choice.refusal) return;
    state.choice = choice;
    if (state.shown) state.shown.stats = core.stats(state.shown.code, criteriaText());
    changed();
  }

  function show(code, { replace = false, settings = '' } = {}) {
    state.lit = null;
    const stats = core.stats(code, criteriaText());
    const { fragment, link } = core.shareLink(stats.code, base);
    state.shown = { code: stats.code, link: link ?? base + fragment, stats, settings };
    state.fragment = fragment;
    state.replaceEntry = replace;
  }

  // A typed or pasted code or link, a file's line or a link's code: the world
  // it holds once stray characters are skipped; a search under way ends.
  function openWorld(text, { replace = false } = {}) {
    if (text.length > longestText) {
      say(t('This text is %1 characters long; a world code or link is never longer than %2.', { args: [text.length, longestText] }));
      changed();
      return;
    }
    const world = core.openWorld(text);
    if (world.problem || !world.complete) {
      sayUnread(world.problem ?? t('This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.'), text);
    } else {
      stopBuild();
      say('');
      state.buildNote = '';
      show(world.code, { replace });
    }
    changed();
  }

  function stopBuild() {
    ++generation;
    if (state.building === 'search') builder.stop();
    state.building = '';
    state.step = null;
    state.offer = null;
  }

  const stepOf = ([code, island, mode, greys]) => ({ code, island, mode, greys });

  // A watched build: every step's board, each shown for the pause the Speed
  // list asks at that moment; Instant shows the rest at once.
  async function playSteps(steps, mine) {
    // The first board, drawn whole, waits for the frame that shows the build
    // begun, rather than adding to it (a hidden page does not wait long).
    await afterFrame();
    // The page readies itself for the plans of the first board, the first
    // with an island grown over the board, and the last.
    if (mine === generation && speed() < instant) {
      const firstIsland = steps.find(([, island]) => island);
      await readySteps([steps[0], firstIsland, steps.at(-1)].filter(Boolean).map((step) => () => core.viewScene(stepOf(step))));
    }
    for (const step of steps) {
      if (mine !== generation) return false;
      const now = speed();
      if (now >= instant) break;
      state.step = stepOf(step);
      changed();
      await pause(stepPause[now] ?? stepPause[2]);
    }
    return mine === generation;
  }

  // The world a build makes from generator state `seed`, at the chosen
  // speed: a watched build plays its steps first, as the window's does after
  // a search too. `code` is the world to end on where a search made it
  // (rearranged, perhaps, from the last step). null when another world came.
  async function lay(settings, seed, code, mine) {
    if (speed() >= instant) return code ? { code } : core.build({ settings, seed });
    state.building = 'watched';
    changed();
    const recorded = await builder.steps(settings, seed);
    if (mine !== generation) return null;
    if (!recorded.steps) return recorded;
    if (!(await playSteps(recorded.steps, mine))) return null;
    return { code: code ?? recorded.steps.at(-1)[0] };
  }

  // What a search's best world misses, in the page's words: worked out only
  // when it is said, and once for each world (a search finds a new best far
  // more often than its progress is shown).
  let missedKept = null;
  function missedOf(best) {
    if (missedKept?.best !== best) missedKept = { best, missed: core.stats(best.code, criteriaText()).words.missed };
    return missedKept.missed;
  }

  function sayProgress({ tried, tries, best }) {
    const count = t('%1 of %n worlds tried.', { n: tries, args: [tried] });
    const found = best ? ` ${t('The best so far misses: %1.', { args: [missedOf(best)] })}` : '';
    say(`${t('Looking for a balanced world...', { context: 'hexwright::CMainDlg' })} ${count}${found}`, 'note');
  }

  // A balanced search in the builder, its count and best world said as it
  // goes (unless the message is kept). Resolves with the build's answer, or
  // {stopped, tried, best} at Stop.
  async function search(order, mine, keepMessage) {
    const progress = { tried: 0, tries: order.tries, best: null };
    const tell = () => {
      timer = 0;
      if (mine !== generation) return;
      sayProgress(progress);
      changed();
    };
    let timer = keepMessage ? 0 : setTimeout(tell, progressDelay);
    state.building = 'search';
    changed();
    const result = await builder.build(order, (tried, best) => {
      progress.tried = tried;
      if (best) progress.best = best;
      if (!keepMessage && !timer) timer = setTimeout(tell, progressPause);
    });
    clearTimeout(timer);
    return result.stopped ? { ...progress, stopped: true } : result;
  }

  // A build's end: its world shown, or its refusal said; 'shown' or 'refused'.
  function finish(result, order, note, { replace }) {
    state.building = '';
    state.step = null;
    if (result.refusal) say(refusalWords(result));
    else {
      state.buildNote = note;
      show(result.code, { replace, settings: order.settings });
    }
    changed();
    return result.refusal ? 'refused' : 'shown';
  }

  // Resolves with how the build ended: 'shown', 'refused', 'stopped', or
  // nothing when another world came meanwhile.
  async function build(order, note, options = {}) {
    stopBuild();
    const mine = generation;
    if (!options.keepMessage) say('', 'note');
    let found = { state: order.seed };
    if (order.balanced) {
      found = await search(order, mine, options.keepMessage);
      // A world opened since the build began stays.
      if (mine !== generation) return;
      if (found.stopped) {
        offerBest(found, order, options);
        return 'stopped';
      }
      // The window warns of a miss before it lays the world.
      if (found.misses && !options.keepMessage) {
        say(t('None of the %1 worlds tried meets every criterion. This one misses: %2.', { context: 'hexwright::CMainDlg', args: [found.tried, missedOf(found)] }), 'note');
      }
    }
    const result = found.refusal ? found : await lay(order.settings, found.state, found.code, mine);
    if (mine !== generation || !result) return undefined;
    return finish({ ...found, ...result }, order, note, options);
  }

  // Stop asks whether to show the best world the search had found, as the
  // window does; before it found any, the board stays.
  function offerBest({ tried, best }, order, options) {
    state.building = '';
    if (!best) say(t('Stopped; the board shown is as it was.'), 'note');
    else {
      say('');
      const missed = missedOf(best);
      const verdict = missed ? t('It misses: %1.', { context: 'hexwright::CMainDlg', args: [missed] }) : t('It meets every criterion.', { context: 'hexwright::CMainDlg' });
      const words = t('Stopped after %1 worlds. Show the best one found? %2', { context: 'hexwright::CMainDlg', args: [tried, verdict] });
      state.offer = { tried, best, words, order, options };
    }
    changed();
  }

  // The offered world, laid at the chosen speed as a search's world is.
  async function showOffered() {
    const { best, order, options } = state.offer ?? {};
    if (!best) return;
    stopBuild();
    const mine = generation;
    const result = await lay(order.settings, best.state, best.code, mine);
    if (mine !== generation || !result) return;
    finish(result, order, '', options);
  }

  function buildFromChoices(options) {
    const seedText = state.seed.trim();
    if (seedText && (!/^\d{1,10}$/.test(seedText) || Number(seedText) > 4294967295)) {
      say(t('The seed must be a whole number from 0 to 4294967295, or empty.'));
      changed();
      return Promise.resolve();
    }
    const seed = seedText ? Number(seedText) : randomSeed();
    const criteria = criteriaText();
    const settings = state.controls.settings;
    const order = { settings, seed, balanced: state.balanced, tries: state.tries, criteria };
    const fragment = buildFragment({ seed, settings, balanced: state.balanced, tries: state.tries, criteria });
    return build(order, t('Seed %1. The link to build it again: %2', { args: [String(seed), base + fragment] }), options);
  }

  // What the address's fragment asks for: a world, a build, or (none) the
  // world kept from the last visit or a new one.
  async function followLink(hash, { kept } = {}) {
    const link = readLink(hash);
    if (link.kind === 'error') {
      sayUnread(link.message, hash.replace(/^#/, ''));
      if (state.shown) {
        changed();
        return Promise.resolve();
      }
      return buildFromChoices({ keepMessage: true, replace: true });
    }
    if (link.kind === 'world') {
      openWorld(link.code, { replace: true });
      // The next build makes a board of the friend's size, where the Sets allow it.
      if (state.shown) configure(core.chooseSizeOf(state.shown.code));
      if (!state.shown) return buildFromChoices({ keepMessage: true, replace: true });
      return Promise.resolve();
    }
    if (link.kind === 'build') {
      const before = { controls: state.controls, balanced: state.balanced, tries: state.tries, choice: state.choice };
      state.controls = core.applySettings(core.settingsText(link.settings ?? '', link.settings === undefined ? link.preset : 0, link.method));
      // A build link's seed builds its world once; the next build is new.
      state.seed = '';
      state.balanced = link.balanced;
      takeCriteria(link.criteria);
      if (link.tries !== undefined) state.tries = link.tries;
      // Settings of which no field could be read are the defaults, and the note says so.
      const unread = link.settings === undefined ? null : core.unreadSettings(link.settings);
      const note = unread && unread.unread.length === unread.fields
        ? t('None of the link\'s settings could be read, so the default settings were used with its seed; the link below opens this very world.')
        : t('Built from the link\'s settings and seed; the link below opens this very world.');
      const outcome = await build({ settings: state.controls.settings, seed: link.seed, balanced: link.balanced, tries: link.tries ?? choices.defaultTries, criteria: link.criteria },
        note, { replace: true });
      // A build the link's settings or criteria refuse changes no choice
      // and says so with the link's text, over the last board or a fresh one.
      if (outcome === 'refused') {
        Object.assign(state, before);
        sayUnread(state.message.text, hash.replace(/^#/, ''));
        if (state.shown) changed();
        else await build({ settings: state.controls.settings, seed: randomSeed() }, '', { keepMessage: true, replace: true });
      }
      return undefined;
    }
    if (kept) {
      openWorld(kept, { replace: true });
      if (state.shown) return Promise.resolve();
      say('');
    }
    return buildFromChoices({ replace: true });
  }

  // The shown world's setup, worked out once for each world and language:
  // the board's words and the Setup panel both draw from it.
  let setupKept = null;
  function setupOfShown() {
    if (setupKept?.shown !== state.shown) {
      setupKept = { shown: state.shown, setup: core.setup(state.shown.code, state.shown.settings) };
    }
    return setupKept.setup;
  }

  // The controls after a change in the core's model.
  function configure(controls) {
    state.controls = controls;
    changed();
  }

  return {
    state,
    listen(listener) { listeners.add(listener); },
    beforeSteps(ready) { readySteps = ready; },
    criteriaText,
    openWorld,
    followLink,
    build: () => buildFromChoices(),
    stop: () => builder.stop(),
    // The player's answer to Stop's offer.
    showOffered,
    leaveOffered() {
      state.offer = null;
      changed();
    },
    say(text, kind) { say(text, kind); changed(); },
    select: (page, id, index) => configure(core.select(page, id, index)),
    slide: (id, position) => configure(core.slide(id, position)),
    // The shown world's words again, as the core now says them: after the
    // page's language changed.
    retell() {
      if (state.shown) state.shown.stats = core.stats(state.shown.code, criteriaText());
      setupKept = null;
      missedKept = null;
      changed();
    },
    // A pasted settings text or a settings file's line sets every control.
    applySettings(text) {
      if (text.length > longestText) {
        say(t('This settings text is %1 characters long; a settings text is never longer than %2.', { args: [text.length, longestText] }));
        changed();
        return;
      }
      configure(core.applySettings(text));
    },
    setSeed(text) { state.seed = text; },
    setBalanced(on) { state.balanced = on; changed(); },
    setTries(tries) { state.tries = tries; },
    // A criterion's box or bound (`number`, as its box holds it) changed;
    // also 'rearrange' and 'seats'.
    setCriterion: changeCriterion,
    takeCriteria(text) { takeCriteria(text); changed(); },
    setMarks(on) { state.marks = on; changed(); },
    light(at) { state.lit = at; changed(); },
    setZoom(step) { state.zoom = Math.max(0, Math.min(zoomSteps.length - 1, step)); changed(); },
    // The drawing plan of the board on view: a watched build's step, or the
    // world shown with the marks chosen.
    plan() {
      if (state.step) return core.viewScene(state.step);
      return state.shown && core.scene(state.shown.code, state.marks, state.choice.seats);
    },
    // The shown world's setup sheet, whose rows and harbours word the board.
    setupSheet: () => state.shown && setupOfShown().sheet,
    // The shown world's setup and its guide; the boxes a kind comes from
    // only for a world built here, whose settings are known.
    setup: () => state.shown && setupOfShown(),
  };
}
