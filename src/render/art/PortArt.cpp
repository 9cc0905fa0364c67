#include "render/art/PortArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QString>
#include <cmath>

#include "render/art/HexGeometry.h"
#include "render/art/Motifs.h"
#include "render/art/Paint.h"

namespace hexwright::art {
namespace {

// The base sits 34.5 px out from the centre (the side is at 37): the east and
// west pictures end 2.5 px short of their side, and all six pieces match.
constexpr double kBaseDistance = 34.5;
constexpr double kBaseHalfLength = 16.0;
constexpr double kTokenRadius = 12.2;
// The token sits halfway out toward the land, not at the hex centre: frame
// hexes at the board's left and right edges have their centre on the canvas
// edge, and those of the hexagon boards near the wooden rim.
constexpr double kTokenDistance = 19.0;

QColor RingColour(int kind) {
    switch (kind) {
        case 1:
            return QColor(104, 170, 60);
        case 2:
            return QColor(104, 112, 128);
        case 3:
            return QColor(36, 100, 44);
        case 4:
            return QColor(186, 84, 44);
        case 5:
            return QColor(222, 170, 40);
        default:
            return QColor(28, 64, 128);
    }
}

void PaintTradeText(QPainter& painter, QRectF box, const QString& text, int pixelSize) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setStretch(QFont::SemiCondensed);
    painter.setFont(font);
    painter.setPen(QColor(24, 24, 36));
    painter.drawText(box, Qt::AlignCenter, text);
}

// The resource's motif in the upper part, the rate below it; the generic
// port shows only its rate, large.
void PaintTradeIcon(QPainter& painter, int kind, QPointF c) {
    const QPointF motif = c + QPointF(0, -3.6);
    switch (kind) {
        case 1:
            PaintSheep(painter, motif + QPointF(-1.0, -0.8), 1.3, false);
            break;
        case 2:
            PaintOreLumps(painter, motif + QPointF(0, 0.6), 1.2);
            break;
        case 3:
            PaintLogs(painter, motif + QPointF(0, 0.4), 1.2);
            break;
        case 4:
            PaintBricks(painter, motif + QPointF(0.3, 2.6), 1.05);
            break;
        case 5:
            for (int i = -2; i <= 2; ++i) {
                painter.save();
                painter.translate(motif + QPointF(0, 6.0));
                painter.rotate(i * 17);
                PaintWheatEar(painter, QPointF(0, -9.0), 1.35, QColor(176, 112, 8));
                painter.restore();
            }
            break;
        default:
            PaintTradeText(painter, QRectF(c.x() - 11, c.y() - 6.5, 22, 13), "3:1", 10);
            return;
    }
    PaintTradeText(painter, QRectF(c.x() - 9, c.y() + 2.6, 18, 8.5), "2:1", 8);
}

void PaintPier(QPainter& painter, QPointF from, QPointF to) {
    painter.setPen(QPen(QColor(58, 36, 18), 3.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(QColor(160, 108, 58), 2.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    // Plank joints across the pier.
    const QPointF along = to - from;
    const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
    painter.setPen(QPen(QColor(90, 58, 28), 0.4));
    for (double t = 0.12; t < 1; t += 0.14) {
        const QPointF p = from + along * t;
        painter.drawLine(p - across * 1.1, p + across * 1.1);
    }
}

QImage DrawPortPicture(int kind, int direction, int scale) {
    const PortPieceGeometry g = PortGeometry(direction);
    const int factor = scale * SupersampleFor(scale);
    QImage big = NewLayer(kPortWidth * factor, kPortHeight * factor);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(factor, factor);
    const QPolygonF wedge({g.tokenCentre, g.baseStart, g.baseEnd});
    const QPointF baseMid = (g.baseStart + g.baseEnd) / 2;
    QLinearGradient water(g.tokenCentre, baseMid);
    water.setColorAt(0, QColor(132, 206, 232));
    water.setColorAt(1, QColor(74, 160, 214));
    painter.setPen(QPen(QColor(235, 248, 255, 220), 0.9));
    painter.setBrush(water);
    painter.drawPolygon(wedge);
    // Ripples in the harbour, parallel to the base.
    painter.setPen(QPen(QColor(240, 252, 255, 150), 0.6, Qt::SolidLine, Qt::RoundCap));
    for (double t : {0.7, 0.86}) {
        const QPointF a = g.tokenCentre + (g.baseStart - g.tokenCentre) * t;
        const QPointF b = g.tokenCentre + (g.baseEnd - g.tokenCentre) * t;
        painter.drawLine(a + (b - a) * 0.3, a + (b - a) * 0.7);
    }
    PaintPier(painter, g.tokenCentre + (g.baseStart - g.tokenCentre) * 0.45, g.baseStart);
    PaintPier(painter, g.tokenCentre + (g.baseEnd - g.tokenCentre) * 0.45, g.baseEnd);
    PaintPortToken(painter, kind, g.tokenCentre);
    painter.end();
    return Shrink(big, kPortWidth * scale, kPortHeight * scale);
}

}  // namespace

PortPieceGeometry PortGeometry(int direction) {
    const QPointF centre =
        kHexCentreInBox - QPointF(kPortOffsets[direction].x, kPortOffsets[direction].y);
    const QPointF mid = centre + SideNormal(direction) * kBaseDistance;
    const QPointF half = SideTangent(direction) * kBaseHalfLength;
    return {centre, centre + SideNormal(direction) * kTokenDistance, mid - half, mid + half};
}

void PaintPortToken(QPainter& painter, int kind, QPointF centre) {
    painter.save();
    painter.translate(centre);
    const QPointF c(0, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawEllipse(c + QPointF(0.5, 0.7), kTokenRadius, kTokenRadius);
    QRadialGradient disc(c + QPointF(-3, -4), 15);
    // A light tint of the trade's colour, so that white wool and pale grain
    // still stand out.
    const QColor cream = Mix(QColor(255, 250, 232), RingColour(kind), 0.18);
    disc.setColorAt(0, Shade(cream, 1.3));
    disc.setColorAt(1, Shade(cream, 0.9));
    painter.setPen(QPen(RingColour(kind), 1.8));
    painter.setBrush(disc);
    painter.drawEllipse(c, kTokenRadius - 0.9, kTokenRadius - 0.9);
    painter.setPen(QPen(QColor(50, 36, 20), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, kTokenRadius, kTokenRadius);
    PaintTradeIcon(painter, kind, c);
    painter.restore();
}

QImage DrawPortSheet(int scale) {
    QImage sheet = NewLayer(kPortWidth * 6 * kPortKinds * scale, kPortHeight * scale);
    QPainter painter(&sheet);
    for (int kind = 0; kind < kPortKinds; ++kind) {
        for (int d = 0; d < 6; ++d) {
            painter.drawImage((kind * 6 + d) * kPortWidth * scale, 0,
                              DrawPortPicture(kind, d, scale));
        }
    }
    return sheet;
}

}  // namespace hexwright::art
