/*
 * Turns the board's fairness figures into marks in canvas units. PlanBalanceMarks walks the
 * statistics and hands each corner or harbour to a helper that builds one shape; rings and seat
 * badges share CornerCentre, so both are placed from the same point. Later marks cover earlier
 * ones, so the value rings go in first, then the harbour rings, then the numbered seat badges.
 */
#include <string>

#include "scene/BoardScene.h"

namespace hexwright {

namespace {

constexpr double kCornerRadius = 13;
constexpr SceneColour kCornerOutline{40, 40, 40};
constexpr SceneColour kBestCornerColour{255, 208, 0};
constexpr SceneColour kGoodCornerColour{255, 255, 255};
constexpr SceneColour kUnfairColour{220, 20, 20};
constexpr double kSeatRadius = 9;
constexpr SceneColour kSeatColour{30, 80, 200};
constexpr SceneColour kWhite{255, 255, 255};
// How far the unfair ring reaches beyond the port picture on every side.
constexpr double kUnfairRingMargin = 4;

// Where three hexes meet: the middle of their tile centres.
void CornerCentre(const CWorldBoard& board, const BoardCorner& corner, double& x, double& y) {
    // The sum is divided by three at the end. Relative to the board's origin, hexes (0, 0), (2, 0)
    // and (1, 1) have their centres at x 37.5, 111.5 and 74.5, which average to 74.5, and at y 43,
    // 43 and 107, which average to 64.33.
    x = 0;
    y = 0;
    for (const HexPosition hex : corner.hexes) {
        const ScenePoint box = HexBoxPoint(board, hex.x, hex.y);
        x += box.x + kTileSize.width / 2.0;
        y += box.y + kTileSize.height / 2.0;
    }
    x /= 3.0;
    y /= 3.0;
}

MarkShape CornerMark(const CWorldBoard& board, const BoardCorner& corner, bool best) {
    double x = 0;
    double y = 0;
    CornerCentre(board, corner, x, y);
    MarkShape mark;
    mark.box = {x - kCornerRadius, y - kCornerRadius, 2 * kCornerRadius, 2 * kCornerRadius};
    mark.outline = kCornerOutline;
    mark.outlineWidth = best ? 3.0 : 2.0;
    mark.filled = true;
    mark.fill = best ? kBestCornerColour : kGoodCornerColour;
    mark.label = std::to_string(corner.pips);
    return mark;
}

bool IsBestCorner(const WorldStatistics& statistics, const BoardCorner& corner) {
    for (int i = 0; i < statistics.bestCornerCount; ++i) {
        // Compares the hexes alone, so a listed corner counts even when its value is below the top
        // one; it has a ring too.
        if (statistics.bestCorners[i].hexes == corner.hexes)
            return true;
    }
    return false;
}

// A seat's number on a small badge on its corner, or up and to the right of
// it where the corner's value ring is, so both stay readable.
MarkShape SeatMark(const CWorldBoard& board, const BoardCorner& corner, bool besideRing, int seat) {
    double x = 0;
    double y = 0;
    CornerCentre(board, corner, x, y);
    if (besideRing) {
        // 13 units right and 13 up, as y grows downward.
        x += kCornerRadius;
        y -= kCornerRadius;
    }
    MarkShape mark;
    mark.box = {x - kSeatRadius, y - kSeatRadius, 2 * kSeatRadius, 2 * kSeatRadius};
    mark.outline = kWhite;
    mark.outlineWidth = 2.0;
    mark.filled = true;
    mark.fill = kSeatColour;
    mark.label = std::to_string(seat);
    mark.labelColour = kWhite;
    // Below the default of 14, as the badge is only 18 units across.
    mark.labelPixelSize = 11;
    return mark;
}

MarkShape UnfairHarbourMark(const CWorldBoard& board, HexPosition port) {
    const ScenePoint picture =
        PortPoint(board, port.x, port.y, board.PortDirectionAt(port.x, port.y));
    // filled stays false, so the port picture shows inside the ring. The box is 47 + 8 by 52 + 8,
    // or 55 x 60.
    MarkShape mark;
    mark.box = {picture.x - kUnfairRingMargin, picture.y - kUnfairRingMargin,
                kPortSize.width + 2 * kUnfairRingMargin, kPortSize.height + 2 * kUnfairRingMargin};
    mark.outline = kUnfairColour;
    mark.outlineWidth = 4.0;
    return mark;
}

}  // namespace

std::vector<MarkShape> PlanBalanceMarks(const CWorldBoard& board,
                                        const WorldStatistics& statistics) {
    std::vector<MarkShape> marks;
    // Runs from the last entry to the first, so that entry 0 lies on top; a count of 0 adds
    // nothing.
    for (int i = statistics.bestCornerCount - 1; i >= 0; --i) {
        const BoardCorner& corner = statistics.bestCorners[i];
        // Corners tied at the maximum are all drawn as best.
        marks.push_back(CornerMark(board, corner, corner.pips == statistics.maxCornerPips));
    }
    for (int i = 0; i < statistics.unfairHarbours; ++i)
        marks.push_back(UnfairHarbourMark(board, statistics.unfairHarbourPositions[i]));
    for (int seat = 0; seat < statistics.seatCount; ++seat) {
        const Seat& figures = statistics.seats[seat];
        for (int i = 0; i < figures.cornerCount; ++i) {
            const BoardCorner& corner = figures.corners[i];
            // Seats are indexed from 0 but shown from 1.
            marks.push_back(SeatMark(board, corner, IsBestCorner(statistics, corner), seat + 1));
        }
    }
    return marks;
}

}  // namespace hexwright
