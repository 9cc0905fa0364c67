// Starts loading the 1x sheets the first board draws at once, beside the
// core, instead of once the core has run and planned the board. A world
// link's code starts with the letter of its board's size type (the first six
// bits of the code are the size type); any other address shows the default
// world first. A wrong guess costs only bytes: the board loads what it draws.
(() => {
  const code = /[#&]w=([^&]*)/.exec(location.hash)?.[1] ?? '';
  const sizeType = 'ABCDEFGHIJKLMN'.indexOf(code.charAt(0));
  const names = self.sheetsBySize?.[sizeType] ?? self.defaultSheets ?? [];
  for (const name of names) {
    const link = document.createElement('link');
    link.rel = 'preload';
    link.as = 'image';
    link.href = `sheets/1x/${name}.webp`;
    document.head.append(link);
  }
})();
