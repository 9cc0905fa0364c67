#include "render/art/HexGeometry.h"

#include <QLineF>
#include <QVarLengthArray>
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

namespace {

// The point of segment ab nearest to p, as seen from p.
QPointF SegmentOffset(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return p - (a + ab * t);
}

// Squared distances within this factor of the smallest may still round to
// the smallest distance, or below it; beyond it they cannot.
constexpr double kSquaredTieMargin = 1.0 + 1e-9;

}  // namespace

double SegmentDistance(QPointF p, QPointF a, QPointF b) {
    return Length(SegmentOffset(p, a, b));
}

double SegmentDistanceWithin(QPointF p, QPointF a, QPointF b, double limit) {
    const QPointF v = SegmentOffset(p, a, b);
    if (QPointF::dotProduct(v, v) > limit * limit * kSquaredTieMargin)
        return limit;
    return std::min(Length(v), limit);
}

CConvexOutline::CConvexOutline(const QPolygonF& polygon) : polygon_(polygon) {
    const int n = polygon.size();
    for (int i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        const QPointF t = (b - a) / Length(b - a);
        normals_.emplace_back(t.y(), -t.x());
    }
}

double CConvexOutline::FarthestSide(QPointF p) const {
    double farthest = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < normals_.size(); ++i)
        farthest = std::max(farthest, QPointF::dotProduct(p - polygon_[i], normals_[i]));
    return farthest;
}

double CConvexOutline::NearestSide(QPointF p) const {
    const int n = polygon_.size();
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i)
        nearest = std::min(nearest, SegmentDistance(p, polygon_[i], polygon_[(i + 1) % n]));
    return nearest;
}

double CConvexOutline::SignedDistance(QPointF p) const {
    const double farthest = FarthestSide(p);
    return farthest > 0 ? NearestSide(p) : farthest;
}

bool CConvexOutline::Contains(QPointF p) const {
    const double farthest = FarthestSide(p);
    // Outside, the distance is that to the nearest side, which is zero only
    // for a point on the outline, where every side's value is a rounding
    // error away from zero.
    if (farthest <= 0)
        return true;
    return farthest < 1e-9 && NearestSide(p) <= 0;
}

double ConvexSignedDistance(const QPolygonF& polygon, QPointF p) {
    return CConvexOutline(polygon).SignedDistance(p);
}

double PolygonInsideDistance(const QPolygonF& polygon, QPointF p, int* nearestEdge) {
    const int n = polygon.size();
    bool inside = false;
    // Squared distances first: only the sides that can be the nearest one
    // are measured.
    QVarLengthArray<QPointF, 16> offsets(n);
    double smallest = std::numeric_limits<double>::infinity();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const QPointF a = polygon[j];
        const QPointF b = polygon[i];
        if ((a.y() > p.y()) != (b.y() > p.y()) &&
            p.x() < a.x() + (p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y())) {
            inside = !inside;
        }
        offsets[j] = SegmentOffset(p, a, b);
        smallest = std::min(smallest, QPointF::dotProduct(offsets[j], offsets[j]));
    }
    const double candidate = smallest * kSquaredTieMargin;
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        if (QPointF::dotProduct(offsets[j], offsets[j]) > candidate)
            continue;
        const double d = Length(offsets[j]);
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
