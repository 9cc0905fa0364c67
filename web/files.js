// Files in and out of the page: a download for what the window saves, the
// file picker (or an installed page's file handler) for what it opens.

// Offers `content` (a text or a Blob) as a file named `name`.
export function download(name, content) {
  const blob = content instanceof Blob ? content : new Blob([content], { type: 'text/plain' });
  const address = URL.createObjectURL(blob);
  const link = Object.assign(document.createElement('a'), { href: address, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), 1000);
}

// Whether a file is a settings file by its name, as the window tells them.
export function isSettingsFile(name) {
  return name.toLowerCase().endsWith('.hws');
}

// The text of a File, read no further than a file line can reach: the
// window reads a file's first line only.
export function readText(file, longest) {
  return file.slice(0, longest * 4 + 4).text();
}

// The picture of a canvas as a PNG Blob.
export function pngOf(canvas) {
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('the picture could not be made'))), 'image/png');
  });
}
