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
// forgets.
export function keepChoices(state, criteria) {
  const kept = {
    settings: state.controls.settings,
    balanced: state.balanced,
    tries: state.tries,
    criteria,
    marks: state.marks,
    world: state.shown?.code ?? '',
  };
  try {
    localStorage.setItem(key, JSON.stringify(kept));
  } catch {
    // Nothing to do: the next visit starts from the defaults.
  }
}
