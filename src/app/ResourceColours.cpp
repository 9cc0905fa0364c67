/*
 * Derives a colour for each resource from the built-in tile pictures instead of a fixed table, so
 * new tile art changes the colours with it. The averages are computed together on the first call
 * and kept for later ones.
 */
#include "app/ResourceColours.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>

#include "balance/WorldStatistics.h"
#include "render/SpriteSheets.h"
#include "scene/SceneGeometry.h"

namespace hexwright {

namespace {

// Undoes the sRGB curve, giving 0 to 1, because stored channel values are not proportional to
// light.
double ToLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The inverse of ToLinear, rounded to 0 to 255. An even mix of black and white is 0.5 here and
// gives 188, not 128.
int FromLinear(double c) {
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// The tile's opaque pixels averaged in linear light, as the eye mixes them.
QColor AverageTileColour(const QImage& tiles, int terrain) {
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = 0; y < kTileSize.height; ++y) {
        for (int x = 0; x < kTileSize.width; ++x) {
            const QRgb pixel = tiles.pixel(terrain * kTileSize.width + x, y);
            // Partly transparent pixels, as at a smoothed edge, count neither in the sum nor in
            // the divisor.
            if (qAlpha(pixel) < 255)
                continue;
            sum[0] += ToLinear(qRed(pixel));
            sum[1] += ToLinear(qGreen(pixel));
            sum[2] += ToLinear(qBlue(pixel));
            ++count;
        }
    }
    // Without an opaque pixel the division below would be by zero.
    if (count == 0)
        return Qt::gray;
    return QColor(FromLinear(sum[0] / count), FromLinear(sum[1] / count),
                  FromLinear(sum[2] / count));
}

}  // namespace

QColor ResourceColour(int resource) {
    static const std::array<QColor, kResourceCount> colours = [] {
        const QImage tiles = BuiltInSpriteSheets().tiles.convertToFormat(QImage::Format_ARGB32);
        std::array<QColor, kResourceCount> averages;
        // Resource r is drawn by terrain r + 1, so terrain 0 is passed over.
        for (int r = 0; r < kResourceCount; ++r)
            averages[static_cast<size_t>(r)] = AverageTileColour(tiles, r + 1);
        return averages;
    }();
    return resource >= 0 && resource < kResourceCount ? colours[static_cast<size_t>(resource)]
                                                      : QColor(Qt::gray);
}

}  // namespace hexwright
