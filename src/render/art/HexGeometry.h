#pragma once

#include <QPointF>
#include <QPolygonF>
#include <vector>

#include "scene/SceneGeometry.h"

namespace hexwright::art {

// The art is drawn for the places the drawing plan gives it: a tile box of
// kTileSize, boxes of neighbouring hexes kHexStepX apart per x step and
// kHexStepY per row, so the tile's hex must tile the plane with exactly that
// pitch: flat sides 74 px apart, tip to tip 128/3 * 2 px.
constexpr int kTileWidth = hexwright::kTileSize.width;
constexpr int kTileHeight = hexwright::kTileSize.height;
constexpr int kStepX = hexwright::kHexStepX;
constexpr int kStepY = hexwright::kHexStepY;
constexpr double kHalfWidth = kStepX;
constexpr double kTipHeight = 2.0 * kStepY / 3.0;
constexpr QPointF kHexCentreInBox{kTileWidth / 2.0, kTileHeight / 2.0};

constexpr int kChipSize = hexwright::kChipSize.width;
constexpr int kPortWidth = hexwright::kPortSize.width;
constexpr int kPortHeight = hexwright::kPortSize.height;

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

// A convex polygon prepared for asking about many points: its sides' normals
// are worked out once, and distances are measured only where needed. The
// answers are those of ConvexSignedDistance, bit for bit.
class CConvexOutline {
public:
    explicit CConvexOutline(const QPolygonF& polygon);
    double SignedDistance(QPointF p) const;
    // SignedDistance(p) <= 0, mostly without measuring any distance.
    bool Contains(QPointF p) const;

private:
    double FarthestSide(QPointF p) const;
    double NearestSide(QPointF p) const;

    QPolygonF polygon_;
    std::vector<QPointF> normals_;
};

// Distance from p to a closed polygon's outline, positive inside (any polygon
// without self-intersections). nearestEdge receives the index of the edge
// that starts at vertex i.
double PolygonInsideDistance(const QPolygonF& polygon, QPointF p, int* nearestEdge = nullptr);

double SegmentDistance(QPointF p, QPointF a, QPointF b);
// SegmentDistance(p, a, b) when it is below limit, else limit: most points
// far from the segment are told apart by the squared distance alone.
double SegmentDistanceWithin(QPointF p, QPointF a, QPointF b, double limit);

// Lattice coordinates of a canvas point: p = origin + a (74, 0) + b (37, 64).
// Anything periodic in both is the same under every shift the sea frame
// pieces are placed with.
struct LatticePoint {
    double a;
    double b;
};
LatticePoint ToLattice(QPointF p);

// Hex (0, 0)'s box on every canvas the sea frames are drawn for.
constexpr QPointF kFrameOrigin{hexwright::kFrameGridOrigin.x, hexwright::kFrameGridOrigin.y};

}  // namespace hexwright::art
