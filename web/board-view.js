// The board on the page: the canvas fitted into its box, which the layout
// sizes before anything is drawn, so that a new world, a new size or a zoom
// step moves nothing else on the page. The canvas lies in an extent as large
// as the zoomed board, which the box scrolls; past what phones allow a canvas
// to hold, the canvas covers only the part in view and follows the scrolling.
import { afterFrame, zoomSteps } from './model.js';
import { drawPlanNow, drawUnderFor, fetchSheets, loadPlanSheets, preloadSheets, sheetScaleFor, sheetSources, sheetsLoaded, sizeFor, warmingPieces } from './painter.js';

const mostCanvasPixels = 16e6;

// On a small screen chips are drawn at least this many CSS pixels across
// (they are 24 canvas units), and harbours up to 1.4 times larger with them.
const smallestChip = 26;
const chipUnits = 24;
const mostChipGrowth = 2.1;
const mostHarbourGrowth = 1.4;

// The service worker keeps the page's files and the 1x sheets; the sheets of
// the scales this screen shows at each zoom step are kept once the board is
// sharp, so that every step draws sharp offline too. Asking for them takes
// the page's thread a while on a slow phone: it waits until the page is idle.
// Those this visit loaded are kept as the browser holds them, which a host
// that sends no validators would send again.
const keptOffline = new Set();
// A long watched build leaves the page no idle time: the sheets are kept
// within two seconds all the same.
const whenIdle = globalThis.requestIdleCallback
  ? (work) => requestIdleCallback(work, { timeout: 2000 })
  : (work) => setTimeout(work, 50);
const loadedNow = (file) => performance.getEntriesByName(new URL(file, location.href).href).length > 0;
function keepOffline(files) {
  const fresh = files.filter((file) => !keptOffline.has(file));
  if (!fresh.length || !('caches' in window) || !globalThis.offlineVersion) return;
  fresh.forEach((file) => keptOffline.add(file));
  whenIdle(() => caches.open(`hexwright-${globalThis.offlineVersion}`)
    .then((cache) => cache.addAll(fresh.map((file) => new Request(file, loadedNow(file) ? { cache: 'force-cache' } : {}))))
    .catch(() => fresh.forEach((file) => keptOffline.delete(file))));
}

// How many times larger chips and harbours are drawn at `cssPerUnit`.
export function growthAt(cssPerUnit) {
  const chips = Math.min(mostChipGrowth, Math.max(1, smallestChip / (chipUnits * cssPerUnit)));
  return chips > 1 ? { numbers: chips, ports: Math.min(chips, mostHarbourGrowth) } : {};
}

// CSS pixels per canvas unit of a board `canvas` [width, height] units large
// fitted into a box `width` x `height` CSS pixels large.
const fitIn = ({ width, height }, [units, rows]) => Math.min(width / units, height / rows) || width / units;

// The sheets of the first board (`board`: {sheets, canvas, fetched}, early.js's
// guess) at the scale it is drawn with at Fit in `box`, once its quick 1x
// sheets and `coreFetched` have come: they load while the core starts, not
// after the first drawing.
export async function fetchSharpSheets(box, board, coreFetched, sheetScales = globalThis.sheetScales ?? [1]) {
  const fit = fitIn({ width: box.clientWidth, height: box.clientHeight }, board.canvas);
  const scale = sheetScaleFor(fit * (window.devicePixelRatio || 1), sheetScales);
  if (scale <= Math.min(...sheetScales)) return;
  await Promise.all([coreFetched.catch(() => {}), board.fetched]);
  fetchSheets(board.sheets, scale, sheetScales);
}

