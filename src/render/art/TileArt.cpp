/*
 * Draws one terrain tile in a fixed order: paint it large, shrink it, tone it, then finish its hex
 * edge. DrawTile sets up a painter scaled to canvas units, and PaintTerrain seeds one generator
 * from terrain and variant and picks the painting function for that kind. That function lays a
 * base colour and then details from back to front. All of them take their random numbers from the
 * one generator, so adding, removing or moving a draw changes the random details that follow in
 * the same tile. The painting functions don't clip to the hex; they cover the whole box.
 */
#include "render/art/TileArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "render/art/HexGeometry.h"
#include "render/art/Motifs.h"
#include "render/art/Paint.h"
#include "render/art/TileEdge.h"

namespace hexwright::art {
namespace {

// The polygon is built on the first call and then shared. C++ runs this initialisation once, even
// when several threads arrive together.
const QPolygonF& BoxHex() {
    static const QPolygonF hex = HexPolygon(kHexCentreInBox);
    return hex;
}

// Points well inside the hex, so that details are not cut by its edge.
std::vector<QPointF> ScatterInside(CArtRandom& random, int count, double margin) {
    std::vector<QPointF> points;
    // Points are drawn over the whole box and kept only if they lie more than margin inside the
    // outline. The margin must leave some area free, or the loop never ends. Rejected points use
    // up random numbers too, so a new margin also changes what is drawn afterwards.
    while (static_cast<int>(points.size()) < count) {
        const QPointF p(random.Range(0, kTileWidth), random.Range(0, kTileHeight));
        if (ConvexSignedDistance(BoxHex(), p) < -margin)
            points.push_back(p);
    }
    return points;
}

void FillBase(QPainter& painter, const QColor& top, const QColor& bottom) {
    // The gradient's end lies 20 px to the right of its start, so the colour bands run at a slant.
    QLinearGradient gradient(0, 0, 20, kTileHeight);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(QRectF(-2, -2, kTileWidth + 4, kTileHeight + 4), gradient);
}

// Dots fall anywhere in the box, also outside the hex. The colour's alpha is the upper limit: 120
// gives dots from 36 up to 120. The radius varies between half of size and size.
void Speckle(QPainter& painter, CArtRandom& random, int count, const QColor& colour, double size) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        QColor c = colour;
        c.setAlphaF(static_cast<float>(colour.alphaF() * random.Range(0.3, 1.0)));
        painter.setBrush(c);
        const double r = size * random.Range(0.5, 1.0);
        painter.drawEllipse(QPointF(random.Range(0, kTileWidth), random.Range(0, kTileHeight)), r,
                            r);
    }
}

void Blades(QPainter& painter, CArtRandom& random, int count, const QColor& dark,
            const QColor& light) {
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.Range(0, kTileWidth), random.Range(0, kTileHeight));
        const double h = random.Range(1.6, 3.2);
        // Every third tuft is light: of 70 tufts, 24 are light and 46 dark. Its three strokes
        // share one foot and fan out upward.
        painter.setPen(QPen(i % 3 == 0 ? light : dark, 0.45, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at, at + QPointF(-0.9, -h));
        painter.drawLine(at, at + QPointF(0.2, -h * 1.1));
        painter.drawLine(at, at + QPointF(1.1, -h * 0.85));
    }
}

