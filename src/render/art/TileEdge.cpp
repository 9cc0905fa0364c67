/*
 * Trims a painted tile to its hex and shades the rim, pixel by pixel, from each pixel's signed
 * distance to the outline. Deep pixels keep their colour, those beyond the edge are cleared, and
 * the band between gets bevel, dark edge and partial alpha, in that order.
 */
#include "render/art/TileEdge.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "render/art/HexGeometry.h"
#include "render/art/Paint.h"

namespace hexwright::art {

void FinishHexEdge(QImage& image, QPointF centre, int scale) {
    const QPolygonF hex = HexPolygon(centre);
    const CConvexOutline outline(hex);
    QPointF normals[6];
    for (int d = 0; d < 6; ++d)
        normals[d] = SideNormal(d);
    const QPointF light(-0.45, -0.89);
    const QColor cutEdge(46, 34, 24);
    // Deeper inside than this, the shading and the cut edge change nothing.
    constexpr double kUntouchedDepth = 4.5;
    // Straight alpha lets the loop change alpha without rescaling the colour, as premultiplied
    // pixels would need.
    QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            const QPointF p = PixelCentre(x, y, scale);
            const double sd = outline.SignedDistance(p);
            if (sd <= -kUntouchedDepth)
                continue;
            // Alpha fades over one image pixel: at scale 2, 0.25 units outside keeps half and 0.5
            // keeps none.
            const double coverage = Clamp01(1.0 - sd * scale);
            if (coverage <= 0) {
                line[x] = 0;
                continue;
            }
            // Inside a convex hex the nearest side is the one with the greatest, least negative,
            // signed distance.
            int nearestSide = 0;
            double nearest = -1e9;
            for (int d = 0; d < 6; ++d) {
                const double s = QPointF::dotProduct(p - hex[d], normals[d]);
                if (s > nearest) {
                    nearest = s;
                    nearestSide = d;
                }
            }
            const double depth = -sd;
            QColor c = QColor::fromRgba(line[x]);
            const double lit = QPointF::dotProduct(normals[nearestSide], light);
            // The factor runs from about 1.28 on a side facing the light to 0.72 on one facing
            // away.
            c = Shade(c, 1.0 + 0.28 * lit * (1.0 - SmoothStep(1.0, kUntouchedDepth, depth)));
            c = Mix(c, cutEdge, 0.85 * (1.0 - SmoothStep(0.5, 1.4, depth)));
            c.setAlphaF(static_cast<float>(c.alphaF() * coverage));
            line[x] = c.rgba();
        }
    }
    image = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace hexwright::art
