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

// The picture of a canvas as a file of `format` (png, jpeg or bmp), as the
// window saves its pictures: JPEG at the window's quality, 75.
export function pictureOf(canvas, format = 'png') {
  if (format === 'bmp') return Promise.resolve(bmpOf(canvas));
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('the picture could not be made'))), `image/${format}`, 0.75);
  });
}

// A canvas's picture in the window's BMP bytes: 24 bits a pixel, blue
// first, the bottom row first, each row padded to four bytes, 96 dots an inch.
function bmpOf(canvas) {
  const { width, height } = canvas;
  const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
  const rowBytes = Math.ceil((width * 3) / 4) * 4;
  const headers = 54;
  const bytes = new Uint8Array(headers + rowBytes * height);
  const header = new DataView(bytes.buffer);
  const dotsPerMetre = 3780;
  bytes.set([0x42, 0x4d]);
  header.setUint32(2, bytes.length, true);
  header.setUint32(10, headers, true);
  header.setUint32(14, 40, true);
  header.setInt32(18, width, true);
  header.setInt32(22, height, true);
  header.setUint16(26, 1, true);
  header.setUint16(28, 24, true);
  header.setUint32(34, rowBytes * height, true);
  header.setUint32(38, dotsPerMetre, true);
  header.setUint32(42, dotsPerMetre, true);
  for (let y = 0; y < height; ++y) {
    let to = headers + (height - 1 - y) * rowBytes;
    for (let from = y * width * 4, end = from + width * 4; from < end; from += 4) {
      bytes[to++] = pixels[from + 2];
      bytes[to++] = pixels[from + 1];
      bytes[to++] = pixels[from];
    }
  }
  return new Blob([bytes], { type: 'image/bmp' });
}
