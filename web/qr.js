// The share link as a QR code (SVG) for a phone across the table. Its maker
// is loaded only once the board is drawn, so the first board never waits for it.
import { t } from './i18n.js';
import { qrcode } from './vendor/qrcode.mjs';

export function qrSvg(link) {
  const code = qrcode(0, 'M');
  code.addData(link, 'Byte');
  code.make();
  return code.createSvgTag({ cellSize: 4, margin: 16, scalable: true, alt: t('QR code of the link') });
}
