#pragma once

#include <QPointF>
#include <QPolygonF>

namespace hexwright::art {

// One hex tile box is 75 x 86; boxes of neighbouring hexes sit 37 px apart per
// x step and 64 px per row, so the tile's hex must tile the plane with exactly
// that pitch: flat sides 74 px apart, tip to tip 128/3 * 2 px.
constexpr int kTileWidth = 75;
constexpr int kTileHeight = 86;
constexpr int kStepX = 37;
constexpr int kStepY = 64;
constexpr double kHalfWidth = 37.0;
constexpr double kTipHeight = 128.0 / 3.0;
constexpr QPointF kHexCentreInBox{37.5, 43.0};

constexpr int kChipSize = 24;
constexpr int kPortWidth = 47;
constexpr int kPortHeight = 52;

// Port picture offsets from the hex box, by direction (NE, E, SE, SW, W, NW).
constexpr int kPortOffsetX[6] = {25, 25, 25, 3, 3, 3};
constexpr int kPortOffsetY[6] = {4, 17, 30, 30, 17, 4};

// The hex around centre c, clockwise from the top vertex, so that side d
// (between vertices d and d + 1) faces the neighbour in direction d. grow moves
// every side outward by that many pixels.
QPolygonF HexPolygon(QPointF centre, double grow = 0.0);

// Outward unit normal and clockwise unit tangent of side d.
QPointF SideNormal(int d);
QPointF SideTangent(int d);

// Distance from p to the polygon's outline: negative inside, positive outside
// (convex polygons only).
double ConvexSignedDistance(const QPolygonF& polygon, QPointF p);

// Distance from p to a closed polygon's outline, positive inside (any polygon
// without self-intersections). nearestEdge receives the index of the edge
// that starts at vertex i.
double PolygonInsideDistance(const QPolygonF& polygon, QPointF p, int* nearestEdge = nullptr);

double SegmentDistance(QPointF p, QPointF a, QPointF b);

// Lattice coordinates of a canvas point: p = origin + a (74, 0) + b (37, 64).
// Anything periodic in both is the same under every shift the sea frame
// pieces are placed with.
struct LatticePoint {
    double a;
    double b;
};
LatticePoint ToLattice(QPointF p);

// Hex (0, 0)'s box on every canvas the sea frames are drawn for.
constexpr QPointF kFrameOrigin{45.0, 42.0};

}  // namespace hexwright::art
