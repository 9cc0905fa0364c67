/*
 * Paints the program icon and the About picture from one shared motif, three touching hex tiles.
 * Both functions draw on a canvas kSupersample times too large, fit the cluster to it with a
 * translate and scale, call PaintCluster, and shrink the result at the end. The cluster keeps its
 * own tile units throughout, so positions and pen widths below are in those units, not pixels.
 */
#include "render/art/BrandArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "render/art/ChipArt.h"
#include "render/art/HexGeometry.h"
#include "render/art/Paint.h"
#include "render/art/TileArt.h"

namespace hexwright::art {
namespace {

struct ClusterHex {
    QPointF box;  // top left of the hex box, in tile units
    int terrain;
    // Read only when the cluster is painted without detail; the About picture leaves it empty.
    QColor flat;
};

// Three tiles in a triangle, 149 x 150 tile units.
constexpr double kClusterWidth = 149;
// The lower boxes start at y = 64 and are 86 high: 64 + 86 = 150.
constexpr double kClusterHeight = 150;

void PaintCluster(QPainter& painter, const ClusterHex (&hexes)[3], bool detailed) {
    for (const ClusterHex& hex : hexes) {
        QPainterPath outline;
        outline.addPolygon(HexPolygon(hex.box + kHexCentreInBox));
        outline.closeSubpath();
        painter.save();
        if (detailed) {
            // Clip before translating: the outline is in cluster coordinates, while the terrain is
            // painted relative to its box.
            painter.setClipPath(outline);
            painter.translate(hex.box);
            PaintTerrain(painter, hex.terrain, 0);
            // Drops the clip, which would cut off the outer half of the outline's stroke; the new
            // save pairs with the restore ending the loop.
            painter.restore();
            painter.save();
        } else {
            QLinearGradient g(hex.box, hex.box + QPointF(30, 86));
            g.setColorAt(0, Shade(hex.flat, 1.25));
            g.setColorAt(1, hex.flat);
            painter.fillPath(outline, g);
        }
        painter.setPen(QPen(QColor(52, 36, 22), detailed ? 3.0 : 7.0, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        painter.restore();
    }
}

const ClusterHex kIconHexes[3] = {{{37, 0}, 5, QColor(226, 176, 48)},
                                  {{0, 64}, 3, QColor(46, 120, 48)},
                                  {{74, 64}, 4, QColor(196, 98, 44)}};

}  // namespace

QImage DrawProgramIcon(int size) {
    const int big = size * kSupersample;
    QImage image = NewLayer(big, big);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool detailed = size >= 48;
    const double margin = detailed ? 4 : 2;
    // The margin counts finished pixels: at size 64, 64 - 2 * 4 = 56 pixels hold the 150 units.
    // Fitting the height suffices, as the width is smaller.
    const double scale = (big - 2 * margin * kSupersample) / kClusterHeight;
    painter.translate((big - kClusterWidth * scale) / 2, (big - kClusterHeight * scale) / 2);
    painter.scale(scale, scale);
    PaintCluster(painter, kIconHexes, detailed);
    if (size >= 64) {
        // The red 8 where the three tiles meet.
        const QImage chip = DrawChip(8, 96);
        painter.drawImage(QRectF(74 - 22, 85 - 22, 44, 44), chip);
    }
    painter.end();
    return Shrink(image, size, size);
}

QImage DrawAboutPicture() {
    const int big = 64 * kSupersample;
    QImage image(big, big, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    // The backdrop has its own scale, undone before the cluster's is set.
    painter.scale(big / 75.0, big / 75.0);
    PaintTerrain(painter, 0, 3);
    painter.restore();
    const ClusterHex hexes[3] = {{{37, 0}, 1, {}}, {{0, 64}, 5, {}}, {{74, 64}, 2, {}}};
    const double scale = big * 0.9 / kClusterHeight;
    painter.translate((big - kClusterWidth * scale) / 2, (big - kClusterHeight * scale) / 2);
    painter.scale(scale, scale);
    PaintCluster(painter, hexes, true);
    painter.drawImage(QRectF(74 - 24, 85 - 24, 48, 48), DrawChip(6, 96));
    painter.end();
    return image.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

}  // namespace hexwright::art
