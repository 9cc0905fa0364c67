// What the page does before its modules run. It sets the colours chosen on
// this device (none: the system's), so that the first paint has them. And it
// starts loading the 1x sheets the first board draws at once, beside the
// core, instead of once the core has run and planned the board. A world
// link's code, or the last world's kept in storage.js's entry when there is
// no link, starts with the letter of its board's size type (the first six
// bits of the code are the size type); else the default world comes first.
// The guess stays in firstBoard ({sheets, canvas, fetched}) for main.js,
// which fetches the sheets of the screen's scale next. A wrong guess costs
// only bytes: the board loads what it draws.
(() => {
  const stored = (key) => {
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  };
  const theme = stored('hexwright.theme');
  if (theme === 'light' || theme === 'dark') document.documentElement.dataset.theme = theme;
  let code = /[#&]w=([^&]*)/.exec(location.hash)?.[1] ?? '';
  if (!location.hash) {
    try {
      code = String(JSON.parse(stored('hexwright') ?? '{}')?.world ?? '');
    } catch {
      code = '';
    }
  }
  const sizeType = code ? 'ABCDEFGHIJKLMN'.indexOf(code.charAt(0)) : -1;
  const board = self.boardsBySize?.[sizeType] ?? self.defaultBoard ?? { sheets: [], canvas: [1, 1] };
  const loads = board.sheets.map((name) => new Promise((done) => {
    const link = document.createElement('link');
    link.rel = 'preload';
    link.as = 'image';
    link.href = `sheets/1x/${name}.webp`;
    link.onload = done;
    link.onerror = done;
    document.head.append(link);
  }));
  // firstBoard.fetched: once the 1x sheets have come (or failed).
  self.firstBoard = { ...board, fetched: Promise.all(loads) };
})();
