// Draws a board picture on a canvas by its plan (what hw_scene gives): every
// sprite copied source-over in order onto white, then the marks. Sheets come
// at whole scales; the finest one needed is used, so that the board stays
// crisp at any device pixel ratio and zoom.

// Each sheet image once, by its address.
const sheetImages = new Map();

function loadImage(src) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(`could not load ${src}`));
    image.src = src;
  });
}

// The scale of sheets to draw with `pixelsPerUnit` device pixels per canvas unit.
export function sheetScaleFor(pixelsPerUnit, scales) {
  const sorted = [...scales].sort((a, b) => a - b);
  return sorted.find((scale) => scale >= pixelsPerUnit - 0.01) ?? sorted[sorted.length - 1];
}

// The sheets the plan copies from, at `scale`; the others stay unloaded.
function loadSheets(plan, scale) {
  const used = new Set(plan.sprites.map(([sheet]) => sheet));
  return Promise.all(plan.sheets.map(({ name }, index) => {
    if (!used.has(index)) return null;
    const src = `sheets/${scale}x/${name}.png`;
    if (!sheetImages.has(src)) sheetImages.set(src, loadImage(src));
    return sheetImages.get(src);
  }));
}

function colourOf(hex) {
  return hex ?? 'transparent';
}

function drawMark(context, mark) {
  const [x, y, width, height] = mark.box;
  context.beginPath();
  context.ellipse(x + width / 2, y + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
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

// Draws `plan` on `canvas` with `pixelsPerUnit` device pixels per canvas unit.
export async function paintPlan(canvas, plan, pixelsPerUnit, scales) {
  const scale = sheetScaleFor(pixelsPerUnit, scales);
  const sheets = await loadSheets(plan, scale);
  const [width, height] = plan.canvas;
  canvas.width = Math.round(width * pixelsPerUnit);
  canvas.height = Math.round(height * pixelsPerUnit);
  const context = canvas.getContext('2d');
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.setTransform(pixelsPerUnit, 0, 0, pixelsPerUnit, 0, 0);
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  // A sheet's own size says its scale, whatever folder it came from.
  const ratios = sheets.map((image, index) => image && image.naturalWidth / plan.sheets[index].width);
  for (const [sheet, sourceX, sourceY, w, h, toX, toY] of plan.sprites) {
    const k = ratios[sheet];
    context.drawImage(sheets[sheet], sourceX * k, sourceY * k, w * k, h * k, toX, toY, w, h);
  }
  for (const mark of plan.marks) drawMark(context, mark);
  return scale;
}
