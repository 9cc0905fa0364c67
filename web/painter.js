// Draws a board picture on a canvas by its plan (what hw_scene gives): every
// sprite copied source-over in order onto white, then the marks; a board
// view's plan (hw_view_scene) adds coloured fills before the sprites, and a
// board drawn small under the plan, which then lies over it faded. Sheets
// come at whole scales; the finest one needed is used, so that the board
// stays crisp at any device pixel ratio and zoom.

// Each sheet image once, by its address: its promise, and the image once loaded.
const sheetImages = new Map();
const loadedImages = new Map();

// Decoded before it is first drawn, away from the page's thread where the
// browser can, so that the first frame drawn with it is not held up.
function loadImage(src) {
  const image = new Image();
  image.src = src;
  return image.decode().then(() => image, () => { throw new Error(`could not load ${src}`); });
}

const sheetSource = (name, scale) => `sheets/${scale}x/${name}.webp`;

// The scale of sheets to draw with `pixelsPerUnit` device pixels per canvas unit.
export function sheetScaleFor(pixelsPerUnit, scales) {
  const sorted = [...scales].sort((a, b) => a - b);
  return sorted.find((scale) => scale >= pixelsPerUnit - 0.01) ?? sorted[sorted.length - 1];
}

// Offline, only what the service worker keeps can load; asking the network
// for the rest would only fail.
async function reachable(src) {
  if (navigator.onLine !== false || !('caches' in globalThis)) return true;
  return Boolean(await caches.match(src, { ignoreSearch: true }));
}

// One sheet at `scale`, else at the sharpest smaller scale that loads.
async function loadSheet(name, scale, scales) {
  const tried = [...scales].filter((each) => each <= scale).sort((a, b) => b - a);
  for (const [index, each] of tried.entries()) {
    const src = sheetSource(name, each);
    const last = index === tried.length - 1;
    if (!sheetImages.has(src)) {
      if (!last && !(await reachable(src))) continue;
      const loading = loadImage(src).then((image) => {
        loadedImages.set(src, image);
        return image;
      });
      sheetImages.set(src, loading);
      // A sheet that failed may load later, once back online.
      loading.catch(() => sheetImages.delete(src));
    }
    try {
      return await sheetImages.get(src);
    } catch (error) {
      if (last) throw error;
    }
  }
  throw new Error(`no sheets of ${name}`);
}

// A plan's own sprites, and those of the board drawn small under it.
const allSprites = (plan) => (plan.under ? [...plan.under.sprites, ...plan.sprites] : plan.sprites);
const usedSheets = (plan) => new Set(allSprites(plan).map(([sheet]) => sheet));

// The sheets the plan copies from, at `scale` or the sharpest below it that
// loads; the others stay unloaded.
export function loadPlanSheets(plan, scale, scales) {
  const used = usedSheets(plan);
  return Promise.all(plan.sheets.map(({ name }, index) => (used.has(index) ? loadSheet(name, scale, scales) : null)));
}

// Loads the sheets `names` at `scale` (or the sharpest below it that loads)
// for a board to come; resolves when all have come or failed (a sheet that
// failed is asked for again when a board draws with it).
export function fetchSheets(names, scale, scales) {
  return Promise.all(names.map((name) => loadSheet(name, scale, scales).catch(() => null)));
}

// Every sheet at `scale`, so that a later plan copying from another (a
// watched build's chips and harbours, a larger board's frame) is drawn sharp
// at once, not first from smaller sheets and then again.
export function preloadSheets(plan, scale, scales) {
  fetchSheets(plan.sheets.map(({ name }) => name), scale, scales);
}

// The plan's sheets at `scale` as far as they are loaded (null where not).
const loadedSheetsOf = (plan, scale) => plan.sheets.map(({ name }) => loadedImages.get(sheetSource(name, scale)) ?? null);

// Whether every sheet the plan copies from is loaded at `scale` already.
export function sheetsLoaded(plan, scale) {
  return [...usedSheets(plan)].every((index) => loadedImages.has(sheetSource(plan.sheets[index].name, scale)));
}

