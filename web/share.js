// Sharing a link: the system's share sheet where there is one, else the
// clipboard.

import { t } from './i18n.js';

// Returns what happened, in words for the page's note.
export async function shareLink(link, { preferSheet = true } = {}) {
  if (preferSheet && navigator.share) {
    try {
      await navigator.share({ title: t('Hexwright world', { context: 'hexwright::CMainDlg' }), url: link });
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
