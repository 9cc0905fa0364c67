#include "render/PngInBands.h"

#include <zlib.h>

#include <QColorSpace>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "art/Paint.h"

namespace hexwright {

namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kWindowBytes = 32 * 1024;

enum Filter : uchar { kNone, kSub, kUp, kAverage, kPaeth, kFilterCount };

uchar PaethPredictor(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return uchar(left);
    return uchar(toAbove <= toAboveLeft ? above : aboveLeft);
}

int Cost(uchar value) {
    return value < 128 ? value : 256 - value;
}

// Writes the filter byte and the filtered row to out, with the filter
// libpng picks by default: the one whose bytes, read as signed, sum least.
// above is all zeros for the first row; tried holds a row for each filter.
void FilterRow(const uchar* row, const uchar* above, int rowBytes,
               std::vector<uchar> (&tried)[kFilterCount], uchar* out) {
    long sums[kFilterCount] = {};
    uchar* sub = tried[kSub].data();
    uchar* up = tried[kUp].data();
    uchar* average = tried[kAverage].data();
    uchar* paeth = tried[kPaeth].data();
    for (int i = 0; i < rowBytes; ++i) {
        const int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
        const int aboveLeft = i >= kBytesPerPixel ? above[i - kBytesPerPixel] : 0;
        sub[i] = uchar(row[i] - left);
        up[i] = uchar(row[i] - above[i]);
        average[i] = uchar(row[i] - (left + above[i]) / 2);
        paeth[i] = uchar(row[i] - PaethPredictor(left, above[i], aboveLeft));
        sums[kNone] += Cost(row[i]);
        sums[kSub] += Cost(sub[i]);
        sums[kUp] += Cost(up[i]);
        sums[kAverage] += Cost(average[i]);
        sums[kPaeth] += Cost(paeth[i]);
    }
    const auto best = Filter(std::min_element(sums, sums + kFilterCount) - sums);
    out[0] = best;
    std::copy_n(best == kNone ? row : tried[best].data(), rowBytes, out + 1);
}

// The filtered scan lines [first, last) of the picture, each led by its
// filter byte, as the PNG's image data holds them.
std::vector<uchar> FilteredRows(const QImage& image, int first, int last) {
    const int rowBytes = image.width() * kBytesPerPixel;
    const std::vector<uchar> zeros(rowBytes, 0);
    std::vector<uchar> out(size_t(last - first) * (rowBytes + 1));
    std::vector<uchar> tried[kFilterCount];
    for (std::vector<uchar>& row : tried)
        row.resize(rowBytes);
    for (int y = first; y < last; ++y) {
        const uchar* above = y > 0 ? image.constScanLine(y - 1) : zeros.data();
        FilterRow(image.constScanLine(y), above, rowBytes, tried,
                  out.data() + size_t(y - first) * (rowBytes + 1));
    }
    return out;
}

struct Band {
    std::vector<uchar> deflated;  // raw deflate, ending on a byte boundary
    uLong adler = 1;
    size_t filteredBytes = 0;
    bool ok = false;
};

// Deflates rows [first, last) as one piece of the whole stream: primed with
// the filtered bytes just before it, flushed to a byte boundary unless it is
// the end of the stream.
Band DeflateBand(const QImage& image, int first, int last) {
    Band band;
    const std::vector<uchar> filtered = FilteredRows(image, first, last);
    band.filteredBytes = filtered.size();
    band.adler = adler32_z(1, filtered.data(), filtered.size());
    z_stream stream{};
    // libpng's defaults for filtered 8-bit rows.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK)
        return band;
    if (first > 0) {
        const int rowBytes = image.width() * kBytesPerPixel + 1;
        const int windowRows = (kWindowBytes + rowBytes - 1) / rowBytes;
        const std::vector<uchar> before =
            FilteredRows(image, std::max(0, first - windowRows), first);
        const size_t primed = std::min<size_t>(before.size(), kWindowBytes);
        deflateSetDictionary(&stream, before.data() + before.size() - primed, uInt(primed));
    }
    const bool end = last == image.height();
    band.deflated.resize(deflateBound(&stream, filtered.size()) + 16);
    stream.next_in = const_cast<uchar*>(filtered.data());
    stream.avail_in = uInt(filtered.size());
    stream.next_out = band.deflated.data();
    stream.avail_out = uInt(band.deflated.size());
    const int result = deflate(&stream, end ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = end ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    band.deflated.resize(stream.total_out);
    band.deflated.shrink_to_fit();  // the bound is as large as the raw rows
    deflateEnd(&stream);
    return band;
}

void AppendBigEndian(QByteArray& out, quint32 value) {
    const quint32 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), 4);
}

void AppendChunk(QByteArray& out, const char type[4], const QByteArray& data) {
    AppendBigEndian(out, quint32(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + start);
    AppendBigEndian(out, quint32(crc32_z(0, typed, size_t(out.size() - start))));
}

QByteArray Header(const QImage& image) {
    QByteArray header;
    AppendBigEndian(header, quint32(image.width()));
    AppendBigEndian(header, quint32(image.height()));
    // 8 bits a channel, RGB, deflate, adaptive filters, not interlaced.
    header.append("\x08\x02\x00\x00\x00", 5);
    return header;
}

QByteArray PhysicalSize(const QImage& image) {
    QByteArray size;
    AppendBigEndian(size, quint32(image.dotsPerMeterX()));
    AppendBigEndian(size, quint32(image.dotsPerMeterY()));
    size.append('\x01');  // per metre
    return size;
}

}  // namespace

bool EncodableInBands(const QImage& image) {
    return image.format() == QImage::Format_RGB888 && !image.isNull() &&
           image.textKeys().isEmpty() && !image.colorSpace().isValid();
}

QByteArray EncodePngInBands(const QImage& image, int bandBytes) {
    if (!EncodableInBands(image))
        return {};
    const int rowBytes = image.width() * kBytesPerPixel + 1;
    const int rowsPerBand = std::max(1, bandBytes / rowBytes);
    const int bandCount = (image.height() + rowsPerBand - 1) / rowsPerBand;
    std::vector<Band> bands(bandCount);
    art::ForEachInParallel(bandCount, [&](int i) {
        const int first = i * rowsPerBand;
        bands[i] = DeflateBand(image, first, std::min(image.height(), first + rowsPerBand));
    });
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok)
            return {};
        adler = adler32_combine(adler, band.adler, z_off_t(band.filteredBytes));
    }

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", Header(image));
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0)
        AppendChunk(png, "pHYs", PhysicalSize(image));
    // One data chunk a band; the first carries the zlib header (deflate,
    // 32 KB window, default level), the last the checksum of all.
    constexpr qsizetype kChunkFraming = 12;
    qsizetype total = 8 + 2 * kChunkFraming + 13 + 9 + 2 + 4;
    for (const Band& band : bands)
        total += kChunkFraming + qsizetype(band.deflated.size());
    png.reserve(total);
    for (int i = 0; i < bandCount; ++i) {
        QByteArray data;
        if (i == 0)
            data.append("\x78\x9c", 2);
        data.append(reinterpret_cast<const char*>(bands[i].deflated.data()),
                    qsizetype(bands[i].deflated.size()));
        std::vector<uchar>().swap(bands[i].deflated);
        if (i == bandCount - 1)
            AppendBigEndian(data, quint32(adler));
        AppendChunk(png, "IDAT", data);
    }
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace hexwright