// The addresses of every sheet at `scale`, for the offline cache.
export function sheetSources(plan, scale) {
  return plan.sheets.map(({ name }) => sheetSource(name, scale));
}

function colourOf(hex) {
  return hex ?? 'transparent';
}

// A mark's outline: the ellipse in its box, or on screen a diamond, so that a
// corner's figure never looks like a number chip.
function traceMark(context, [x, y, width, height], diamond) {
  context.beginPath();
  if (!diamond) {
    context.ellipse(x + width / 2, y + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
    return;
  }
  const [cx, cy, rx, ry] = [x + width / 2, y + height / 2, width * 0.62, height * 0.62];
  context.moveTo(cx, cy - ry);
  context.lineTo(cx + rx, cy);
  context.lineTo(cx, cy + ry);
  context.lineTo(cx - rx, cy);
  context.closePath();
}

// A ring without a label circles a harbour, and grows with the harbours.
function drawMark(context, mark, diamonds, harbourGrowth) {
  const [x, y, width, height] = mark.box;
  const g = mark.label ? 1 : harbourGrowth;
  traceMark(context, [x - (width * (g - 1)) / 2, y - (height * (g - 1)) / 2, width * g, height * g], diamonds && Boolean(mark.label));
  if (mark.fill) {
    context.fillStyle = mark.fill;
    context.fill();
  }
  context.lineWidth = mark.outlineWidth;
  context.strokeStyle = colourOf(mark.outline);
  context.stroke();
  if (mark.label) {
    context.fillStyle = colourOf(mark.labelColour);
    context.font = `${mark.labelBold ? 'bold ' : ''}${mark.labelPixelSize}px "DejaVu Sans", sans-serif`;
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    context.fillText(mark.label, x + width / 2, y + height / 2);
  }
}

// What a view changes in a picture of the world (the desktop's), none of it
// there: `region` [x, y, width, height] in canvas units draws that part only;
// `enlarge` maps a sheet's name to how many times larger its sprites are drawn
// about their centres (the chips and harbours on a small screen);
// `diamonds` draws labelled marks as diamonds; `background` is the page's
// own behind the board.
const plainView = (plan) => ({ region: [0, 0, ...plan.canvas], enlarge: {}, diamonds: false, background: '#ffffff' });

// A box in canvas units as the device pixels it may touch: rounded outward
// and as far again as smoothing a scaled picture reaches.
const smoothingReach = 3;
function deviceBox(x, y, width, height, k, [left, top]) {
  return [Math.floor((x - left) * k) - smoothingReach, Math.floor((y - top) * k) - smoothingReach,
    Math.ceil((x + width - left) * k) + smoothingReach, Math.ceil((y + height - top) * k) + smoothingReach];
}

const meets = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];

// The plan as the parts it is drawn from, in order, each with a key that
// names what it draws and the device pixels it may touch: the board drawn
// small under the plan (`under`: its sprites, its canvas and where that
// lands), the plan's own coloured fills, sprites (each with `g`, how many
// times larger it is drawn) and marks.
function partsOf(plan, k, view) {
  const growth = plan.sheets.map(({ name }) => view.enlarge[name] ?? 1);
  const harbourGrowth = view.enlarge.ports ?? 1;
  const parts = [];
  if (plan.under) {
    const { canvas: [width, height], to: [toX, toY, toWidth, toHeight] } = plan.under;
    const [sx, sy] = [toWidth / width, toHeight / height];
    for (const sprite of plan.under.sprites) {
      const [, , , w, h, x, y] = sprite;
      parts.push({ layer: 'under', sprite, g: 1, key: `u${sprite}`, box: deviceBox(toX + x * sx, toY + y * sy, w * sx, h * sy, k, view.region) });
    }
  }
  for (const fill of plan.fills ?? []) {
    parts.push({ layer: 'top', fill, key: `f${fill}`, box: deviceBox(...fill.slice(0, 4), k, view.region) });
  }
  for (const sprite of plan.sprites) {
    const [sheet, , , w, h, x, y] = sprite;
    const g = growth[sheet];
    parts.push({ layer: 'top', sprite, g, key: `s${sprite}`, box: deviceBox(x - (w * (g - 1)) / 2, y - (h * (g - 1)) / 2, w * g, h * g, k, view.region) });
  }
  for (const mark of plan.marks) {
    const [x, y, w, h] = mark.box;
    // Grown harbour rings, diamonds, outlines and labels stay within this.
    const margin = Math.max(w, h) * Math.max(harbourGrowth, 1.3) / 2 + mark.outlineWidth + mark.labelPixelSize;
    parts.push({ layer: 'top', mark, key: `m${JSON.stringify(mark)}`, box: deviceBox(x - margin, y - margin, w + 2 * margin, h + 2 * margin, k, view.region) });
  }
  return parts;
}

