// The board on the page: the canvas fitted into its box, which the layout
// sizes before anything is drawn, so that a new world, a new size or a zoom
// step moves nothing else on the page.
import { zoomSteps } from './model.js';
import { paintPlan, sheetScaleFor, sheetSources, sheetsLoaded } from './painter.js';

// The service worker keeps the page's files and the 1x sheets; the sheets of
// the scales this screen shows at each zoom step are kept once the board is
// sharp, so that every step draws sharp offline too.
const keptOffline = new Set();
function keepOffline(files) {
  const fresh = files.filter((file) => !keptOffline.has(file));
  if (!fresh.length || !('caches' in window) || !globalThis.offlineVersion) return;
  fresh.forEach((file) => keptOffline.add(file));
  caches.open(`hexwright-${globalThis.offlineVersion}`).then((cache) => cache.addAll(fresh))
    .catch(() => fresh.forEach((file) => keptOffline.delete(file)));
}

export function createBoardView(canvas, box, sheetScales = globalThis.sheetScales ?? [1]) {
  let request = 0;

  function publish(scratch, cssWidth, cssHeight, code, sharp) {
    canvas.style.width = `${cssWidth}px`;
    canvas.style.height = `${cssHeight}px`;
    canvas.width = scratch.width;
    canvas.height = scratch.height;
    canvas.getContext('2d').drawImage(scratch, 0, 0);
    canvas.dataset.code = code;
    if (sharp) canvas.dataset.sharp = code;
    else delete canvas.dataset.sharp;
    document.body.dataset.shown = code;
  }

  // Draws `plan` `zoom` times the size that fits the box; resolves once drawn
  // sharp. Until the sheets of the device's scale are loaded, the board is
  // drawn at once from the sharpest loaded (the small 1x ones at first).
  async function show(plan, zoom, code) {
    const mine = ++request;
    const [width, height] = plan.canvas;
    const fit = Math.min(box.clientWidth / width, box.clientHeight / height) || box.clientWidth / width;
    const ratio = window.devicePixelRatio || 1;
    const pixelsPerUnit = fit * zoom * ratio;
    const wanted = sheetScaleFor(pixelsPerUnit, sheetScales);
    const cssWidth = width * fit * zoom;
    const cssHeight = height * fit * zoom;
    if (wanted > Math.min(...sheetScales) && !sheetsLoaded(plan, wanted)) {
      const quick = [...sheetScales].sort((a, b) => b - a).find((scale) => scale < wanted && sheetsLoaded(plan, scale)) ?? 1;
      const scratch = document.createElement('canvas');
      await paintPlan(scratch, plan, pixelsPerUnit, sheetScales, quick);
      if (mine !== request) return;
      publish(scratch, cssWidth, cssHeight, code, false);
    }
    const scratch = document.createElement('canvas');
    const drawnScale = await paintPlan(scratch, plan, pixelsPerUnit, sheetScales, wanted);
    if (mine !== request) return;
    publish(scratch, cssWidth, cssHeight, code, drawnScale >= wanted);
    if (drawnScale < wanted) return;
    const scales = new Set(zoomSteps.map((step) => sheetScaleFor(fit * step * ratio, sheetScales)));
    keepOffline([...scales].flatMap((scale) => sheetSources(plan, scale)));
  }
  return { show };
}