export function createBoardView(canvas, box, sheetScales = globalThis.sheetScales ?? [1]) {
  const extent = document.createElement('div');
  extent.className = 'board-extent';
  canvas.replaceWith(extent);
  extent.append(canvas);
  // The ring that lights a corner or harbour the statistics point at.
  const light = Object.assign(document.createElement('div'), { className: 'board-light', hidden: true });
  extent.append(light);
  let request = 0;
  let shown = null; // {plan, zoom, code}
  let anchor = null; // the point a zoom keeps in place, in client pixels
  // The box's size and colour, read again only when they may have changed
  // (remeasure), so that a watched build's steps read no layout.
  let measured = null;
  let extentSize = '';
  let shifted = '';
  let placed = '';

  // The canvas's part of the extent, in CSS pixels: all of it when that fits
  // the pixel budget, else what the box shows and as much around it as fits.
  function regionOf(width, height, ratio) {
    if (width * height * ratio * ratio <= mostCanvasPixels) return [0, 0, width, height];
    const w = Math.min(width, measured.width * 2);
    const h = Math.min(height, Math.floor(mostCanvasPixels / (ratio * ratio * w)));
    const x = Math.max(0, Math.min(width - w, box.scrollLeft + measured.width / 2 - w / 2));
    const y = Math.max(0, Math.min(height - h, box.scrollTop + measured.height / 2 - h / 2));
    return [x, y, w, h];
  }

  function place(element, [x, y, w, h]) {
    Object.assign(element.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
  }

  // A new size for the extent, keeping the board's point under the anchor
  // (else the box's centre) where it is; the old picture stretched meanwhile.
  function resizeExtent(width, height) {
    const before = extent.getBoundingClientRect();
    const area = box.getBoundingClientRect();
    const point = anchor ?? { x: area.left + box.clientWidth / 2, y: area.top + box.clientHeight / 2 };
    anchor = null;
    const k = before.width ? width / before.width : 1;
    const fx = before.width ? (point.x - before.left) / before.width : 0.5;
    const fy = before.height ? (point.y - before.top) / before.height : 0.5;
    extent.style.width = `${width}px`;
    extent.style.height = `${height}px`;
    const old = [canvas.offsetLeft, canvas.offsetTop, canvas.offsetWidth, canvas.offsetHeight];
    place(canvas, old.map((value) => value * k));
    placed = '';
    box.scrollLeft = fx * width - (point.x - area.left);
    box.scrollTop = fy * height - (point.y - area.top);
  }

  // The canvas placed on its region and named by what it shows; nothing is
  // written that stays the same, so a step costs the page no new layout.
  function publish(region, code, sharp) {
    document.getElementById('board-loading')?.remove();
    if (placed !== String(region)) place(canvas, region);
    placed = String(region);
    if (canvas.dataset.code !== code) canvas.dataset.code = code;
    if (sharp && canvas.dataset.sharp !== code) canvas.dataset.sharp = code;
    else if (!sharp && 'sharp' in canvas.dataset) delete canvas.dataset.sharp;
    // A watched build's steps are no world yet.
    if (code && document.body.dataset.shown !== code) document.body.dataset.shown = code;
  }

  // Where `plan` is drawn `zoom` times the size that fits the box, with the
  // extent sized and shifted for it.
  function fitFor(plan, zoom) {
    measured ??= { width: box.clientWidth, height: box.clientHeight, background: getComputedStyle(box).backgroundColor };
    const [width, height] = plan.canvas;
    const fit = fitIn(measured, plan.canvas);
    const ratio = window.devicePixelRatio || 1;
    const cssPerUnit = fit * zoom;
    const cssWidth = width * cssPerUnit;
    const cssHeight = height * cssPerUnit;
    if (extentSize !== `${cssWidth} ${cssHeight}`) resizeExtent(cssWidth, cssHeight);
    extentSize = `${cssWidth} ${cssHeight}`;
    // A board narrower or lower than the box is centred in it by a shift of
    // its own, so that a world of another shape moves nothing in the layout.
    const shift = `${Math.max(0, (measured.width - cssWidth) / 2)}px ${Math.max(0, (measured.height - cssHeight) / 2)}px`;
    if (shifted !== shift) extent.style.translate = shift;
    shifted = shift;
    const region = regionOf(cssWidth, cssHeight, ratio);
    return {
      fit,
      ratio,
      region,
      pixelsPerUnit: cssPerUnit * ratio,
      view: {
        region: region.map((value) => value / cssPerUnit),
        enlarge: growthAt(cssPerUnit),
        diamonds: true,
        background: measured.background,
      },
    };
  }

  // The sharpest loaded scale of the plan's sheets from the one it wants
  // on, else below it; undefined where none is loaded.
  function drawableScale(plan, wanted) {
    const loaded = [...sheetScales].sort((x, y) => x - y).filter((scale) => sheetsLoaded(plan, scale));
    return loaded.find((scale) => scale >= wanted) ?? loaded.at(-1);
  }

  // Draws `plan` `zoom` times the size that fits the box, at once and only
  // where it differs from the plan drawn before; resolves once drawn sharp.
  // Until the sheets of the device's scale are loaded, it is drawn from the
  // sharpest loaded (the small 1x ones at first).
  // `code` names the world drawn, empty for a step of a watched build.
  async function show(plan, zoom, code) {
    const mine = ++request;
    const { fit, ratio, region, pixelsPerUnit, view } = fitFor(plan, zoom);
    const wanted = sheetScaleFor(pixelsPerUnit, sheetScales);
    shown = { plan, zoom, code };
    // Sharper sheets already loaded draw it sharp too, rather than blurred
    // until those of its own scale are in.
    const drawable = drawableScale(plan, wanted);
    if (drawable === undefined) {
      await loadPlanSheets(plan, Math.min(...sheetScales), sheetScales);
      return mine === request ? show(plan, zoom, code) : undefined;
    }
    drawPlanNow(canvas, plan, pixelsPerUnit, { ...view, scale: drawable });
    publish(region, code, drawable >= wanted);
    if (drawable < wanted) {
      // Drawn again once the sharper sheets are in, unless a later plan came
      // meanwhile, which then draws sharp. Offline, what is kept must do.
      // The plan's other sheets come after those it draws, never slowing them.
      await loadPlanSheets(plan, wanted, sheetScales).catch(() => {});
      preloadSheets(plan, wanted, sheetScales);
      return mine === request && sheetsLoaded(plan, wanted) ? show(plan, zoom, code) : undefined;
    }
    if (!code) return;
    preloadSheets(plan, wanted, sheetScales);
    const scales = new Set(zoomSteps.map((step) => sheetScaleFor(fit * step * ratio, sheetScales)));
    keepOffline([...scales].flatMap((scale) => sheetSources(plan, scale)));
  }

  // Readies the board for a watched build whose boards include those the
  // functions `plans` work out (the first first), a frame at a time, before
  // the first is shown: the extent and the canvas take the first's size,
  // the parts of sheets the boards of that size copy are scaled for their
  // drawing, the board an island is first grown over is drawn for it, and
  // the first is drawn; the steps then cost each frame no more than their
  // drawing.
  async function prepare(plans, zoom) {
    const mine = ++request;
    const first = plans[0]();
    const { region, pixelsPerUnit, view } = fitFor(first, zoom);
    const scale = drawableScale(first, sheetScaleFor(pixelsPerUnit, sheetScales));
    if (scale === undefined) return;
    const drawn = { ...view, scale };
    // Each piece of work in a frame of its own, unless a newer board came.
    const inTurn = async (work) => {
      await afterFrame();
      if (mine === request) work();
      return mine === request;
    };
    // The frame after a canvas took a new size hands all of it on: it is
    // left a frame of its own.
    const sized = () => {
      sizeFor(canvas, pixelsPerUnit, drawn);
      publish(region, '', false);
    };
    if (!(await inTurn(sized)) || !(await inTurn(() => {}))) return;
    const warmed = new Set();
    for (const [index, planOf] of plans.entries()) {
      let plan = first;
      if (index && !(await inTurn(() => { plan = planOf(); }))) return;
      if (String(plan.canvas) !== String(first.canvas)) continue;
      for (const piece of warmingPieces(plan, pixelsPerUnit, drawn, warmed)) if (!(await inTurn(piece))) return;
      if (plan.under && !(await inTurn(() => drawUnderFor(canvas, plan, pixelsPerUnit, drawn)))) return;
    }
    // The first board drawn ahead: its step then draws nothing anew.
    if (await inTurn(() => drawPlanNow(canvas, first, pixelsPerUnit, drawn))) await afterFrame();
  }

  // Past the pixel budget, the part in view is drawn again once scrolling rests.
  let scrollTimer = 0;
  function scrolled() {
    if (!shown || (canvas.offsetWidth >= extent.offsetWidth && canvas.offsetHeight >= extent.offsetHeight)) return;
    clearTimeout(scrollTimer);
    scrollTimer = setTimeout(() => show(shown.plan, shown.zoom, shown.code), 120);
  }

  return {
    show,
    prepare,
    scrolled,
    // The box may have changed its size or colours: measured again at the next show.
    remeasure() { measured = null; },
    // Lights the place `at` (canvas units) of the board shown; null for none.
    light(at) {
      light.hidden = !at || !shown;
      if (light.hidden) return;
      const [width, height] = shown.plan.canvas;
      Object.assign(light.style, { left: `${(at[0] / width) * 100}%`, top: `${(at[1] / height) * 100}%` });
    },
    // The next zoom keeps the board's point under `point` (client pixels) in place.
    anchorZoom(point) { anchor = point; },
  };
}