// The device boxes where two plans' pictures differ, or null where one
// differs from the other as a whole (or in too many places to be worth it).
const mostChangedParts = 60;
function changedBoxes(before, parts, plan) {
  // A plan with no opacity is drawn as one of opacity 1 (a watched build's
  // last step and its world).
  if (!before || JSON.stringify([before.plan.canvas, before.plan.under?.canvas, before.plan.under?.to, before.plan.opacity ?? 1])
    !== JSON.stringify([plan.canvas, plan.under?.canvas, plan.under?.to, plan.opacity ?? 1])) return null;
  const count = new Map();
  for (const { key } of before.parts) count.set(key, (count.get(key) ?? 0) + 1);
  for (const { key } of parts) count.set(key, (count.get(key) ?? 0) - 1);
  const changed = [...before.parts, ...parts].filter(({ key }) => count.get(key) !== 0);
  return changed.length > mostChangedParts ? null : changed.map(({ box }) => box);
}

// The layer a faded plan is drawn on before it is blended over what lies
// under it: one for each canvas, as large as it.
const fadeLayers = new WeakMap();
function fadeLayerOf(canvas) {
  let layer = fadeLayers.get(canvas);
  if (!layer) fadeLayers.set(canvas, (layer = document.createElement('canvas')));
  if (layer.width !== canvas.width || layer.height !== canvas.height) Object.assign(layer, { width: canvas.width, height: canvas.height });
  return layer.getContext('2d');
}

// The board drawn small under a faded plan, at full size: one for each
// canvas, holding `drawn` (what it was drawn with: the under board's canvas
// and sprites, the scale and the background), which is forgotten when the
// layer no longer holds what `under` asks.
const underLayers = new WeakMap();
// Whether two lists of sprites are the same, number by number.
const sameSprites = (a, b) => a.length === b.length && a.every((sprite, i) => sprite.every((value, j) => value === b[i][j]));
function underLayerOf(canvas, under, k, background) {
  let layer = underLayers.get(canvas);
  if (!layer) underLayers.set(canvas, (layer = { context: document.createElement('canvas').getContext('2d'), drawn: null }));
  const [width, height] = [Math.ceil(under.canvas[0] * k), Math.ceil(under.canvas[1] * k)];
  const { canvas: kept } = layer.context;
  // A canvas given a size anew is made anew, even at the size it had.
  if (kept.width !== width || kept.height !== height) {
    Object.assign(kept, { width, height });
    layer.drawn = null;
  }
  const { drawn } = layer;
  if (drawn && !(drawn.k === k && drawn.background === background && String(drawn.canvas) === String(under.canvas)
    && sameSprites(drawn.sprites, under.sprites))) layer.drawn = null;
  return layer;
}

// A sheet's own size says its scale, whatever folder it came from.
const ratiosOf = (plan, sheets) => sheets.map((image, index) => image && image.naturalWidth / plan.sheets[index].width);

// Copies a sprite `g` times its size about its centre.
function copySprite(on, sheets, ratios, [sheet, sourceX, sourceY, w, h, toX, toY], g) {
  const r = ratios[sheet];
  on.drawImage(sheets[sheet], sourceX * r, sourceY * r, w * r, h * r, toX - (w * (g - 1)) / 2, toY - (h * (g - 1)) / 2, w * g, h * g);
}

