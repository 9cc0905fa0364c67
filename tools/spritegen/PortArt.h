#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

namespace hexwright::spritegen {

constexpr int kPortKinds = 6;  // Generic, Sheep, Ore, Wood, Clay, Wheat

// The port sheet: group g (282 px) is port kind g, picture d within it faces
// direction d.
QImage DrawPortSheet();

// Where, inside a 47 x 52 port picture for direction d, the hex centre (the
// token's centre) lies, and the two ends of the piece's base, which lies
// along the side of the hex that faces the land.
struct PortPieceGeometry {
    QPointF hexCentre;
    QPointF baseStart;
    QPointF baseEnd;
};
PortPieceGeometry PortGeometry(int direction);

// The round trade token ("3:1" or the resource), about 11.5 px in radius.
void PaintPortToken(QPainter& painter, int kind, QPointF centre);

}  // namespace hexwright::spritegen
