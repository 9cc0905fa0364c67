#include "render/art/HexGeometry.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace hexwright::art {
namespace {

constexpr QPointF kVertexOffsets[6] = {
    {0.0, -kTipHeight}, {kHalfWidth, -kTipHeight / 2}, {kHalfWidth, kTipHeight / 2},
    {0.0, kTipHeight},  {-kHalfWidth, kTipHeight / 2}, {-kHalfWidth, -kTipHeight / 2},
};

double Length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

}  // namespace

QPointF SideTangent(int d) {
    const QPointF v = kVertexOffsets[(d + 1) % 6] - kVertexOffsets[d];
    return v / Length(v);
}

QPointF SideNormal(int d) {
    // Clockwise on screen (y down): the outward normal is (t.y, -t.x).
    const QPointF t = SideTangent(d);
    return {t.y(), -t.x()};
}

QPolygonF HexPolygon(QPointF centre, double grow) {
    QPolygonF hex;
    for (int d = 0; d < 6; ++d) {
        // A vertex moves along the sum of the normals of its two sides, scaled
        // so that both sides move by grow.
        const QPointF n1 = SideNormal((d + 5) % 6);
        const QPointF n2 = SideNormal(d);
        const QPointF bisector = n1 + n2;
        const double scale = grow / QPointF::dotProduct(bisector, n2);
        hex << centre + kVertexOffsets[d] + bisector * scale;
    }
    return hex;
}

double SegmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return Length(p - (a + ab * t));
}

double ConvexSignedDistance(const QPolygonF& polygon, QPointF p) {
    const int n = polygon.size();
    double inside = -std::numeric_limits<double>::infinity();
    bool outside = false;
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        const QPointF t = (b - a) / Length(b - a);
        const double side = QPointF::dotProduct(p - a, QPointF(t.y(), -t.x()));
        inside = std::max(inside, side);
        if (side > 0)
            outside = true;
        nearest = std::min(nearest, SegmentDistance(p, a, b));
    }
    return outside ? nearest : inside;
}

double PolygonInsideDistance(const QPolygonF& polygon, QPointF p, int* nearestEdge) {
    const int n = polygon.size();
    double nearest = std::numeric_limits<double>::infinity();
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const QPointF a = polygon[j];
        const QPointF b = polygon[i];
        if ((a.y() > p.y()) != (b.y() > p.y()) &&
            p.x() < a.x() + (p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y())) {
            inside = !inside;
        }
        const double d = SegmentDistance(p, a, b);
        if (d < nearest) {
            nearest = d;
            if (nearestEdge)
                *nearestEdge = j;
        }
    }
    return inside ? nearest : -nearest;
}

LatticePoint ToLattice(QPointF p) {
    const double b = (p.y() - kFrameOrigin.y()) / kStepY;
    const double a = (p.x() - kFrameOrigin.x() - kStepX * b) / (2.0 * kStepX);
    return {a, b};
}

}  // namespace hexwright::art
