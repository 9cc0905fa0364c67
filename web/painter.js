// Draws a board picture on a canvas by its plan (what hw_scene gives): every
// sprite copied source-over in order onto white, then the marks. Sheets come
// at whole scales; the finest one needed is used, so that the board stays
// crisp at any device pixel ratio and zoom.

// Each sheet image once, by its address: its promise, and the image once loaded.
const sheetImages = new Map();
const loadedImages = new Map();

function loadImage(src) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(`could not load ${src}`));
    image.src = src;
  });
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

const usedSheets = (plan) => new Set(plan.sprites.map(([sheet]) => sheet));

// The sheets the plan copies from, at `scale` or the sharpest below it that
// loads; the others stay unloaded.
function loadSheets(plan, scale, scales) {
  const used = usedSheets(plan);
  return Promise.all(plan.sheets.map(({ name }, index) => (used.has(index) ? loadSheet(name, scale, scales) : null)));
}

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

// Draws `plan` on `canvas` with `pixelsPerUnit` device pixels per canvas unit,
// with the sheets of `scale` (by default the finest needed) or the sharpest
// below it that load; gives the coarsest scale drawn with. What the screen
// view changes, none of it in a picture of the world (the desktop's):
// `region` [x, y, width, height] in canvas units draws that part only;
// `enlarge` maps a sheet's name to how many times larger its sprites are drawn
// about their centres (the chips and harbours on a small screen);
// `diamonds` draws labelled marks as diamonds; `background` is the page's
// own behind the board.
export async function paintPlan(canvas, plan, pixelsPerUnit, scales, {
  scale = sheetScaleFor(pixelsPerUnit, scales), region = [0, 0, ...plan.canvas], enlarge = {}, diamonds = false,
  background = '#ffffff',
} = {}) {
  const sheets = await loadSheets(plan, scale, scales);
  const [left, top, width, height] = region;
  canvas.width = Math.round(width * pixelsPerUnit);
  canvas.height = Math.round(height * pixelsPerUnit);
  const context = canvas.getContext('2d');
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.fillStyle = background;
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.setTransform(pixelsPerUnit, 0, 0, pixelsPerUnit, -left * pixelsPerUnit, -top * pixelsPerUnit);
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  // A sheet's own size says its scale, whatever folder it came from.
  const ratios = sheets.map((image, index) => image && image.naturalWidth / plan.sheets[index].width);
  const growth = plan.sheets.map(({ name }) => enlarge[name] ?? 1);
  for (const [sheet, sourceX, sourceY, w, h, toX, toY] of plan.sprites) {
    const k = ratios[sheet];
    const g = growth[sheet];
    context.drawImage(sheets[sheet], sourceX * k, sourceY * k, w * k, h * k,
      toX - (w * (g - 1)) / 2, toY - (h * (g - 1)) / 2, w * g, h * g);
  }
  for (const mark of plan.marks) drawMark(context, mark, diamonds, enlarge.ports ?? 1);
  return Math.min(scale, ...ratios.filter(Boolean).map(Math.round));
}
