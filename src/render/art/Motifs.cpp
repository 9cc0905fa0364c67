/*
 * Draws six small motifs with plain QPainter calls, each placed from one anchor point given by the
 * caller. The functions share no state and don't call one another, so they can run in any order.
 * Each sets the pen and brush it needs but doesn't put the old ones back, so a caller must set its
 * own again afterwards. Within a motif the order of the calls matters, because later shapes cover
 * earlier ones.
 */
#include "render/art/Motifs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace hexwright::art {

// The anchor is the middle of the body. facingLeft mirrors only the head, ear and eye, through
// dir; legs, shadow and wool are the same both ways.
void PaintSheep(QPainter& painter, QPointF at, double size, bool facingLeft) {
    const double dir = facingLeft ? -1 : 1;
    // The legs come first: they start 1.5 below the anchor, while the wool reaches down to about
    // 3.0 and so hides their upper ends.
    painter.setPen(QPen(QColor(40, 35, 30), 0.6 * size, Qt::SolidLine, Qt::RoundCap));
    for (double lx : {-2.4, -0.9, 1.0, 2.4}) {
        painter.drawLine(at + QPointF(lx * size, 1.5 * size), at + QPointF(lx * size, 4.2 * size));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawEllipse(at + QPointF(0.5 * size, 4.4 * size), 4.5 * size, 1.1 * size);
    painter.setPen(QPen(QColor(150, 150, 140), 0.35 * size));
    QRadialGradient wool(at + QPointF(-1 * size, -1.5 * size), 5.5 * size);
    wool.setColorAt(0, QColor(255, 255, 252));
    wool.setColorAt(1, QColor(214, 212, 200));
    painter.setBrush(wool);
    QPainterPath body;
    for (const QPointF& c : {QPointF(-2.4, 0.4), QPointF(-0.8, -1.0), QPointF(1.0, -0.9),
                             QPointF(2.5, 0.3), QPointF(1.1, 1.2), QPointF(-0.9, 1.3)}) {
        body.addEllipse(at + QPointF(c.x() * size, c.y() * size), 1.9 * size, 1.7 * size);
    }
    // simplified() merges the six overlapping ellipses into one outline. Without it the pen would
    // trace the arcs inside the wool, and the path's default odd-even fill would leave holes where
    // two ellipses overlap.
    painter.drawPath(body.simplified());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(45, 40, 38));
    const QPointF head = at + QPointF(dir * 4.2 * size, -0.9 * size);
    painter.drawEllipse(head, 1.6 * size, 1.25 * size);
    // The ear goes to the body's side of the head and the eye to the front, hence the opposite
    // signs of dir.
    painter.drawEllipse(head + QPointF(-dir * 0.9 * size, -1.0 * size), 0.9 * size, 0.5 * size);
    painter.setBrush(Qt::white);
    painter.drawEllipse(head + QPointF(dir * 0.5 * size, -0.35 * size), 0.3 * size, 0.3 * size);
}

void PaintConifer(QPainter& painter, QPointF foot, double height) {
    const double w = height * 0.42;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(foot + QPointF(w * 0.3, 0.3), w * 0.8, height * 0.09);
    painter.setBrush(QColor(98, 62, 34));
    painter.drawRect(
        QRectF(foot.x() - height * 0.05, foot.y() - height * 0.2, height * 0.1, height * 0.2));
    // Layers go from bottom to top, each overlapping the tip of the one below: bases at 0.14, 0.39
    // and 0.64 of the height, tips at 0.56, 0.81 and 1.06. The tree thus ends slightly above the
    // height asked for.
    for (int layer = 0; layer < 3; ++layer) {
        const double base = foot.y() - height * (0.14 + layer * 0.25);
        const double top = base - height * 0.42;
        const double half = w * (1.0 - layer * 0.22);
        QPolygonF dark({QPointF(foot.x(), top), QPointF(foot.x() + half, base),
                        QPointF(foot.x() - half, base)});
        painter.setPen(QPen(QColor(20, 58, 26), 0.45));
        painter.setBrush(QColor(34, 92, 40));
        painter.drawPolygon(dark);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(70, 140, 62));
        painter.drawPolygon(QPolygonF({QPointF(foot.x(), top), QPointF(foot.x() - half, base),
                                       QPointF(foot.x() - half * 0.1, base)}));
    }
}