// The layer of the board drawn small under a faded plan, drawn for `plan`
// unless it holds that already.
function drawnUnder(canvas, plan, parts, sheets, k, background) {
  const under = underLayerOf(canvas, plan.under, k, background);
  if (under.drawn) return under;
  const ratios = ratiosOf(plan, sheets);
  under.context.save();
  under.context.fillStyle = background;
  under.context.fillRect(0, 0, under.context.canvas.width, under.context.canvas.height);
  under.context.setTransform(k, 0, 0, k, 0, 0);
  under.context.imageSmoothingQuality = 'high';
  for (const part of parts) if (part.layer === 'under') copySprite(under.context, sheets, ratios, part.sprite, part.g);
  under.context.restore();
  under.drawn = { canvas: plan.under.canvas, sprites: plan.under.sprites, k, background };
  return under;
}

// Paints the parts that meet `boxes` (all where null), within them only.
function paintParts(canvas, plan, parts, sheets, k, view, boxes) {
  const context = canvas.getContext('2d');
  const [left, top] = view.region;
  const ratios = ratiosOf(plan, sheets);
  const within = ({ box }) => !boxes || boxes.some((each) => meets(each, box));
  const start = (on) => {
    on.save();
    on.setTransform(1, 0, 0, 1, 0, 0);
    if (boxes) {
      on.beginPath();
      for (const [x0, y0, x1, y1] of boxes) on.rect(x0, y0, x1 - x0, y1 - y0);
      on.clip();
    }
    on.fillStyle = view.background;
    on.fillRect(0, 0, canvas.width, canvas.height);
    on.imageSmoothingEnabled = true;
    on.imageSmoothingQuality = 'high';
  };
  const copy = (on, sprite, g) => copySprite(on, sheets, ratios, sprite, g);
  start(context);
  if (plan.under) {
    // Drawn whole at full size, and then made small as a whole, as the
    // window makes it.
    const { canvas: [width, height], to: [toX, toY, toWidth, toHeight] } = plan.under;
    const under = drawnUnder(canvas, plan, parts, sheets, k, view.background);
    context.drawImage(under.context.canvas, 0, 0, width * k, height * k, (toX - left) * k, (toY - top) * k, toWidth * k, toHeight * k);
  }
  const faded = plan.opacity !== undefined && plan.opacity < 1;
  const on = faded ? fadeLayerOf(canvas) : context;
  if (faded) start(on);
  on.setTransform(k, 0, 0, k, -left * k, -top * k);
  for (const part of parts) {
    if (part.layer !== 'top' || !within(part)) continue;
    if (part.fill) {
      const [x, y, w, h, colour] = part.fill;
      on.fillStyle = colour;
      on.fillRect(x, y, w, h);
    } else if (part.sprite) copy(on, part.sprite, part.g);
    else drawMark(on, part.mark, view.diamonds, view.enlarge.ports ?? 1);
  }
  if (faded) {
    on.restore();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = plan.opacity;
    context.drawImage(on.canvas, 0, 0);
  }
  context.restore();
}

// What a canvas was last drawn with, so that the next plan on the same view
// redraws only where the two differ.
const drawnPlans = new WeakMap();

// Draws `plan` on `canvas` at once with the sheets of `view.scale`, which
// must be loaded (sheetsLoaded); where the canvas holds a plan drawn on the
// same view, only where the two plans differ.
export function drawPlanNow(canvas, plan, pixelsPerUnit, view) {
  const sheets = loadedSheetsOf(plan, view.scale);
  return drawPlan(canvas, plan, pixelsPerUnit, sheets, view);
}

// Gives `canvas` the size of `view`'s region at `pixelsPerUnit`, only where
// it differs (a canvas given a size is cleared); gives that size.
function fitCanvas(canvas, pixelsPerUnit, view) {
  const [, , width, height] = view.region;
  const [w, h] = [Math.round(width * pixelsPerUnit), Math.round(height * pixelsPerUnit)];
  if (canvas.width !== w || canvas.height !== h) Object.assign(canvas, { width: w, height: h });
  return [w, h];
}

