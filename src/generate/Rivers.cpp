#include "generate/Rivers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "generate/RandomTiles.h"
#include "generate/SeaPasses.h"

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

RiverStart DrawRiverStart(CRandomGenerator& random, const CWorldBoard& board) {
    const int w = board.width;
    const int h = board.height;
    switch (random.RandomBelow(4)) {
        case 0: {
            const int x = 2 * random.RandomBelow((w - 1) / 2 + 1);
            return {x, 0, random.RandomInRange(HexDirection::SouthEast, HexDirection::SouthWest)};
        }
        case 1: {
            const HexPosition at = RightEdgeStart(board, random.RandomBelow(h));
            return {at.x, at.y,
                    random.RandomInRange(HexDirection::SouthWest, HexDirection::NorthWest)};
        }
        case 2: {
            const int p = BottomRowParity(board);
            const int x = p + 2 * random.RandomBelow((w - p - 1) / 2 + 1);
            const int direction =
                random.RandomBelow(2) == 0 ? HexDirection::NorthEast : HexDirection::NorthWest;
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
        if (board.Terrain(2 * i, 0) == TerrainKind::Empty)
            return true;
    }
    const int p = BottomRowParity(board);
    for (int i = 0; i <= (w - p - 1) / 2; ++i) {
        if (board.Terrain(p + 2 * i, h - 1) == TerrainKind::Empty)
            return true;
    }
    for (int y = 0; y < h; ++y) {
        const HexPosition right = RightEdgeStart(board, y);
        const HexPosition left = LeftEdgeStart(board, y);
        if (board.Terrain(right.x, right.y) == TerrainKind::Empty ||
            board.Terrain(left.x, left.y) == TerrainKind::Empty)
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
        empty[d] = board.Terrain(x + kDirectionDx[d], y + kDirectionDy[d]) == TerrainKind::Empty;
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

// Hexes of the board as row masks with a row of nothing above and below: bit
// x of rows[y + 1] stands for hex (x, y).
using HexRows = std::array<uint32_t, kMaxBoardHeight + 2>;

template <typename Holds>
HexRows HexesWhere(const CWorldBoard& board, Holds holds) {
    HexRows rows{};
    for (int y = 0; y < kMaxBoardHeight; ++y)
        rows[y + 1] = board.TerrainRowBits(y, holds);
    return rows;
}

struct NeighbourCounts {
    uint32_t atLeastOne = 0;
    uint32_t atLeastTwo = 0;
};

// Which positions of row y have at least one, and at least two, of their six
// neighbours among the given hexes.
NeighbourCounts CountNeighbours(const HexRows& hexes, int y) {
    NeighbourCounts counts;
    for (int d = 0; d < 6; ++d) {
        const uint32_t neighbours = PositionsWithNeighbourIn(hexes[y + 1 + kDirectionDy[d]], d);
        counts.atLeastTwo |= counts.atLeastOne & neighbours;
        counts.atLeastOne |= neighbours;
    }
    return counts;
}

// The empty hexes land may grow onto, kept up to date as it grows. An empty
// hex among land (two land neighbours, or at most one neighbour on the board
// at all) is where it grows; next to land, or anywhere empty, only when no
// empty hex meets a stricter rule, so that the growth can always go on.
class CGrowthSites {
public:
    explicit CGrowthSites(const CWorldBoard& board)
        : rowCount_(board.StoredRows()),
          empty_(HexesWhere(board, [](int terrain) { return terrain == TerrainKind::Empty; })),
          land_(HexesWhere(board, IsLand)) {
        HexRows onBoard{};
        for (int y = 0; y < rowCount_; ++y)
            onBoard[y + 1] = board.OnBoardRowBits(y);
        for (int y = 0; y < rowCount_; ++y)
            nearlyCutOff_[y] = ~CountNeighbours(onBoard, y).atLeastTwo;
    }

    // The sites under the strictest rule some empty hex meets, bit x of row y
    // for hex (x, y); false when no hex is empty.
    bool FindSites() {
        uint32_t amongLand[kMaxBoardHeight] = {};
        uint32_t nextToLand[kMaxBoardHeight] = {};
        uint32_t anyAmongLand = 0;
        uint32_t anyNextToLand = 0;
        uint32_t anyEmpty = 0;
        for (int y = 0; y < rowCount_; ++y) {
            const NeighbourCounts land = CountNeighbours(land_, y);
            const uint32_t empty = empty_[y + 1];
            amongLand[y] = empty & (land.atLeastTwo | nearlyCutOff_[y]);
            nextToLand[y] = empty & land.atLeastOne;
            anyAmongLand |= amongLand[y];
            anyNextToLand |= nextToLand[y];
            anyEmpty |= empty;
        }
        const uint32_t* chosen = anyAmongLand != 0    ? amongLand
                                 : anyNextToLand != 0 ? nextToLand
                                                      : &empty_[1];
        std::copy(chosen, chosen + rowCount_, sites_);
        return anyEmpty != 0;
    }

    // Whether (x, y), which may lie off the board, is one of the sites found.
    bool IsSite(int x, int y) const {
        return x >= 0 && x < 32 && y >= 0 && y < rowCount_ && ((sites_[y] >> x) & 1) != 0;
    }

    // Hex (x, y) of the board now holds the given terrain.
    void Lay(int x, int y, int terrain) {
        const uint32_t bit = uint32_t{1} << x;
        empty_[y + 1] = (empty_[y + 1] & ~bit) | (terrain == TerrainKind::Empty ? bit : 0);
        land_[y + 1] = (land_[y + 1] & ~bit) | (IsLand(terrain) ? bit : 0);
    }

private:
    int rowCount_;
    HexRows empty_;
    HexRows land_;
    uint32_t nearlyCutOff_[kMaxBoardHeight] = {};
    uint32_t sites_[kMaxBoardHeight] = {};
};

// How strictly the empty hex (x, y) suits growth, read off the board: 3 among
// land (two land neighbours, or at most one neighbour on the board at all),
// 2 next to land, 1 empty elsewhere, 0 for a hex that is not empty.
int GrowthRank(const CWorldBoard& board, int x, int y) {
    if (!board.IsOnBoard(x, y) || board.cells[y][x].terrain != TerrainKind::Empty)
        return 0;
    int neighbours = 0;
    int land = 0;
    for (int d = 0; d < 6; ++d) {
        const int nx = x + kDirectionDx[d];
        const int ny = y + kDirectionDy[d];
        if (board.IsOnBoard(nx, ny)) {
            ++neighbours;
            land += IsLand(board.cells[ny][nx].terrain) ? 1 : 0;
        }
    }
    if (land >= 2 || neighbours <= 1)
        return 3;
    return land >= 1 ? 2 : 1;
}

// One random position of the board's grid for a land tile: an x and a y
// drawn in that order, an odd pair moved one column left onto the hex grid.
void DrawGrowthPosition(BuildContext& context, int& x, int& y) {
    const CWorldBoard& board = context.board();
    x = context.random.RandomBelow(board.width);
    y = context.random.RandomBelow(board.height);
    if (((x ^ y) & 1) != 0)
        --x;
}

// The growth as the rules tell it: each land tile goes to a random empty hex
// of the strictest rank any empty hex has.
void GrowLandLiterally(BuildContext& context, CTilePool& landPool) {
    CWorldBoard& board = context.board();
    while (!landPool.IsEmpty()) {
        int strictest = 0;
        board.ForEachHex(
            [&](int x, int y) { strictest = std::max(strictest, GrowthRank(board, x, y)); });
        if (strictest == 0)
            return;
        int x = 0;
        int y = 0;
        do
            DrawGrowthPosition(context, x, y);
        while (GrowthRank(board, x, y) != strictest);
        ExpectWritten(board.SetTerrain(x, y, landPool.TakeFront()));
        context.Step();
    }
}

void GrowLand(BuildContext& context, CTilePool& landPool) {
    if (context.shortCuts == ShortCuts::Literal) {
        GrowLandLiterally(context, landPool);
        return;
    }
    CWorldBoard& board = context.board();
    CGrowthSites growth(board);
    while (!landPool.IsEmpty()) {
        if (!growth.FindSites())
            return;
        int x = 0;
        int y = 0;
        do
            DrawGrowthPosition(context, x, y);
        while (!growth.IsSite(x, y));
        ExpectWritten(board.SetTerrain(x, y, landPool.TakeFront()));
        growth.Lay(x, y, board.cells[y][x].terrain);
        context.Step();
    }
}

}  // namespace

void BuildRivers(BuildContext& context, CTilePool& landPool, int landTiles, int seaTiles,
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
    } while (board.Terrain(start.x, start.y) != TerrainKind::Empty);

    int x = start.x;
    int y = start.y;
    int heading = start.direction;
    for (;;) {
        // Every hex the river reaches is an empty hex of the board.
        const std::optional<int> change = context.shortCuts == ShortCuts::Take
                                              ? RegionCountChangeSeenLocally(board, x, y)
                                              : std::nullopt;
        ExpectWritten(board.SetTerrain(x, y, TerrainKind::Sea));
        regions = change ? regions + *change : board.EmptyRegionCount();
        context.Step();
        if (--seaAllowance <= 0)
            return;
        StepInDirection(x, y, heading);
        heading = BendRiver(heading, start.direction, context.random.RandomBelow(3));
        if (board.Terrain(x, y) != TerrainKind::Empty || regions != regionsBefore)
            return;
    }
}

// Every empty hex next to sea, in board order, takes land from the pool while
// it lasts.
void LineBanks(BuildContext& context, CTilePool& landPool) {
    CWorldBoard& board = context.board();
    const auto isSea = [&](int x, int y) { return board.cells[y][x].terrain == TerrainKind::Sea; };
    board.ForEachHex([&](int x, int y) {
        if (board.cells[y][x].terrain != TerrainKind::Empty || landPool.IsEmpty() ||
            !board.AnyNeighbourOnBoard(x, y, isSea))
            return;
        ExpectWritten(board.SetTerrain(x, y, landPool.TakeFront()));
        context.Step();
    });
}

}  // namespace hexwright