// The point given is the left end of the mark, not its middle. A crest is followed by a trough,
// and each reaches only half the height of its control point: width 10 gives h = 2.2 and a crest
// of 1.1 px.
void WaveMark(QPainter& painter, QPointF at, double width, const QColor& colour, double pen) {
    QPainterPath path(at);
    const double h = width * 0.22;
    path.quadTo(at + QPointF(width * 0.25, -h), at + QPointF(width * 0.5, 0));
    path.quadTo(at + QPointF(width * 0.75, h), at + QPointF(width, 0));
    painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void PaintSea(QPainter& painter, CArtRandom& random) {
    FillBase(painter, QColor(70, 146, 206), QColor(36, 101, 170));
    QRadialGradient glow(kHexCentreInBox + QPointF(-6, -10), 40);
    glow.setColorAt(0, QColor(150, 210, 240, 90));
    glow.setColorAt(1, QColor(150, 210, 240, 0));
    painter.fillRect(QRectF(0, 0, kTileWidth, kTileHeight), glow);
    Speckle(painter, random, 60, QColor(20, 70, 140, 60), 1.6);
    for (const QPointF& p : ScatterInside(random, 9, 8)) {
        // The dark mark goes first, shifted down and to the right, so that it shows as a shadow
        // under the light one. The two widths are drawn separately and need not match.
        WaveMark(painter, p + QPointF(0.4, 0.6), random.Range(9, 14), QColor(20, 70, 130, 110),
                 1.3);
        WaveMark(painter, p, random.Range(9, 14), QColor(225, 245, 255, 200), 1.1);
    }
    Speckle(painter, random, 14, QColor(255, 255, 255, 150), 0.6);
}

void PaintPasture(QPainter& painter, CArtRandom& random) {
    FillBase(painter, QColor(170, 219, 96), QColor(112, 178, 62));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(140, 200, 80, 150));
    painter.drawEllipse(QPointF(20, 70), 36, 14);
    painter.setBrush(QColor(96, 160, 52, 90));
    painter.drawEllipse(QPointF(60, 22), 28, 10);
    Speckle(painter, random, 50, QColor(80, 140, 40, 110), 1.3);
    Blades(painter, random, 70, QColor(72, 128, 38), QColor(205, 240, 140));
    // Flowers.
    for (const QPointF& p : ScatterInside(random, 10, 4)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(random.Unit() < 0.5 ? QColor(255, 250, 230) : QColor(250, 220, 60));
        painter.drawEllipse(p, 0.8, 0.8);
    }
    // A fence across the lower part.
    painter.setPen(QPen(QColor(110, 74, 40), 1.0, Qt::SolidLine, Qt::RoundCap));
    // This is the ground line of the fence; rails and posts are measured upward from it, so moving
    // its ends moves the whole fence. The posts stand at quarter steps, the second one at (20,
    // 68.5).
    const QPointF fenceStart(10, 66), fenceEnd(50, 76);
    painter.drawLine(fenceStart + QPointF(0, -2.2), fenceEnd + QPointF(0, -2.2));
    painter.drawLine(fenceStart + QPointF(0, -4.6), fenceEnd + QPointF(0, -4.6));
    painter.setPen(QPen(QColor(90, 58, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 4; ++i) {
        const QPointF p = fenceStart + (fenceEnd - fenceStart) * (i / 4.0);
        painter.drawLine(p, p + QPointF(0, -6.5));
    }
    // The sheep come last so that no grass, flower or fence covers them. They stand at the same
    // spots in every variant; only speckles, blades and flowers change.
    PaintSheep(painter, QPointF(28, 30), 1.35, false);
    PaintSheep(painter, QPointF(52, 50), 1.25, true);
    PaintSheep(painter, QPointF(22, 53), 1.05, true);
}

// The summit is given, and the flat foot lies height below it. The ridge line splits the peak into
// a light left face and a dark right one, which is a tenth wider. With top (38, 9), half width 27
// and height 50, the foot lies at y = 59 and runs from x = 11 to 67.7.
void PaintPeak(QPainter& painter, QPointF top, double halfWidth, double height) {
    const QPointF left = top + QPointF(-halfWidth, height);
    const QPointF right = top + QPointF(halfWidth * 1.1, height);
    const QPointF ridge = top + QPointF(halfWidth * 0.12, height);
    painter.setPen(QPen(QColor(60, 60, 66), 0.6));
    painter.setBrush(QColor(176, 178, 184));
    painter.drawPolygon(QPolygonF({top, left, ridge}));
    painter.setBrush(QColor(104, 106, 114));
    painter.drawPolygon(QPolygonF({top, ridge, right}));
    // Snow cap with a ragged lower edge.
    const double s = 0.32;
    // The outer corners sit at the share s of both slopes, -1 and 1.1 times the half width, so the
    // cap fits the peak for other values of s as well. Its deepest point lies on the ridge line:
    // at depth 1.05 * 0.32 = 0.336 the ridge is 0.12 * 0.336, about 0.04, half widths to the
    // right.
    QPolygonF snow({top, top + QPointF(-halfWidth * s, height * s),
                    top + QPointF(-halfWidth * s * 0.4, height * s * 0.8),
                    top + QPointF(halfWidth * 0.04, height * s * 1.05),
                    top + QPointF(halfWidth * s * 0.6, height * s * 0.75),
                    top + QPointF(halfWidth * s * 1.1, height * s)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 252, 255));
    painter.drawPolygon(snow);
    // The shaded snow repeats the points of the cap from the ridge to the right slope; both lists
    // must change together, or the shade no longer fits the cap.
    painter.setBrush(QColor(200, 212, 228));
    painter.drawPolygon(QPolygonF({top, top + QPointF(halfWidth * 0.04, height * s * 1.05),
                                   top + QPointF(halfWidth * s * 0.6, height * s * 0.75),
                                   top + QPointF(halfWidth * s * 1.1, height * s)}));
    // Rock strata on the shadow side.
    painter.setPen(QPen(QColor(78, 80, 88), 0.5));
    // t is the share of the height. Each stroke starts close to the ridge and ends at 0.7 * t,
    // well inside the right slope at 1.1 * t.
    for (double t : {0.5, 0.68, 0.84}) {
        painter.drawLine(top + QPointF(halfWidth * 0.1 * t, height * t),
                         top + QPointF(halfWidth * 0.7 * t, height * (t + 0.06)));
    }
}

void PaintMountains(QPainter& painter, CArtRandom& random) {
    FillBase(painter, QColor(150, 150, 146), QColor(104, 102, 98));
    Speckle(painter, random, 80, QColor(60, 58, 56, 120), 1.2);
    Speckle(painter, random, 40, QColor(210, 210, 205, 120), 0.9);
    // The tall peak is painted first, so the two smaller ones stand in front of its foot.
    PaintPeak(painter, QPointF(38, 9), 27, 50);
    PaintPeak(painter, QPointF(18, 32), 17, 34);
    PaintPeak(painter, QPointF(57, 35), 16, 31);
    // Scree and boulders in front.
    for (const QPointF& p : ScatterInside(random, 12, 4)) {
        // Points above y = 62 would put stones on the faces of the peaks, so they are dropped. The
        // 12 is therefore a limit, and the number of boulders differs between variants.
        if (p.y() < 62)
            continue;
        const double r = random.Range(1.0, 2.4);
        painter.setPen(QPen(QColor(60, 58, 56), 0.4));
        painter.setBrush(QColor(130, 128, 124));
        painter.drawEllipse(p, r * 1.3, r);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(190, 190, 186));
        painter.drawEllipse(p + QPointF(-r * 0.3, -r * 0.3), r * 0.5, r * 0.35);
    }
}

void PaintForest(QPainter& painter, CArtRandom& random) {
    FillBase(painter, QColor(70, 124, 52), QColor(40, 86, 36));
    Speckle(painter, random, 70, QColor(20, 50, 20, 120), 1.6);
    Blades(painter, random, 25, QColor(30, 70, 28), QColor(110, 160, 70));
    std::vector<QPointF> feet = ScatterInside(random, 15, 5.5);
    // Trees lower in the picture are nearer and must cover those behind them, so they are painted
    // in order of y.
    std::sort(feet.begin(), feet.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    for (const QPointF& f : feet) {
        // A tree grows upward from its foot, so the foot is set 6 px below the scattered point.
        // The margin of 5.5 allows for this: 6 px straight down brings a slanting lower side only
        // about 5.2 px nearer.
        PaintConifer(painter, f + QPointF(0, 6), random.Range(15, 20));
    }
}

void PaintHills(QPainter& painter, CArtRandom& random) {
    FillBase(painter, QColor(214, 140, 78), QColor(170, 92, 44));
    Speckle(painter, random, 80, QColor(120, 60, 24, 110), 1.3);
    const struct {
        QPointF centre;
        double rx, ry;
    } hills[] = {{{24, 30}, 24, 16}, {{56, 38}, 22, 15}, {{36, 60}, 28, 17}};
    // The hills are listed from back to front, and each may cover the ones before it.
    for (const auto& h : hills) {
        QRadialGradient g(h.centre + QPointF(-h.rx * 0.35, -h.ry * 0.5), h.rx * 1.2);
        g.setColorAt(0, QColor(236, 168, 100));
        g.setColorAt(0.6, QColor(196, 112, 54));
        g.setColorAt(1, QColor(150, 74, 34));
        painter.setPen(QPen(QColor(120, 58, 26), 0.6));
        painter.setBrush(g);
        // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse
        // with its flat side at the centre's height. The first hill fills y = 14 to 30, not 14 to
        // 46.
        painter.drawChord(QRectF(h.centre.x() - h.rx, h.centre.y() - h.ry, h.rx * 2, h.ry * 2), 0,
                          180 * 16);
        // Furrows of dug clay.
        painter.setPen(QPen(QColor(150, 70, 30, 160), 0.5));
        for (double t : {0.35, 0.6}) {
            painter.drawArc(QRectF(h.centre.x() - h.rx * t, h.centre.y() - h.ry * t, h.rx * 2 * t,
                                   h.ry * 2 * t),
                            30 * 16, 120 * 16);
        }
    }
    Blades(painter, random, 18, QColor(110, 120, 40), QColor(170, 170, 80));
    PaintBricks(painter, QPointF(52, 72), 1.0);
    PaintBricks(painter, QPointF(20, 43), 1.0);
}

void PaintFields(QPainter& painter, CArtRandom& random) {
    FillBase(painter, QColor(240, 206, 92), QColor(206, 152, 44));
    // Rows of grain running across the field.
    for (int row = -6; row < 20; ++row) {
        const double y = row * 6.0;
        QPainterPath band;
        band.moveTo(-4, y + 10);
        band.cubicTo(20, y + 4, 50, y - 2, 80, y - 12);
        band.lineTo(80, y - 9);
        band.cubicTo(50, y + 1, 20, y + 7, -4, y + 13);
        band.closeSubpath();
        painter.setPen(Qt::NoPen);
        // For negative odd rows the remainder is -1, which also counts as true, so the two colours
        // alternate without a break at row 0.
        painter.setBrush(row % 2 ? QColor(180, 126, 30, 110) : QColor(255, 236, 140, 90));
        painter.drawPath(band);
    }
    Speckle(painter, random, 60, QColor(150, 100, 20, 110), 1.0);
    for (const QPointF& p : ScatterInside(random, 45, 3)) {
        PaintWheatEar(painter, p, random.Range(0.9, 1.2),
                      random.Unit() < 0.5 ? QColor(250, 222, 110) : QColor(214, 164, 56));
    }
    // A sheaf off the middle, where the number chip leaves it in view.
    const QPointF tie(23, 62);
    painter.setPen(QPen(QColor(170, 120, 30), 0.8, Qt::SolidLine, Qt::RoundCap));
    // The stalks spread upward: the outermost are 3.2 px from the middle at the bottom and 6 px at
    // the top.
    for (int i = -4; i <= 4; ++i) {
        painter.drawLine(tie + QPointF(i * 0.8, 10), tie + QPointF(i * 1.5, -10));
    }
    // The middle ear stands highest, at -14, and the outer ones at -11.2. Their own stems run 4.9
    // px down, past the stalk ends at -10, so no gap shows.
    for (int i = -4; i <= 4; ++i) {
        PaintWheatEar(painter, tie + QPointF(i * 1.6, -14 + std::abs(i) * 0.7), 1.4,
                      QColor(246, 210, 90));
    }
    painter.setPen(QPen(QColor(120, 70, 20), 1.4));
    // The outer stalks are about 4.5 px from the middle at this height. The pen's default square
    // caps add 0.7 px to each end of the 4 px half line, enough to bind them.
    painter.drawLine(tie + QPointF(-4, 1), tie + QPointF(4, 1));
}

void PaintNugget(QPainter& painter, QPointF at, double r, CArtRandom& random) {
    QPolygonF shape;
    // Corners are about 0.9 radians apart and move by at most 0.3 each, so they keep their order
    // around the centre and the outline never crosses itself. The factor 0.85 flattens the nugget.
    for (int i = 0; i < 7; ++i) {
        const double angle = i * 6.2832 / 7 + random.Range(-0.3, 0.3);
        const double radius = r * random.Range(0.75, 1.1);
        shape << at + QPointF(std::cos(angle) * radius, std::sin(angle) * radius * 0.85);
    }
    QRadialGradient g(at + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(0.35, QColor(248, 206, 60));
    g.setColorAt(1, QColor(150, 100, 10));
    painter.setPen(QPen(QColor(90, 60, 8), 0.5));
    painter.setBrush(g);
    painter.drawPolygon(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 240, 220));
    painter.drawEllipse(at + QPointF(-r * 0.35, -r * 0.35), r * 0.22, r * 0.16);
}

void PaintGoldmine(QPainter& painter, CArtRandom& random) {
    FillBase(painter, QColor(92, 84, 78), QColor(48, 42, 40));
    // Broken rock faces.
    for (int i = 0; i < 14; ++i) {
        const QPointF c(random.Range(0, kTileWidth), random.Range(0, kTileHeight));
        QPolygonF facet;
        for (int k = 0; k < 5; ++k) {
            const double angle = k * 1.2566 + random.Range(-0.3, 0.3);
            const double radius = random.Range(5, 10);
            facet << c + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        }
        painter.setPen(QPen(QColor(30, 26, 24), 0.6));
        painter.setBrush(i % 2 ? QColor(110, 100, 92, 180) : QColor(70, 62, 58, 180));
        painter.drawPolygon(facet);
    }
    // Mine entrance with timber frame.
    const QRectF shaft(28, 14, 19, 17);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(18, 14, 12));
    QPainterPath arch;
    arch.moveTo(shaft.bottomLeft());
    arch.lineTo(shaft.left(), shaft.top() + 6);
    // The curve passes halfway between its ends at y = 20 and its control point at y = 11, so the
    // arch peaks at 15.5, within the shaft.
    arch.quadTo(shaft.center().x(), shaft.top() - 3, shaft.right(), shaft.top() + 6);
    arch.lineTo(shaft.bottomRight());
    arch.closeSubpath();
    painter.drawPath(arch);
    painter.setPen(QPen(QColor(122, 82, 42), 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(shaft.bottomLeft() + QPointF(1, 0),
                     QPointF(shaft.left() + 1, shaft.top() + 4));
    painter.drawLine(shaft.bottomRight() - QPointF(1, 0),
                     QPointF(shaft.right() - 1, shaft.top() + 4));
    painter.drawLine(QPointF(shaft.left() - 1, shaft.top() + 4),
                     QPointF(shaft.right() + 1, shaft.top() + 4));
    // Rails running out of the mine.
    painter.setPen(QPen(QColor(150, 140, 130), 0.6));
    painter.drawLine(QPointF(34, 31), QPointF(30, 48));
    painter.drawLine(QPointF(41, 31), QPointF(44, 48));
    painter.setPen(QPen(QColor(100, 70, 40), 0.9));
    // The sleepers follow the two rails drawn above, with 1 px of overhang on both sides: 34 - 4t
    // and 41 + 3t repeat the rails' end points, so moving a rail means changing these numbers. The
    // steps give five sleepers, from t = 0.1 to 0.98.
    for (double t = 0.1; t < 1; t += 0.22) {
        painter.drawLine(QPointF(34 - 4 * t - 1, 31 + 17 * t),
                         QPointF(41 + 3 * t + 1, 31 + 17 * t));
    }
    // Gold.
    for (const QPointF& p : ScatterInside(random, 11, 6)) {
        // Keeps gold off the entrance and the rails: the shaft grown by 3 px, and by 20 px
        // downward, covers x = 25 to 50 and y = 11 to 51. Skipped points are not replaced, so 11
        // is the most there can be.
        if (shaft.adjusted(-3, -3, 3, 20).contains(p))
            continue;
        PaintNugget(painter, p, random.Range(2.2, 3.8), random);
    }
    Speckle(painter, random, 30, QColor(255, 220, 90, 200), 0.5);
}

void PaintDesert(QPainter& painter, CArtRandom& random) {
    FillBase(painter, QColor(244, 224, 160), QColor(218, 180, 104));
    // Dunes are painted from top to bottom, 19 px apart, and each is filled to 24 px below its y,
    // so the next one overlaps it. The last has y = 73 and fills down to 97, past the bottom of
    // the box.
    for (int i = 0; i < 4; ++i) {
        const double y = 16 + i * 19;
        // Even dunes move 6 px to the left and odd ones 8 px to the right, so that the crests
        // don't line up.
        const double shift = (i % 2) * 14 - 6;
        QPainterPath dune;
        dune.moveTo(-4, y + 14);
        dune.cubicTo(14 + shift, y - 4, 34 + shift, y - 8, 50 + shift, y + 2);
        dune.cubicTo(60 + shift, y + 8, 70, y + 10, 80, y + 6);
        dune.lineTo(80, y + 24);
        dune.lineTo(-4, y + 24);
        dune.closeSubpath();
        QLinearGradient g(0, y - 6, 0, y + 20);
        g.setColorAt(0, QColor(250, 234, 180));
        g.setColorAt(0.5, QColor(232, 198, 124));
        g.setColorAt(1, QColor(212, 170, 96));
        painter.setPen(QPen(QColor(190, 146, 78), 0.5));
        painter.setBrush(g);
        painter.drawPath(dune);
        // Wind ripples.
        painter.setPen(QPen(QColor(196, 156, 90, 170), 0.4));
        // The ripples belong to the same pass as their dune, so the next dune can cover them.
        for (int r = 1; r <= 3; ++r) {
            QPainterPath ripple;
            ripple.moveTo(6 + shift, y + 6 + r * 3.5);
            ripple.cubicTo(20 + shift, y + 2 + r * 3.5, 36 + shift, y + 1 + r * 3.5, 54 + shift,
                           y + 8 + r * 3.5);
            painter.drawPath(ripple);
        }
    }
    Speckle(painter, random, 60, QColor(170, 130, 70, 110), 0.8);
    // A few stones and a dry shrub.
    for (const QPointF& p : ScatterInside(random, 4, 8)) {
        painter.setPen(QPen(QColor(120, 100, 80), 0.4));
        painter.setBrush(QColor(170, 150, 124));
        painter.drawEllipse(p, 1.8, 1.2);
    }
    painter.setPen(QPen(QColor(120, 96, 60), 0.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF shrub(54, 64);
    // Seven twigs fan out from one foot; the middle one rises 3.5 px, the outer ones only 1.7 px.
    for (int i = -3; i <= 3; ++i)
        painter.drawLine(shrub, shrub + QPointF(i * 1.3, -3.5 + std::abs(i) * 0.6));
}

}  // namespace

// The painter must already be scaled to canvas units, and its pen and brush are left changed. The
// seed depends only on the two numbers: terrain 3, variant 2 gives 1000 + 291 + 15838 = 17129. A
// terrain outside 0 to 6 is painted as desert.
void PaintTerrain(QPainter& painter, int terrain, int variant) {
    CArtRandom random(1000u + static_cast<uint32_t>(terrain) * 97u +
                      static_cast<uint32_t>(variant) * 7919u);
    switch (terrain) {
        case 0:
            PaintSea(painter, random);
            break;
        case 1:
            PaintPasture(painter, random);
            break;
        case 2:
            PaintMountains(painter, random);
            break;
        case 3:
            PaintForest(painter, random);
            break;
        case 4:
            PaintHills(painter, random);
            break;
        case 5:
            PaintFields(painter, random);
            break;
        case 6:
            PaintGoldmine(painter, random);
            break;
        default:
            PaintDesert(painter, random);
            break;
    }
}

namespace {

// Every land kind keeps a lightness band of its own, far enough from the
// others that the kinds stay apart in greyscale print and for red-green
// colour blindness, where hue no longer tells them apart. The painted
// picture is toned into its band: an exponent on linear light (above 1
// darkens and keeps highlights such as gold), then a share of the distance
// to white that is kept (below 1 lightens and keeps dark strokes such as
// the desert's ridges visible). From dark to light: goldmine, forest,
// mountains, hills, pasture, fields, desert.
struct Tone {
    double exponent;
    double keep;
};
// Indexed by terrain number, in the order of the switch in PaintTerrain, so the two must change
// together. Sea (0) stays as painted, fields (5) are lightened by an exponent below 1, and desert
// (7) by keep alone.
constexpr Tone kTerrainTone[kTerrainKinds] = {{1.0, 1.0},  {1.38, 1.0}, {2.1, 1.0}, {1.55, 1.0},
                                              {1.28, 1.0}, {0.68, 1.0}, {3.5, 1.0}, {1.0, 0.12}};

// The sRGB decoding curve for a channel in 0 to 1; ToEncoded is its inverse. Both leave 0 and 1 in
// place, so an exponent alone never moves black or white.
double ToLinearLight(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double ToEncoded(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

void ToneTile(QImage& tile, Tone tone) {
    // Leaving here also spares the tile the trip through straight alpha and back, which can round
    // the colours of translucent pixels.
    if (tone.exponent == 1.0 && tone.keep == 1.0)
        return;
    // All three channels share one curve over 256 values, so the powers are worked out once per
    // value and not for every pixel.
    std::array<uchar, 256> curve{};
    for (int c = 0; c < 256; ++c) {
        const double toned = ToEncoded(std::pow(ToLinearLight(c / 255.0), tone.exponent));
        // With keep at 0.12, as for the desert, channel value 0 becomes 224, 128 becomes 240 and
        // 255 stays.
        const double lifted = 1.0 - (1.0 - toned) * tone.keep;
        curve[c] = static_cast<uchar>(std::lround(std::clamp(lifted, 0.0, 1.0) * 255));
    }
    // The curve must see the colour itself. In premultiplied form the channels are scaled by
    // alpha, so translucent pixels would be toned as if they were darker.
    QImage straight = tile.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(curve[qRed(p)], curve[qGreen(p)], curve[qBlue(p)], qAlpha(p));
        }
    }
    tile = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage DrawTile(int terrain, int variant, int scale) {
    // Scale 1 is painted 4 times larger, scale 2 also at 4 and scale 3 at 6; from scale 4 on the
    // factor equals the scale.
    const int factor = scale * SupersampleFor(scale);
    QImage big = NewLayer(kTileWidth * factor, kTileHeight * factor);
    {
        // The inner block ends the painter before Shrink reads the image it paints on.
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(factor, factor);
        PaintTerrain(painter, terrain, variant);
    }
    QImage tile = Shrink(big, kTileWidth * scale, kTileHeight * scale);
    // Toning comes before FinishHexEdge, so the curve doesn't touch what that step does to the
    // tile. The range check keeps the index within the table.
    if (terrain >= 0 && terrain < kTerrainKinds)
        ToneTile(tile, kTerrainTone[terrain]);
    FinishHexEdge(tile, kHexCentreInBox, scale);
    return tile;
}

}  // namespace hexwright::art