function drawPlan(canvas, plan, pixelsPerUnit, sheets, view) {
  const before = drawnPlans.get(canvas);
  const [w, h] = fitCanvas(canvas, pixelsPerUnit, view);
  const key = JSON.stringify([w, h, pixelsPerUnit, view]);
  const parts = partsOf(plan, pixelsPerUnit, view);
  const boxes = before?.key === key ? changedBoxes(before, parts, plan) : null;
  drawnPlans.set(canvas, { key, plan, parts });
  if (!boxes || boxes.length) paintParts(canvas, plan, parts, sheets, pixelsPerUnit, view, boxes);
  return Math.min(view.scale, ...ratiosOf(plan, sheets).filter(Boolean).map(Math.round));
}

// Readies `canvas` for plans drawn on `view` with `pixelsPerUnit`: sized
// for them, holding no plan, so that the first of them is drawn whole
// without making the canvas anew.
export function sizeFor(canvas, pixelsPerUnit, view) {
  fitCanvas(canvas, pixelsPerUnit, view);
  drawnPlans.delete(canvas);
}

// Draws the board `plan` lays small under it, as drawPlanNow would on
// `canvas` with the same arguments, so that drawing the plan then only
// makes it small.
export function drawUnderFor(canvas, plan, pixelsPerUnit, view) {
  const sheets = loadedSheetsOf(plan, view.scale);
  if (plan.under && plan.under.sprites.every(([sheet]) => sheets[sheet])) {
    drawnUnder(canvas, plan, partsOf(plan, pixelsPerUnit, view), sheets, pixelsPerUnit, view.background);
  }
}

// A canvas scales each part of a sheet it draws smaller, and decodes a sheet
// it has never drawn, when it first draws it at a scale, on the page's
// thread, within the frame that draws it. This gives that work for the
// sprites of `plan` drawn as drawPlanNow draws them with the same arguments,
// in pieces of about the same cost: each draws them once on a canvas of one
// pixel, and is best run alone in a frame. `warmed` holds the sprites given
// before, which are left out.
const mostPiecePixels = 4e5;
let warmingCanvas = null;
export function warmingPieces(plan, pixelsPerUnit, view, warmed) {
  const sheets = loadedSheetsOf(plan, view.scale);
  const ratios = ratiosOf(plan, sheets);
  const pieces = [];
  let piece = null;
  for (const { sprite, g } of partsOf(plan, pixelsPerUnit, view)) {
    const [sheet, sourceX, sourceY, w, h] = sprite ?? [];
    const key = sprite && `${plan.sheets[sheet].name} ${sourceX} ${sourceY} ${w} ${h} ${g}`;
    if (!sprite || !sheets[sheet] || warmed.has(key)) continue;
    warmed.add(key);
    const r = ratios[sheet];
    if (!piece || piece.cost > mostPiecePixels) pieces.push((piece = { cost: 0, draws: [] }));
    piece.cost += w * h * r * r;
    piece.draws.push([sheets[sheet], sourceX * r, sourceY * r, w * r, h * r, 0, 0, w * g, h * g]);
  }
  return pieces.map(({ draws }) => () => {
    warmingCanvas ??= Object.assign(document.createElement('canvas'), { width: 1, height: 1 });
    const context = warmingCanvas.getContext('2d');
    context.setTransform(pixelsPerUnit, 0, 0, pixelsPerUnit, 0, 0);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    for (const draw of draws) context.drawImage(...draw);
  });
}

// Draws `plan` on `canvas` with `pixelsPerUnit` device pixels per canvas unit,
// with the sheets of `scale` (by default the finest needed) or the sharpest
// below it that load; gives the coarsest scale drawn with. `view` as above.
export async function paintPlan(canvas, plan, pixelsPerUnit, scales, {
  scale = sheetScaleFor(pixelsPerUnit, scales), ...view
} = {}) {
  const sheets = await loadPlanSheets(plan, scale, scales);
  drawnPlans.delete(canvas);
  return drawPlan(canvas, plan, pixelsPerUnit, sheets, { ...plainView(plan), ...view, scale });
}
