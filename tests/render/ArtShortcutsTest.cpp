// The art's shortcuts for pictures drawn pixel by pixel must give exactly
// what the plain forms give, or every large picture would change.
#include <gtest/gtest.h>

#include <QColor>
#include <QPolygonF>
#include <limits>
#include <random>

#include "render/art/FrameArt.h"
#include "render/art/HexGeometry.h"
#include "render/art/Paint.h"

namespace hexwright::art {
namespace {

// Both overloads bring a colour to the same four 16-bit channels, so the comparisons are exact,
// with no rounding to 8 bits.
QRgba64 Kept(const QColor& c) {
    return c.rgba64();
}
QRgba64 Kept(Colour16 c) {
    return QRgba64::fromRgba64(c.red, c.green, c.blue, c.alpha);
}

TEST(ArtShortcutsTest, Colour16MixesAndShadesAsQColorDoes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> channel(0, 255);
    // Reaches past 0 and 1 so that amounts needing a clamp at either end are compared too. The
    // shade factor below is twice such a draw, from -0.4 to 2.4.
    std::uniform_real_distribution<double> amount(-0.2, 1.2);
    for (int i = 0; i < 200000; ++i) {
        // Opaque colours, as the sea frame mixes, and translucent ones.
        const int alphaA = i % 2 ? 255 : channel(random);
        // The two alphas go through every pairing in six rounds: both opaque at i = 1 and 5, both
        // drawn at 0, only the second drawn at 3, only the first at 2 and 4.
        const int alphaB = i % 3 ? 255 : channel(random);
        const int a[4] = {channel(random), channel(random), channel(random), alphaA};
        const int b[4] = {channel(random), channel(random), channel(random), alphaB};
        const QColor qa(a[0], a[1], a[2], a[3]), qb(b[0], b[1], b[2], b[3]);
        // QColor widens an 8-bit channel by repeating its byte, which is the same as times 257:
        // 255 becomes 65535 and 128 becomes 32896.
        const Colour16 fa{quint16(a[0] * 257), quint16(a[1] * 257), quint16(a[2] * 257),
                          quint16(a[3] * 257)};
        const Colour16 fb{quint16(b[0] * 257), quint16(b[1] * 257), quint16(b[2] * 257),
                          quint16(b[3] * 257)};
        const double t = amount(random);
        const double factor = 2 * amount(random);
        // Chains, as the art shades a mixed colour again.
        ASSERT_EQ(Kept(Shade(Mix(qa, qb, t), factor)), Kept(Shade(Mix(fa, fb, t), factor)))
            << i << " t " << t << " factor " << factor;
        // The other order: a rounding difference in the shade would be carried into the mix.
        ASSERT_EQ(Kept(Mix(Shade(qa, factor), qb, t)), Kept(Mix(Shade(fa, factor), fb, t))) << i;
    }
}

TEST(ArtShortcutsTest, DistancesAgreeWithTheirPlainForms) {
    const QPolygonF hex = HexPolygon({40.5, 43});
    const QPolygonF outline({{0, 20}, {30, 0}, {70, 0}, {85.5, 20}, {70, 43}, {30, 43}});
    const CConvexOutline convex(hex);
    // A grid at the pixel centres of scale 8 over both shapes, with the
    // vertices themselves and points on the sides, where ties and zeros are.
    std::vector<QPointF> points;
    // Covers -9.9375 to 89.9375 downwards in steps of 1/8; across, every third pixel is enough.
    // These coordinates are sixteenths, which a double holds exactly.
    for (int y = -80; y < 720; ++y) {
        for (int x = -80; x < 720; x += 3)
            points.emplace_back((x + 0.5) / 8, (y + 0.5) / 8);
    }
    for (const QPolygonF* shape : {&hex, &outline}) {
        for (int i = 0; i < shape->size(); ++i) {
            const QPointF a = (*shape)[i], b = (*shape)[(i + 1) % shape->size()];
            points.push_back(a);
            points.push_back((a + b) / 2);
        }
    }
    for (const QPointF& p : points) {
        const double distance = ConvexSignedDistance(hex, p);
        ASSERT_EQ(convex.SignedDistance(p), distance);
        // A point exactly on the outline counts as inside.
        ASSERT_EQ(convex.Contains(p), distance <= 0) << p.x() << "," << p.y();

        double nearest = std::numeric_limits<double>::infinity();
        int nearestEdge = -1;
        // Starts with the closing edge, from the last vertex to the first, and names an edge by
        // its start vertex j. The strict comparison keeps the first of equal distances, so a tie
        // between edges 5 and 0 goes to 5. The shortcut must settle ties the same way.
        for (int i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const double d = SegmentDistance(p, outline[j], outline[i]);
            if (d < nearest) {
                nearest = d;
                nearestEdge = j;
            }
        }
        int edge = -1;
        ASSERT_EQ(std::abs(PolygonInsideDistance(outline, p, &edge)), nearest);
        ASSERT_EQ(edge, nearestEdge);
        const double toSide = SegmentDistance(p, hex[1], hex[2]);
        // The shortcut may stop at the limit but not blur it: a distance of 10 stays 10, and one
        // of 30 gives exactly 24.
        ASSERT_EQ(SegmentDistanceWithin(p, hex[1], hex[2], 24.0), std::min(toSide, 24.0));
    }
}

TEST(ArtShortcutsTest, MixingInNothingKeepsEverySixteenBitColour) {
    const Colour16 other = Opaque16(12, 200, 77);
    // The counter is an int because a 16-bit one would wrap to 0 after 65535 and the loop would
    // not end.
    for (int v = 0; v <= USHRT_MAX; ++v) {
        // The channels differ from each other, so swapped ones would show, and v | 1 keeps alpha
        // above zero. For v = 65535 they are 65535, 0, 21845 and 65535.
        const Colour16 c{quint16(v), quint16(USHRT_MAX - v), quint16(v / 3), quint16(v | 1)};
        ASSERT_EQ(Kept(Mix(ToQColor(c), ToQColor(other), 0.0)), Kept(c)) << v;
        ASSERT_EQ(Kept(Mix(c, other, -0.5)), Kept(c)) << v;
    }
}

}  // namespace
}  // namespace hexwright::art
