// The board on the page: the canvas fitted into its box, which the layout
// sizes before anything is drawn, so that a new world, a new size or a zoom
// step moves nothing else on the page.
import { paintPlan } from './painter.js';

// The service worker keeps the page's files; the sheets of the scale this
// screen draws with are kept once they are used.
const keptOffline = new Set();
function keepOffline(files) {
  const fresh = files.filter((file) => !keptOffline.has(file));
  if (!fresh.length || !('caches' in window) || !globalThis.offlineVersion) return;
  fresh.forEach((file) => keptOffline.add(file));
  caches.open(`hexwright-${globalThis.offlineVersion}`).then((cache) => cache.addAll(fresh)).catch(() => {});
}

export function createBoardView(canvas, box, sheetScales = globalThis.sheetScales ?? [1]) {
  let request = 0;
  // Draws `plan` `zoom` times the size that fits the box; resolves once drawn.
  async function show(plan, zoom, code) {
    const mine = ++request;
    const [width, height] = plan.canvas;
    const fit = Math.min(box.clientWidth / width, box.clientHeight / height) || box.clientWidth / width;
    const cssWidth = width * fit * zoom;
    const scratch = document.createElement('canvas');
    const scale = await paintPlan(scratch, plan, (cssWidth / width) * (window.devicePixelRatio || 1), sheetScales);
    keepOffline(plan.sheets.map((sheet) => `sheets/${scale}x/${sheet.name}.png`));
    if (mine !== request) return;
    canvas.style.width = `${cssWidth}px`;
    canvas.style.height = `${height * fit * zoom}px`;
    canvas.width = scratch.width;
    canvas.height = scratch.height;
    canvas.getContext('2d').drawImage(scratch, 0, 0);
    canvas.dataset.code = code;
    document.body.dataset.shown = code;
  }
  return { show };
}
