// What the page keeps between visits, in the browser's local storage (no
// cookie): the settings, the balance choices and the last world.
const key = 'hexwright';

export function keptChoices() {
  try {
    return JSON.parse(localStorage.getItem(key) ?? 'null') ?? {};
  } catch {
    return {};
  }
}

// Where storage is refused (a private window, a full disk) the page simply
// forgets. Most changes of the page (a watched build's step, a lit row) keep
// nothing new, and write nothing.
let lastKept = null;
export function keepChoices(state, criteria) {
  const kept = {
    settings: state.controls.settings,
    balanced: state.balanced,
    tries: state.tries,
    criteria,
    marks: state.marks,
    world: state.shown?.code ?? '',
  };
  const text = JSON.stringify(kept);
  if (text === lastKept) return;
  lastKept = text;
  try {
    localStorage.setItem(key, text);
  } catch {
    // Nothing to do: the next visit starts from the defaults.
  }
}
