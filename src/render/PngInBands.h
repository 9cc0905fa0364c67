#pragma once

#include <QByteArray>
#include <QImage>

namespace hexwright {

// Rows of raw (filtered) image data each band of the PNG encoder deflates on
// its own: large enough that the bands cost next to nothing in file size.
constexpr int kPngBandBytes = 512 * 1024;

// Whether EncodePngInBands takes this picture: packed 24-bit RGB without
// text or colour space, which it writes as completely as Qt's PNG writer.
bool EncodableInBands(const QImage& image);

// The picture as a PNG file whose image data is filtered and deflated in
// bands of about bandBytes on all cores and joined into one zlib stream (each
// band primed with the 32 KB before it, as one stream would see them). The
// same picture always gives the same bytes, on any number of cores. Empty when
// the picture is not EncodableInBands or memory runs out.
QByteArray EncodePngInBands(const QImage& image, int bandBytes = kPngBandBytes);

}  // namespace hexwright
