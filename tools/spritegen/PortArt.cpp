/*
 * Draws the port pictures, one for each pair of trade kind and direction, and joins them in a
 * sheet. PortGeometry gives the triangle between the hex centre and the side, in the coordinates
 * of the picture. DrawPortPicture paints the water, ripples and two piers on it and puts the round
 * token on top, then shrinks the enlarged result. The token has its own function, which sets its
 * own pens and brushes and can paint at other places too.
 */
#include "PortArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "HexGeometry.h"
#include "Motifs.h"
#include "Paint.h"

namespace hexwright::spritegen {
namespace {

// The base sits 34.5 px out from the centre (the side is at 37): the east and
// west pictures end 2.5 px short of their side, and all six pieces match.
constexpr double kBaseDistance = 34.5;
// Half the base, so the two piers end 32 px apart.
constexpr double kBaseHalfLength = 16.0;
constexpr double kTokenRadius = 11.3;

// Kinds 1 to 5 have their own colours; 0 and other numbers share the blue of the 3:1 port.
// PaintTradeIcon divides the kinds in the same way, so a new kind needs a case in both.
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

void PaintTradeIcon(QPainter& painter, int kind, QPointF c) {
    switch (kind) {
        case 1:
            PaintSheep(painter, c + QPointF(-1.0, -1.2), 1.55, false);
            break;
        case 2:
            PaintOreLumps(painter, c + QPointF(0, 0.6), 1.45);
            break;
        case 3:
            PaintLogs(painter, c + QPointF(0, 0.4), 1.45);
            break;
        case 4:
            PaintBricks(painter, c + QPointF(0.3, 3.2), 1.25);
            break;
        case 5:
            // Five ears fan out from -30 to 30 degrees around a point 8.5 below the centre. Saving
            // and restoring in each round keeps the turns from adding up.
            for (int i = -2; i <= 2; ++i) {
                painter.save();
                painter.translate(c + QPointF(0, 8.5));
                painter.rotate(i * 15);
                PaintWheatEar(painter, QPointF(0, -12.5), 1.8, QColor(196, 132, 16));
                painter.restore();
            }
            break;
        default: {
            QFont font("DejaVu Sans");
            font.setBold(true);
            font.setPixelSize(9);
            font.setStretch(QFont::SemiCondensed);
            painter.setFont(font);
            painter.setPen(QColor(24, 40, 90));
            // The box is 22 wide and centred on the token; it runs from 6.3 above the centre to
            // 5.7 below.
            painter.drawText(QRectF(c.x() - 11, c.y() - 6.3, 22, 12), Qt::AlignCenter, "3:1");
            break;
        }
    }
}

// A wide dark line under a narrower light one leaves a dark edge of 0.5 on each side. Flat caps
// end both lines exactly at the given points.
void PaintPier(QPainter& painter, QPointF from, QPointF to) {
    painter.setPen(QPen(QColor(58, 36, 18), 3.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(QColor(160, 108, 58), 2.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    // Plank joints across the pier.
    const QPointF along = to - from;
    // The direction turned by a right angle and divided by its length, so from and to must differ.
    // Times 1.1 it gives half the light width of 2.2, which keeps the joints on the planks.
    const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
    painter.setPen(QPen(QColor(90, 58, 28), 0.4));
    // This gives seven joints, from 0.12 to 0.96; the next step would pass the end.
    for (double t = 0.12; t < 1; t += 0.14) {
        const QPointF p = from + along * t;
        painter.drawLine(p - across * 1.1, p + across * 1.1);
    }
}

QImage DrawPortPicture(int kind, int direction) {
    const PortPieceGeometry g = PortGeometry(direction);
    QImage big = NewLayer(kPortWidth * kSupersample, kPortHeight * kSupersample);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on one unit is one pixel of the finished picture, so the geometry and line widths
    // need no factor.
    painter.scale(kSupersample, kSupersample);
    const QPolygonF wedge({g.hexCentre, g.baseStart, g.baseEnd});
    const QPointF baseMid = (g.baseStart + g.baseEnd) / 2;
    QLinearGradient water(g.hexCentre, baseMid);
    water.setColorAt(0, QColor(132, 206, 232));
    water.setColorAt(1, QColor(74, 160, 214));
    painter.setPen(QPen(QColor(235, 248, 255, 220), 0.9));
    painter.setBrush(water);
    painter.drawPolygon(wedge);
    // Ripples in the harbour, parallel to the base.
    painter.setPen(QPen(QColor(240, 252, 255, 150), 0.6, Qt::SolidLine, Qt::RoundCap));
    for (double t : {0.55, 0.78}) {
        // At t the two points span that share of the base: 17.6 of 32 px at 0.55. Drawing from 0.3
        // to 0.7 keeps the ripple clear of the piers on both sides.
        const QPointF a = g.hexCentre + (g.baseStart - g.hexCentre) * t;
        const QPointF b = g.hexCentre + (g.baseEnd - g.hexCentre) * t;
        painter.drawLine(a + (b - a) * 0.3, a + (b - a) * 0.7);
    }
    // A wedge side is about 38 px long, from 34.5 out and 16 across. Starting at 0.3 puts the
    // pier's inner end about 11.4 px from the centre, right at the token's rim.
    PaintPier(painter, g.hexCentre + (g.baseStart - g.hexCentre) * 0.3, g.baseStart);
    PaintPier(painter, g.hexCentre + (g.baseEnd - g.hexCentre) * 0.3, g.baseEnd);
    // The token comes last so that it covers the tip of the wedge.
    PaintPortToken(painter, kind, g.hexCentre);
    painter.end();
    return Shrink(big, kPortWidth, kPortHeight);
}

}  // namespace

// The direction must be 0 to 5, since it indexes the offset tables unchecked. Subtracting the
// offset moves the hex centre from the hex's box into the picture's own coordinates.
PortPieceGeometry PortGeometry(int direction) {
    const QPointF centre =
        kHexCentreInBox - QPointF(kPortOffsetX[direction], kPortOffsetY[direction]);
    const QPointF mid = centre + SideNormal(direction) * kBaseDistance;
    const QPointF half = SideTangent(direction) * kBaseHalfLength;
    return {centre, mid - half, mid + half};
}

void PaintPortToken(QPainter& painter, int kind, QPointF centre) {
    // The caller gets its transform, pen, brush and font back at the end. In between, the token is
    // drawn around the origin.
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
    // The pen is 1.8 wide, so a radius reduced by 0.9 puts the ring's outer edge exactly on
    // kTokenRadius, where the thin dark outline follows.
    painter.drawEllipse(c, kTokenRadius - 0.9, kTokenRadius - 0.9);
    painter.setPen(QPen(QColor(50, 36, 20), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, kTokenRadius, kTokenRadius);
    PaintTradeIcon(painter, kind, c);
    painter.restore();
}

QImage DrawPortSheet() {
    QImage sheet = NewLayer(kPortWidth * 6 * kPortKinds, kPortHeight);
    QPainter painter(&sheet);
    for (int kind = 0; kind < kPortKinds; ++kind) {
        for (int d = 0; d < 6; ++d) {
            // Directions change fastest: kind 2 with direction 3 is picture 2 * 6 + 3 = 15. Code
            // that cuts pictures from the sheet has to use the same order.
            painter.drawImage((kind * 6 + d) * kPortWidth, 0, DrawPortPicture(kind, d));
        }
    }
    return sheet;
}

}  // namespace hexwright::spritegen
