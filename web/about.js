// The About box, as the window's: the program's name and version, its
// picture and the link to its web page. Loaded when first asked for.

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

export function showAbout(version) {
  const $ = (id) => document.getElementById(id);
  $('about-version').textContent = `Hexwright v${version}`;
  const link = $('about-link');
  link.textContent = webPage;
  const address = webAddress(webPage);
  if (address) link.href = address;
  // The picture is fetched only when the box is first shown.
  const picture = $('about-picture');
  if (!picture.getAttribute('src')) picture.src = 'icons/about.png';
  $('about').showModal();
}
