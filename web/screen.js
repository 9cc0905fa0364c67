// This screen's own choices, kept on the device: its colours (the system's,
// light or dark; early.js sets them before the first paint) and whether it
// stays awake while a board is shown. A browser that refuses a wake lock
// just lets the screen sleep.
const themeKey = 'hexwright.theme';
const awakeKey = 'hexwright.awake';

function stored(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function store(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Storage refused: the choice lasts while the page is open.
  }
}

// `recoloured` is called when the colours change (the board's background
// is drawn into its canvas).
export function wireScreen(themeList, awakeBox, recoloured) {
  themeList.value = stored(themeKey) ?? 'system';
  themeList.addEventListener('change', () => {
    const theme = themeList.value;
    if (theme === 'system') delete document.documentElement.dataset.theme;
    else document.documentElement.dataset.theme = theme;
    store(themeKey, theme);
    recoloured();
  });
  matchMedia('(prefers-color-scheme: dark)').addEventListener('change', recoloured);

  let lock = null;
  awakeBox.checked = stored(awakeKey) !== 'off';
  const keepAwake = async () => {
    if (!awakeBox.checked || lock || document.visibilityState !== 'visible' || !navigator.wakeLock) return;
    try {
      lock = await navigator.wakeLock.request('screen');
      lock.addEventListener('release', () => { lock = null; });
    } catch {
      lock = null;
    }
  };
  awakeBox.addEventListener('change', () => {
    store(awakeKey, awakeBox.checked ? 'on' : 'off');
    if (awakeBox.checked) keepAwake();
    else lock?.release();
  });
  // The browser lets a lock go whenever the page is hidden.
  document.addEventListener('visibilitychange', keepAwake);
  return { keepAwake };
}
