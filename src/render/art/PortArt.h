#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

namespace hexwright::art {

constexpr int kPortKinds = 6;  // Generic, Sheep, Ore, Wood, Clay, Wheat

// The port sheet: group g (282 px) is port kind g, picture d within it faces
// direction d; scale draws it that many times larger.
QImage DrawPortSheet(int scale = 1);

// Where, inside a 47 x 52 port picture for direction d, the hex centre and
// the token's centre (between it and the land) lie, and the two ends of the
// piece's base, which lies along the side of the hex that faces the land.
struct PortPieceGeometry {
    QPointF hexCentre;
    QPointF tokenCentre;
    QPointF baseStart;
    QPointF baseEnd;
};
PortPieceGeometry PortGeometry(int direction);

// The round trade token ("3:1" or the resource), about 12 px in radius.
void PaintPortToken(QPainter& painter, int kind, QPointF centre);

}  // namespace hexwright::art
