// Sharing a link: the system's share sheet where there is one, else the
// clipboard; and the link as a QR code (SVG) for a phone across the table.
import { qrcode } from './vendor/qrcode.mjs';

export function qrSvg(link) {
  const code = qrcode(0, 'M');
  code.addData(link, 'Byte');
  code.make();
  return code.createSvgTag({ cellSize: 4, margin: 16, scalable: true, alt: 'QR code of the link' });
}

// Returns what happened, in words for the page's note.
export async function shareLink(link, { preferSheet = true } = {}) {
  if (preferSheet && navigator.share) {
    try {
      await navigator.share({ title: 'A Hexwright world', url: link });
      return 'Shared.';
    } catch (error) {
      if (error.name === 'AbortError') return '';
    }
  }
  return copyLink(link);
}

export async function copyLink(link) {
  try {
    await navigator.clipboard.writeText(link);
    return 'The link is copied.';
  } catch {
    return 'Copying was not allowed here: select the link below and copy it.';
  }
}
