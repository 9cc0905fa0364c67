// The About box, as the window's: the program's name and version, its
// picture and the link to its web page. Made when first asked for.
import { marked, t } from './i18n.js';

const webPage = 'https://hexwright.github.io/';

// The address a link may open: an http or https address with a host, as the
// window's link opens; anything else opens nothing.
export function webAddress(text) {
  try {
    const url = new URL(String(text).trim());
    return ['http:', 'https:'].includes(url.protocol) && url.hostname ? url.href : null;
  } catch {
    return null;
  }
}

// An element saying `text` in the page's language, now and after a change
// of language; the window's words are under the window's context.
function words(name, text, context = 'Page') {
  const element = document.createElement(name);
  element.textContent = t(text, { context });
  element.dataset.i18n = text;
  element.dataset.i18nContext = context;
  return element;
}

function makeBox(version) {
  const about = 'hexwright::CAboutDlg';
  const box = Object.assign(document.createElement('dialog'), { id: 'about' });
  const title = Object.assign(words('h2', marked('About Hexwright', { context: 'hexwright::CAboutDlg' }), about), { id: 'about-title' });
  box.setAttribute('aria-labelledby', title.id);
  const link = Object.assign(document.createElement('a'), { id: 'about-link', target: '_blank', rel: 'noopener', textContent: webPage });
  const address = webAddress(webPage);
  if (address) link.href = address;
  const site = document.createElement('p');
  site.append(words('span', marked('Website:', { context: 'hexwright::CAboutDlg' }), about), ' ', link);
  const key = words('p', marked('Press B to build a new world (while no text box has the focus).'));
  key.className = 'hint';
  const text = document.createElement('div');
  text.append(Object.assign(document.createElement('p'), { id: 'about-version', textContent: `Hexwright v${version}` }), site, key);
  const picture = Object.assign(document.createElement('img'), { id: 'about-picture', alt: '', width: 64, height: 64, src: 'icons/about.png' });
  const body = document.createElement('div');
  body.className = 'about-body';
  body.append(text, picture);
  const form = Object.assign(document.createElement('form'), { method: 'dialog', className: 'row' });
  const ok = Object.assign(words('button', marked('OK', { context: 'hexwright::CAboutDlg' }), about), { className: 'primary', autofocus: true });
  form.append(ok);
  box.append(title, body, form);
  document.body.append(box);
  return box;
}

export function showAbout(version) {
  (document.getElementById('about') ?? makeBox(version)).showModal();
}
