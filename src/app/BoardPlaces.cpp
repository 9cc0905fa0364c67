/*
 * Turns what the statistics found on a board into names with canvas areas, and turns areas and
 * hexes into paths for the board view to light. NotablePlaces pairs each name with the rectangle
 * from CornerArea or HarbourArea; RingRound fits an ellipse into such a rectangle, while
 * HexOutline goes straight from a hex to its polygon. Nothing here keeps state or knows the
 * window's size: results are in canvas pixels, and the view scales them when it paints.
 */
#include "app/BoardPlaces.h"

#include <QCoreApplication>
#include <QPolygonF>

#include "app/CoreWords.h"
#include "render/SceneQt.h"

namespace hexwright {

namespace {

// Half the width of the ring round a corner, in canvas pixels: a little
// wider than the balance mark that sits there.
constexpr double kCornerRingRadius = 20.0;
constexpr double kHarbourRingMargin = 6.0;

BoardPlace CornerPlace(const CWorldBoard& board, const BoardCorner& corner) {
    return {QCoreApplication::translate("BoardPlaces", "corner %1")
                .arg(QString::fromStdString(CornerValueWords(board, corner, WindowWords()))),
            CornerArea(board, corner)};
}

BoardPlace HarbourPlace(const CWorldBoard& board, HexPosition port) {
    return {QCoreApplication::translate("BoardPlaces", "unfair %1")
                .arg(QString::fromStdString(UnfairHarbourWords(board, port, WindowWords()))),
            HarbourArea(board, port)};
}

}  // namespace

QRectF CornerArea(const CWorldBoard& board, const BoardCorner& corner) {
    QPointF centre;
    for (const HexPosition hex : corner.hexes)
        centre += HexArea(board, hex).center();
    // The mean of three hex centres is the point where they meet, so the divisor relies on the
    // corner listing three hexes: centres (0, 0), (60, 0) and (30, 51) give (30, 17).
    centre /= 3.0;
    const QPointF reach(kCornerRingRadius, kCornerRingRadius);
    return {centre - reach, centre + reach};
}

QRectF HexArea(const CWorldBoard& board, HexPosition hex) {
    return {QPointF(ToQt(HexBoxPoint(board, hex.x, hex.y))), QSizeF(ToQt(kTileSize))};
}

QRectF HarbourArea(const CWorldBoard& board, HexPosition port) {
    const int facing = board.PortDirectionAt(port.x, port.y);
    const QRectF picture(ToQt(PortPoint(board, port.x, port.y, facing)), ToQt(kPortSize));
    return picture.adjusted(-kHarbourRingMargin, -kHarbourRingMargin, kHarbourRingMargin,
                            kHarbourRingMargin);
}

QPainterPath RingRound(const QRectF& area) {
    QPainterPath ring;
    ring.addEllipse(area);
    return ring;
}

std::vector<QPainterPath> RingsRound(const std::vector<QRectF>& areas) {
    std::vector<QPainterPath> rings;
    for (const QRectF& area : areas)
        rings.push_back(RingRound(area));
    return rings;
}

QPainterPath HexOutline(const CWorldBoard& board, HexPosition hex) {
    QPolygonF corners;
    for (const ScenePointF corner : HexCorners(board, hex.x, hex.y))
        corners << QPointF(corner.x, corner.y);
    QPainterPath outline;
    outline.addPolygon(corners);
    // addPolygon leaves the path open after the last corner; without this the outline would lack
    // its sixth side when stroked.
    outline.closeSubpath();
    return outline;
}

std::vector<BoardPlace> NotablePlaces(const CWorldBoard& board, const WorldStatistics& statistics) {
    std::vector<BoardPlace> places;
    // The count limits how many entries are read, and their order is kept.
    for (int i = 0; i < statistics.bestCornerCount; ++i)
        places.push_back(CornerPlace(board, statistics.bestCorners[i]));
    for (int i = 0; i < statistics.unfairHarbours; ++i)
        places.push_back(HarbourPlace(board, statistics.unfairHarbourPositions[i]));
    return places;
}

}  // namespace hexwright
