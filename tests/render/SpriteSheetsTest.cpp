/*
 * Checks that LoadSpriteSheet turns a picture with straight alpha, or with none, into
 * premultiplied ARGB with each channel rounded to the nearest value, and that the built-in sheets
 * have their fixed sizes. A few cases worked out by hand come first, then every pair of colour
 * value and alpha is held against a formula.
 */
#include "render/SpriteSheets.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

TEST(SpriteSheetsTest, PremultipliesWithRoundingToTheNearestValue) {
    struct Case {
        QRgb straight;
        QRgb premultiplied;
    };
    // Each channel becomes colour * alpha / 255, rounded: at alpha 1, 254 gives 0.996 and so 1,
    // while 2 gives 0.008 and so 0.
    const Case cases[] = {
        {qRgba(255, 128, 1, 128), qRgba(128, 64, 1, 128)},  // 64.25 -> 64, 0.502 -> 1
        {qRgba(3, 200, 100, 85), qRgba(1, 67, 33, 85)},     // 1.0, 66.67 -> 67, 33.33 -> 33
        {qRgba(255, 255, 255, 0), qRgba(0, 0, 0, 0)},
        {qRgba(17, 34, 51, 255), qRgba(17, 34, 51, 255)},
        {qRgba(1, 2, 254, 1), qRgba(0, 0, 1, 1)},
    };
    QImage sheet(int(std::size(cases)), 1, QImage::Format_ARGB32);
    for (int i = 0; i < sheet.width(); ++i)
        sheet.setPixel(i, 0, cases[i].straight);

    const QImage loaded = LoadSpriteSheet(sheet);

    ASSERT_EQ(loaded.format(), QImage::Format_ARGB32_Premultiplied);
    // Read from the scan line, because QImage::pixel() would turn the value back into straight
    // alpha.
    const auto* pixels = reinterpret_cast<const QRgb*>(loaded.constScanLine(0));
    for (int i = 0; i < sheet.width(); ++i) {
        EXPECT_EQ(pixels[i], cases[i].premultiplied) << "pixel " << i;
    }
}

TEST(SpriteSheetsTest, EveryColourAndAlphaRoundsToTheNearestValue) {
    // Columns are the colour value, rows the alpha; each channel gets a
    // different value so a mixed-up channel shows too.
    QImage sheet(256, 256, QImage::Format_ARGB32);
    // 7 and 256 share no factor, so blue takes all 256 values too. Colour 40 gives red 40, green
    // 215 and blue 280 - 256 = 24.
    const auto straight = [](int c, int alpha) { return qRgba(c, 255 - c, (c * 7) % 256, alpha); };
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int c = 0; c < 256; ++c)
            sheet.setPixel(c, alpha, straight(c, alpha));
    }
    const QImage loaded = LoadSpriteSheet(sheet);
    ASSERT_EQ(loaded.format(), QImage::Format_ARGB32_Premultiplied);
    // Adding 127 rounds to the nearest value, and as 255 is odd there are no exact halves. Colour
    // 1 gives 254 / 255 = 0 at alpha 127 and 255 / 255 = 1 at alpha 128.
    const auto scale = [](int c, int alpha) { return (c * alpha + 127) / 255; };
    int wrong = 0;
    for (int alpha = 0; alpha < 256; ++alpha) {
        const auto* line = reinterpret_cast<const QRgb*>(loaded.constScanLine(alpha));
        for (int c = 0; c < 256; ++c) {
            const QRgb in = straight(c, alpha);
            const QRgb expected = qRgba(scale(qRed(in), alpha), scale(qGreen(in), alpha),
                                        scale(qBlue(in), alpha), alpha);
            // Each mismatch is counted but only the first five are reported, so a wrong formula
            // does not print thousands of failures.
            if (line[c] != expected && wrong++ < 5)
                ADD_FAILURE() << "colour " << c << " alpha " << alpha;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(SpriteSheetsTest, SheetWithoutAlphaKeepsItsColours) {
    QImage sheet(2, 1, QImage::Format_RGB888);
    sheet.setPixel(0, 0, qRgb(10, 20, 30));
    sheet.setPixel(1, 0, qRgb(250, 0, 7));
    const QImage loaded = LoadSpriteSheet(sheet);
    ASSERT_EQ(loaded.format(), QImage::Format_ARGB32_Premultiplied);
    // pixel() will do here, since straight and premultiplied colours are equal at alpha 255.
    EXPECT_EQ(loaded.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(loaded.pixel(1, 0), qRgb(250, 0, 7));
}

TEST(SpriteSheetsTest, BuiltInSheetsHaveTheirFixedSizes) {
    const SpriteSheets& sheets = BuiltInSpriteSheets();
    const std::pair<const QImage*, QSize> cases[] = {
        {&sheets.frame, {461, 553}},      {&sheets.frameStrips, {222, 128}},
        {&sheets.largeFrame, {682, 524}}, {&sheets.frameExtensions, {324, 160}},
        {&sheets.tiles, {750, 86}},       {&sheets.numbers, {240, 24}},
        {&sheets.ports, {1692, 52}},
    };
    for (const auto& [sheet, size] : cases) {
        EXPECT_EQ(sheet->size(), size);
        EXPECT_EQ(sheet->format(), QImage::Format_ARGB32_Premultiplied);
    }
    EXPECT_EQ(&BuiltInSpriteSheets(), &sheets);  // loaded once
}

}  // namespace
}  // namespace hexwright
