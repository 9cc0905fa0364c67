// The share link as a QR code (SVG) for a phone across the table. Its maker
// is loaded only once the board is drawn, so the first board never waits for it.
import { qrcode } from './vendor/qrcode.mjs';

// `alt` names the picture for a screen reader, in the page's language.
export function qrSvg(link, alt) {
  const code = qrcode(0, 'M');
  code.addData(link, 'Byte');
  code.make();
  return code.createSvgTag({ cellSize: 4, margin: 16, scalable: true, alt });
}