// The anchor is about the middle of the bottom row's top edge. Rows of 3, 2 and 1 bricks are each
// centred on it, which shifts every row by half a brick against the one below.
void PaintBricks(QPainter& painter, QPointF at, double size) {
    const double bw = 6.0 * size, bh = 2.6 * size;
    for (int row = 0; row < 3; ++row) {
        const int count = 3 - row;
        for (int i = 0; i < count; ++i) {
            // The 0.4 taken off each brick is room for the outline: half of the 0.4 pen falls
            // outside, so neighbouring outlines just meet.
            const QRectF brick(at.x() + (i - count / 2.0) * bw, at.y() - row * bh, bw - 0.4 * size,
                               bh - 0.4 * size);
            QLinearGradient g(brick.topLeft(), brick.bottomLeft());
            g.setColorAt(0, QColor(214, 104, 62));
            g.setColorAt(1, QColor(150, 56, 30));
            painter.setPen(QPen(QColor(90, 36, 20), 0.4 * size));
            painter.setBrush(g);
            painter.drawRect(brick);
        }
    }
}

// The anchor is the upper pair of grains, not the foot: at size 1 the tip grain reaches 1.5 above
// it and the stalk 3.5 below.
void PaintWheatEar(QPainter& painter, QPointF at, double size, const QColor& colour) {
    painter.setPen(QPen(QColor(150, 110, 30), 0.35 * size));
    painter.drawLine(at, at + QPointF(0, 3.5 * size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < 3; ++i) {
        const QPointF p = at + QPointF(0, i * 0.9 * size);
        painter.drawEllipse(p + QPointF(-0.45 * size, 0), 0.45 * size, 0.7 * size);
        painter.drawEllipse(p + QPointF(0.45 * size, 0), 0.45 * size, 0.7 * size);
    }
    painter.drawEllipse(at + QPointF(0, -0.8 * size), 0.4 * size, 0.7 * size);
}

void PaintOreLumps(QPainter& painter, QPointF at, double size) {
    const struct {
        QPointF offset;
        double r;
    } lumps[] = {{{-2.6, 1.2}, 2.6}, {{2.6, 1.4}, 2.4}, {{0.0, -1.6}, 2.8}};
    // Array order is paint order, so the upper lump comes last and lies over the two lower ones.
    for (const auto& lump : lumps) {
        const QPointF c = at + lump.offset * size;
        const double r = lump.r * size;
        QPolygonF rock({c + QPointF(-r, r * 0.5), c + QPointF(-r * 0.8, -r * 0.5),
                        c + QPointF(-r * 0.1, -r), c + QPointF(r * 0.9, -r * 0.4),
                        c + QPointF(r, r * 0.6), c + QPointF(0, r)});
        QLinearGradient g(c + QPointF(-r, -r), c + QPointF(r, r));
        g.setColorAt(0, QColor(196, 204, 214));
        g.setColorAt(0.5, QColor(120, 128, 140));
        g.setColorAt(1, QColor(64, 68, 78));
        painter.setPen(QPen(QColor(40, 42, 50), 0.45 * size));
        painter.setBrush(g);
        painter.drawPolygon(rock);
        painter.setPen(QPen(QColor(220, 230, 240), 0.35 * size));
        painter.drawLine(c + QPointF(-r * 0.1, -r), c + QPointF(0, r * 0.1));
        painter.drawLine(c + QPointF(0, r * 0.1), c + QPointF(-r, r * 0.5));
    }
}

void PaintLogs(QPainter& painter, QPointF at, double size) {
    const QPointF ends[] = {{-2.2, 1.6}, {2.2, 1.6}, {0.0, -2.0}};
    // The lower ends just touch, with centres 4.4 apart and radii of 2.2. The upper one is about
    // 4.22 from both, so it overlaps them a little and is painted last.
    for (const QPointF& e : ends) {
        const QPointF c = at + e * size;
        const double r = 2.2 * size;
        painter.setPen(QPen(QColor(70, 42, 20), 0.45 * size));
        painter.setBrush(QColor(150, 96, 50));
        painter.drawEllipse(c, r, r);
        painter.setBrush(QColor(226, 184, 124));
        painter.drawEllipse(c, r * 0.72, r * 0.72);
        painter.setPen(QPen(QColor(170, 120, 70), 0.3 * size));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r * 0.42, r * 0.42);
        painter.drawEllipse(c, r * 0.15, r * 0.15);
    }
}

}  // namespace hexwright::art
