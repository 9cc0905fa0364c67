/*
 * Puts a world's statistics into words, each paired with the canvas point to light for it.
 * StatisticsWordsJson runs the arrays of the statistics through JsonList, with a lambda for each
 * kind of item that takes the words from the balance code and the point from the scene geometry.
 * Placed gives corners and harbours the same shape, so the page can treat them alike.
 */
#include "web/StatisticsWords.h"

#include "balance/CriterionWords.h"
#include "balance/JsonText.h"
#include "scene/SceneGeometry.h"

namespace hexwright {

namespace {

// HexBoxPoint gives the corner of the tile's box, so half a tile is added to reach the middle.
ScenePoint HexCentre(const CWorldBoard& board, HexPosition hex) {
    return HexBoxPoint(board, hex.x, hex.y) + ScenePoint{kTileSize.width / 2, kTileSize.height / 2};
}

std::string Placed(const std::string& words, int x, int y) {
    return "{\"words\":" + JsonString(words) + ",\"at\":[" + std::to_string(x) + "," +
           std::to_string(y) + "]}";
}

std::string CornerJson(const CWorldBoard& board, const BoardCorner& corner,
                       const WordLookup& lookup) {
    // The mean of the three centres is the point where the hexes meet: x values 40, 80 and 120 add
    // up to 240 and give 80. Dividing by 3 relies on a corner having exactly three hexes, and
    // whole division drops any remainder.
    int x = 0;
    int y = 0;
    for (const HexPosition hex : corner.hexes) {
        const ScenePoint centre = HexCentre(board, hex);
        x += centre.x;
        y += centre.y;
    }
    return Placed(CornerWords(board, corner, lookup), x / 3, y / 3);
}

// Reads only the first `count` items, as the arrays may have more room than is filled; a count of
// 0 gives []. What `describe` returns goes in unescaped, so it must already be finished JSON.
template <typename Item, typename Describe>
std::string JsonList(const Item* items, int count, Describe describe) {
    std::string json = "[";
    for (int i = 0; i < count; ++i)
        json += (i == 0 ? "" : ",") + describe(items[i]);
    return json + "]";
}

}  // namespace

std::string StatisticsWordsJson(const CWorldBoard& board, const WorldStatistics& statistics,
                                const BalanceCriteria& criteria, CriterionSet failed,
                                const WordLookup& lookup) {
    const auto corner = [&](const BoardCorner& c) { return CornerJson(board, c, lookup); };
    // Each seat becomes an array of its own inside the outer one, which keeps the corners grouped
    // by seat.
    const std::string seats =
        JsonList(statistics.seats.data(), statistics.seatCount, [&corner](const Seat& seat) {
            return JsonList(seat.corners.data(), seat.cornerCount, corner);
        });
    const std::string unfair = JsonList(
        statistics.unfairHarbourPositions.data(), statistics.unfairHarbours, [&](HexPosition port) {
            const ScenePoint at =
                PortPoint(board, port.x, port.y, board.PortDirectionAt(port.x, port.y)) +
                ScenePoint{kPortSize.width / 2, kPortSize.height / 2};
            return Placed(UnfairHarbourWords(board, port, lookup), at.x, at.y);
        });
    // "misses" needs only the failed set and the criteria, while "missed" also takes the
    // statistics for the figures reached.
    return "{\"bestCorners\":" +
           JsonList(statistics.bestCorners.data(), statistics.bestCornerCount, corner) +
           ",\"seats\":" + seats + ",\"unfairHarbours\":" + unfair +
           ",\"misses\":" + JsonString(DescribeFailures(failed, criteria, lookup)) +
           ",\"missed\":" + JsonString(MissedWords(failed, statistics, criteria, lookup)) + "}";
}

}  // namespace hexwright
