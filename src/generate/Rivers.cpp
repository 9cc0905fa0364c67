#include "generate/Rivers.h"

#include <optional>

#include "generate/DiceIslands.h"
#include "generate/RandomTiles.h"

namespace hexwright {

namespace {

// A river that misses its target is cut again at most this often in all.
constexpr int kMaxRiverCuts = 15;

struct RiverStart {
    int x;
    int y;
    int direction;
};

// Side starts slide inward along their row to the first hex of the shape.
HexPosition RightEdgeStart(const CWorldBoard& board, int y) {
    int x = board.width - 1;
    while (!board.IsOnBoard(x, y) && x > 0)
        --x;
    return {x, y};
}

HexPosition LeftEdgeStart(const CWorldBoard& board, int y) {
    int x = 0;
    while (!board.IsOnBoard(x, y) && x < board.width)
        ++x;
    return {x, y};
}

int BottomRowParity(const CWorldBoard& board) {
    return (board.height - 1) & 1;
}

RiverStart DrawRiverStart(RandomGenerator& random, const CWorldBoard& board) {
    const int w = board.width;
    const int h = board.height;
    switch (random.RandomBelow(4)) {
        case 0: {
            const int x = 2 * random.RandomBelow((w - 1) / 2 + 1);
            return {x, 0, random.RandomInRange(SouthEast, SouthWest)};
        }
        case 1: {
            const HexPosition at = RightEdgeStart(board, random.RandomBelow(h));
            return {at.x, at.y, random.RandomInRange(SouthWest, NorthWest)};
        }
        case 2: {
            const int p = BottomRowParity(board);
            const int x = p + 2 * random.RandomBelow((w - p - 1) / 2 + 1);
            const int direction = random.RandomBelow(2) == 0 ? NorthEast : NorthWest;
            return {x, h - 1, direction};
        }
        default: {
            const HexPosition at = LeftEdgeStart(board, random.RandomBelow(h));
            return {at.x, at.y, random.RandomBelow(3)};
        }
    }
}

// Whether any start the draws can produce is an empty hex; without one the
// search for a start would never end.
bool HasOpenRiverStart(const CWorldBoard& board) {
    const int w = board.width;
    const int h = board.height;
    for (int i = 0; i <= (w - 1) / 2; ++i) {
        if (board.Terrain(2 * i, 0) == Empty)
            return true;
    }
    const int p = BottomRowParity(board);
    for (int i = 0; i <= (w - p - 1) / 2; ++i) {
        if (board.Terrain(p + 2 * i, h - 1) == Empty)
            return true;
    }
    for (int y = 0; y < h; ++y) {
        const HexPosition right = RightEdgeStart(board, y);
        const HexPosition left = LeftEdgeStart(board, y);
        if (board.Terrain(right.x, right.y) == Empty || board.Terrain(left.x, left.y) == Empty)
            return true;
    }
    return false;
}

// The next heading, one of heading - 1, heading, heading + 1, kept within one
// sixth-turn of the start direction so the river never winds back.
int BendRiver(int heading, int start, int draw) {
    const int bent = TurnDirection(heading, draw - 1);
    if (bent == TurnDirection(start, 4))
        return TurnDirection(start, 5);
    if (bent == TurnDirection(start, 2))
        return TurnDirection(start, 1);
    return bent;
}

// How turning the empty hex (x, y) into sea changes the number of empty
// regions, when its neighbours alone tell: with no empty neighbour its region
// goes, and empty neighbours in one unbroken run round it stay joined through
// each other. Several runs may or may not meet elsewhere; only the whole
// board tells then.
std::optional<int> RegionCountChangeSeenLocally(const CWorldBoard& board, int x, int y) {
    bool empty[6];
    int emptyCount = 0;
    for (int d = 0; d < 6; ++d) {
        empty[d] = board.Terrain(x + kDirectionDx[d], y + kDirectionDy[d]) == Empty;
        emptyCount += empty[d] ? 1 : 0;
    }
    if (emptyCount == 0)
        return -1;
    int runs = 0;
    for (int d = 0; d < 6; ++d)
        runs += empty[d] && !empty[TurnDirection(d, -1)] ? 1 : 0;
    if (runs <= 1)
        return 0;
    return std::nullopt;
}

void CarveAcceptedRiver(BuildContext& context, int wantedRegions, int minIslandArea,
                        int& seaAllowance) {
    CWorldBoard& board = context.board();
    const CWorldBoard boardBefore = board;
    const int allowanceBefore = seaAllowance;
    CarveRiver(context, seaAllowance);
    for (int cuts = 1; seaAllowance > 0 && cuts < kMaxRiverCuts; ++cuts) {
        const CWorldBoard::RegionSizes regions = board.MeasureEmptyRegions();
        if (regions.count >= wantedRegions && regions.smallest >= minIslandArea)
            return;
        board = boardBefore;
        seaAllowance = allowanceBefore;
        CarveRiver(context, seaAllowance);
    }
}

bool TouchesSea(const CWorldBoard& board, int x, int y) {
    return board.AnyNeighbourOnBoard(
        x, y, [&](int nx, int ny) { return board.cells[ny][nx].terrain == Sea; });
}

// Which empty hexes land may grow onto. AmongLand is the rule; the looser ones
// apply only to a tile for which no empty hex meets a stricter one, so that the
// growth can always go on.
enum class GrowthRule { AmongLand, NextToLand, AnyEmptyHex };

bool Qualifies(const CWorldBoard& board, int x, int y, GrowthRule rule) {
    int land = 0;
    const int offBoard = board.ForEachNeighbourOnBoard(
        x, y, [&](int nx, int ny) { land += IsLand(board.cells[ny][nx].terrain) ? 1 : 0; });
    switch (rule) {
        case GrowthRule::AmongLand:
            return land >= 2 || offBoard >= 5;
        case GrowthRule::NextToLand:
            return land >= 1;
        default:
            return true;
    }
}

// The strictest rule that some empty hex meets; none when no hex is empty.
std::optional<GrowthRule> GrowthRuleInForce(const CWorldBoard& board) {
    for (const GrowthRule rule :
         {GrowthRule::AmongLand, GrowthRule::NextToLand, GrowthRule::AnyEmptyHex}) {
        bool met = false;
        board.ForEachHex([&](int x, int y) {
            met = met || (board.cells[y][x].terrain == Empty && Qualifies(board, x, y, rule));
        });
        if (met)
            return rule;
    }
    return std::nullopt;
}

void GrowLand(BuildContext& context, TilePool& landPool) {
    CWorldBoard& board = context.board();
    while (!landPool.IsEmpty()) {
        const std::optional<GrowthRule> rule = GrowthRuleInForce(board);
        if (!rule)
            return;
        int x = 0;
        int y = 0;
        do {
            x = context.random.RandomBelow(board.width);
            y = context.random.RandomBelow(board.height);
            if (((x ^ y) & 1) != 0)
                --x;
        } while (board.Terrain(x, y) != Empty || !Qualifies(board, x, y, *rule));
        ExpectWritten(board.SetTerrain(x, y, landPool.TakeFront()));
        context.Step();
    }
}

}  // namespace

void BuildRivers(BuildContext& context, TilePool& landPool, int landTiles, int seaTiles,
                 int islandCount, int minIslandArea) {
    if (seaTiles <= 0) {
        BuildRandomTiles(context, landPool);
        return;
    }
    landPool.Truncate(landTiles);
    int seaAllowance = seaTiles;
    for (int regions = 2; regions <= islandCount; ++regions) {
        CarveAcceptedRiver(context, regions, minIslandArea, seaAllowance);
    }
    LineBanks(context, landPool);
    GrowLand(context, landPool);
    AddFinalSea(context, seaAllowance);
}

void CarveRiver(BuildContext& context, int& seaAllowance) {
    CWorldBoard& board = context.board();
    if (seaAllowance <= 0 || !HasOpenRiverStart(board))
        return;
    const int regionsBefore = board.EmptyRegionCount();
    int regions = regionsBefore;
    RiverStart start{};
    do {
        start = DrawRiverStart(context.random, board);
    } while (board.Terrain(start.x, start.y) != Empty);

    int x = start.x;
    int y = start.y;
    int heading = start.direction;
    for (;;) {
        // Every hex the river reaches is an empty hex of the board.
        const std::optional<int> change = RegionCountChangeSeenLocally(board, x, y);
        ExpectWritten(board.SetTerrain(x, y, Sea));
        regions = change ? regions + *change : board.EmptyRegionCount();
        context.Step();
        if (--seaAllowance <= 0)
            return;
        StepInDirection(x, y, heading);
        heading = BendRiver(heading, start.direction, context.random.RandomBelow(3));
        if (board.Terrain(x, y) != Empty || regions != regionsBefore)
            return;
    }
}

void LineBanks(BuildContext& context, TilePool& landPool) {
    CWorldBoard& board = context.board();
    for (int y = 0; y < board.height; ++y) {
        for (int x = y & 1; x < board.width; x += 2) {
            if (landPool.IsEmpty())
                return;
            if (board.Terrain(x, y) != Empty || !TouchesSea(board, x, y))
                continue;
            ExpectWritten(board.SetTerrain(x, y, landPool.TakeFront()));
            context.Step();
        }
    }
}

}  // namespace hexwright
