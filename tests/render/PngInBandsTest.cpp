#include "render/PngInBands.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <random>

namespace hexwright {
namespace {

// Flat areas, smooth gradients and noise side by side, so that rows choose
// different filters and the deflater meets both long matches and none.
QImage MixedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            uchar* pixel = row + 3 * x;
            const int region = (x / 16 + y / 16) % 3;
            for (int c = 0; c < 3; ++c) {
                if (region == 0)
                    pixel[c] = uchar(40 * c + 17);
                else if (region == 1)
                    pixel[c] = uchar(x * (c + 1) + y);
                else
                    pixel[c] = uchar(random());
            }
        }
    }
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(2835);
    return image;
}

struct Chunk {
    QByteArray type, data;
};

// Every chunk of a PNG file, each checked against its CRC as strict readers do.
std::vector<Chunk> ChunksChecked(const QByteArray& png) {
    std::vector<Chunk> chunks;
    EXPECT_TRUE(png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray typed = png.mid(at + 4, 4 + qsizetype(length));
        const quint32 crc = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        EXPECT_EQ(crc, crc32_z(0, reinterpret_cast<const Bytef*>(typed.constData()),
                               size_t(typed.size())))
            << typed.left(4).toStdString();
        chunks.push_back({typed.left(4), typed.mid(4)});
        at += 12 + qsizetype(length);
    }
    return chunks;
}

TEST(PngInBandsTest, ReadersGetThePicturesPixelsBackWhateverTheBands) {
    struct Case {
        int width, height, bandBytes;
    };
    const Case cases[] = {
        {1, 1, kPngBandBytes},  // one pixel, one band
        {1, 40, 1},             // a band per row
        {37, 53, 300},          // bands of a few rows, the last one short
        {613, 401, 4096},       // many bands, each primed with the one before
        {800, 700, kPngBandBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " / " << c.bandBytes);
        const QImage picture = MixedPicture(c.width, c.height);
        const QByteArray png = EncodePngInBands(picture, c.bandBytes);
        ASSERT_FALSE(png.isEmpty());

        const QImage read = QImage::fromData(png, "PNG");
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB888), picture);
        EXPECT_EQ(read.dotsPerMeterX(), 3780);
        EXPECT_EQ(read.dotsPerMeterY(), 2835);

        // The joined data chunks form one zlib stream whose checksum holds,
        // which libpng alone does not check.
        const std::vector<Chunk> chunks = ChunksChecked(png);
        ASSERT_GE(chunks.size(), 3u);
        EXPECT_EQ(chunks.front().type, "IHDR");
        EXPECT_EQ(chunks.back().type, "IEND");
        QByteArray stream;
        for (const Chunk& chunk : chunks) {
            if (chunk.type == "IDAT")
                stream += chunk.data;
        }
        uLongf rawSize = uLongf(c.height) * (3 * c.width + 1);
        std::vector<Bytef> raw(rawSize);
        EXPECT_EQ(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(stream.data()),
                             uLong(stream.size())),
                  Z_OK);
        EXPECT_EQ(rawSize, uLongf(c.height) * (3 * c.width + 1));
    }
}

TEST(PngInBandsTest, BandsCostAlmostNothingInFileSize) {
    // Noise repeating every few rows: only a deflater that sees the rows
    // before its band finds the repeats at a band's start.
    QImage picture(900, 800, QImage::Format_RGB888);
    std::mt19937 random(3);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < 3 * picture.width(); ++x)
            row[x] = y < 8 ? uchar(random()) : picture.constScanLine(y % 8)[x];
    }
    QBuffer single;
    single.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&single, "png").write(picture));
    const QByteArray banded = EncodePngInBands(picture, 64 * 1024);
    EXPECT_LT(double(banded.size()), 1.02 * double(single.data().size()));
}

TEST(PngInBandsTest, PicturesItCannotWriteWhollyAreLeftToQt) {
    QImage withAlpha(4, 4, QImage::Format_ARGB32);
    QImage withText = MixedPicture(4, 4);
    withText.setText(QStringLiteral("Title"), QStringLiteral("a world"));
    for (const QImage& image : {withAlpha, withText, QImage()}) {
        EXPECT_FALSE(EncodableInBands(image));
        EXPECT_TRUE(EncodePngInBands(image).isEmpty());
    }
}

}  // namespace
}  // namespace hexwright
