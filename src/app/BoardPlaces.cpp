/*
 * Turns the findings of the board statistics into places to show: a line of text and a rectangle
 * round the spot in canvas pixels. NotablePlaces lists the best corners first and then the unfair
 * harbours, each in the order the statistics hold them. Both kinds describe their hexes through
 * HexName.
 */
#include "app/BoardPlaces.h"

#include <QCoreApplication>
#include <QStringList>

#include "render/SceneQt.h"

namespace hexwright {

namespace {

// Half the width of the ring round a corner, in canvas pixels: a little
// wider than the balance mark that sits there.
constexpr double kCornerRingRadius = 20.0;
constexpr double kHarbourRingMargin = 6.0;

// Free functions have no tr() of their own, so the translation context is named here.
QString Tr(const char* text) {
    return QCoreApplication::translate("BoardPlaces", text);
}

// The view's length is passed along because a string_view need not end in a null character.
QString Resource(int resource) {
    const std::string_view name = ResourceName(resource);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QPointF HexCentre(const CWorldBoard& board, HexPosition hex) {
    return QPointF(ToQt(HexBoxPoint(board, hex.x, hex.y))) +
           QPointF(kTileSize.width / 2.0, kTileSize.height / 2.0);
}

BoardPlace CornerPlace(const CWorldBoard& board, const BoardCorner& corner) {
    QStringList hexes;
    QPointF centre;
    for (const HexPosition hex : corner.hexes) {
        hexes.append(HexName(board, hex));
        centre += HexCentre(board, hex);
    }
    // The corner is the point where its three hexes meet, which is the average of their centres.
    // The divisor relies on there being exactly three.
    centre /= 3.0;
    const QPointF reach(kCornerRingRadius, kCornerRingRadius);
    return {Tr("corner %1: %2").arg(corner.pips).arg(hexes.join(QStringLiteral(", "))),
            QRectF(centre - reach, centre + reach)};
}

BoardPlace HarbourPlace(const CWorldBoard& board, HexPosition port) {
    const int kind = board.PortKindAt(port.x, port.y);
    const int facing = board.PortDirectionAt(port.x, port.y);
    // The red chip of the harbour's own resource on the land it serves.
    QString beside;
    // Looks first at the hex the harbour faces, then at the ones a step to either side, and stops
    // at the first match. Port kinds and terrains share their numbering, so the two compare
    // directly, and both are one above the resource index. If nothing matches, the name stays
    // empty.
    for (const int turn : {0, 5, 1}) {
        const int direction = TurnDirection(facing, turn);
        const HexPosition land{port.x + kDirectionDx[direction], port.y + kDirectionDy[direction]};
        if (board.IsOnBoard(land.x, land.y) && board.Terrain(land.x, land.y) == kind &&
            IsRedChip(board.Number(land.x, land.y))) {
            beside = HexName(board, land);
            break;
        }
    }
    const QRectF picture(ToQt(PortPoint(board, port.x, port.y, facing)), ToQt(kPortSize));
    return {Tr("unfair harbour: %1 2:1 beside %2").arg(Resource(kind - 1), beside),
            picture.adjusted(-kHarbourRingMargin, -kHarbourRingMargin, kHarbourRingMargin,
                             kHarbourRingMargin)};
}

}  // namespace

// The board check comes first because a corner or harbour at the edge can have neighbours outside
// the grid. Land that takes a chip is named by its resource and number, or by the resource alone
// while the number is 0.
QString HexName(const CWorldBoard& board, HexPosition hex) {
    if (!board.IsOnBoard(hex.x, hex.y))
        return Tr("sea");
    const int terrain = board.Terrain(hex.x, hex.y);
    if (TakesChip(terrain)) {
        const int number = board.Number(hex.x, hex.y);
        const QString resource = Resource(terrain - 1);
        return number == 0 ? resource : QStringLiteral("%1 %2").arg(resource).arg(number);
    }
    if (terrain == TerrainKind::Desert)
        return Tr("desert");
    return terrain == TerrainKind::Sea ? Tr("sea") : Tr("empty");
}

std::vector<BoardPlace> NotablePlaces(const CWorldBoard& board, const WorldStatistics& statistics) {
    std::vector<BoardPlace> places;
    for (int i = 0; i < statistics.bestCornerCount; ++i)
        places.push_back(CornerPlace(board, statistics.bestCorners[i]));
    for (int i = 0; i < statistics.unfairHarbours; ++i)
        places.push_back(HarbourPlace(board, statistics.unfairHarbourPositions[i]));
    return places;
}

}  // namespace hexwright
