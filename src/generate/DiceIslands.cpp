#include "generate/DiceIslands.h"

#include "generate/IslandDrop.h"
#include "generate/SeaPasses.h"

namespace hexwright {

namespace {

// Islands rolled with the remaining die once the initial islands are spent;
// every island after them has a single tile.
constexpr int kRolledIslands = 50;

bool HasEmptyHex(const CWorldBoard& board) {
    bool found = false;
    board.ForEachHex([&](int x, int y) { found = found || board.cells[y][x].terrain == Empty; });
    return found;
}

bool HoldsTerrain(const CWorldBoard& board) {
    bool found = false;
    board.ForEachHex([&](int x, int y) { found = found || board.cells[y][x].terrain != Empty; });
    return found;
}

class IslandRoller {
public:
    IslandRoller(int initialCount, int initialDie, int initialExtraDie, int initialBonus,
                 int remainingDie, int remainingBonus)
        : initialLeft_(initialCount),
          initialDie_(initialDie),
          initialExtraDie_(initialExtraDie),
          initialBonus_(initialBonus),
          remainingDie_(remainingDie),
          remainingBonus_(remainingBonus) {}

    int RollSize(RandomGenerator& random) {
        if (initialLeft_ > 0) {
            --initialLeft_;
            int size = initialBonus_ + random.RandomInRange(1, initialDie_);
            if (initialExtraDie_ > 0)
                size += random.RandomInRange(1, initialExtraDie_);
            return size;
        }
        if (rolledLeft_ > 0) {
            --rolledLeft_;
            return remainingBonus_ + random.RandomInRange(1, remainingDie_);
        }
        return 1;
    }

    // From here on every island is one tile and costs no draw.
    bool OnlySingleTilesLeft() const { return initialLeft_ <= 0 && rolledLeft_ <= 0; }

private:
    int initialLeft_;
    int rolledLeft_ = kRolledIslands;
    int initialDie_;
    int initialExtraDie_;
    int initialBonus_;
    int remainingDie_;
    int remainingBonus_;
};

// Walks from the centre through the island's own tiles until it steps onto an
// empty hex; stepping off the board starts the walk again at the centre.
HexPosition WalkToEmptyHex(RandomGenerator& random, const CWorldBoard& island, HexPosition centre) {
    HexPosition at = centre;
    while (island.Terrain(at.x, at.y) != Empty) {
        StepInDirection(at.x, at.y, random.RandomBelow(6));
        if (!island.IsOnBoard(at.x, at.y))
            at = centre;
    }
    return at;
}

void GrowIsland(BuildContext& context, TilePool& landPool, int size) {
    CWorldBoard& island = context.world.islandWorkBoard;
    const HexPosition centre = island.CentreHex();
    ExpectWritten(island.SetTerrain(centre.x, centre.y, landPool.TakeFront()));
    context.Step();
    // A full island board would leave the walk nowhere to go.
    for (--size; size > 0 && !landPool.IsEmpty() && HasEmptyHex(island); --size) {
        const HexPosition at = WalkToEmptyHex(context.random, island, centre);
        ExpectWritten(island.SetTerrain(at.x, at.y, landPool.TakeFront()));
        context.Step();
    }
}

void PushToBottomLeft(CWorldBoard& island) {
    while (island.ShiftDown() || island.ShiftSouthWest() || island.ShiftWest()) {
    }
}

bool RaiseByRows(CWorldBoard& island, int rows) {
    while (rows > 0) {
        if (rows >= 2) {
            if (!island.ShiftUp())
                return false;
            rows -= 2;
        } else {
            if (!island.ShiftNorthWest() && !island.ShiftNorthEast())
                return false;
            rows -= 1;
        }
    }
    return true;
}

struct BestPlacement {
    bool found = false;
    int rowFill[kMaxBoardHeight] = {};
    CWorldBoard island;
};

int RowsOf(const CWorldBoard& board) {
    return board.height < kMaxBoardHeight ? board.height : kMaxBoardHeight;
}

// Compares row by row from the bottom up; the first differing row decides.
bool PacksLowerRowsFuller(const CWorldBoard& candidate, const BestPlacement& best) {
    for (int y = RowsOf(candidate) - 1; y >= 0; --y) {
        const int fill = candidate.RowFillCount(y);
        if (fill != best.rowFill[y])
            return fill > best.rowFill[y];
    }
    return false;
}

void SweepEast(CWorldBoard& island, const CWorldBoard& target, BestPlacement& best) {
    do {
        CWorldBoard candidate = target;
        if (candidate.Overlay(island) && PacksLowerRowsFuller(candidate, best)) {
            best.found = true;
            best.island = island;
            for (int y = 0; y < RowsOf(candidate); ++y)
                best.rowFill[y] = candidate.RowFillCount(y);
        }
    } while (island.ShiftEast());
}

}  // namespace

void BuildDiceIslands(BuildContext& context, TilePool& landPool, int landTiles, int seaTiles,
                      int initialIslandCount, int initialIslandDie, int initialIslandExtraDie,
                      int initialIslandBonus, int remainingIslandDie, int remainingIslandBonus) {
    WorldState& world = context.world;
    landPool.Truncate(landTiles);
    IslandRoller roller(initialIslandCount, initialIslandDie, initialIslandExtraDie,
                        initialIslandBonus, remainingIslandDie, remainingIslandBonus);
    int seaAllowance = seaTiles;
    while (!landPool.IsEmpty()) {
        const bool singleTile = roller.OnlySingleTilesLeft();
        int size = roller.RollSize(context.random);
        const int room = world.mainBoard.LargestEmptyRegion();
        if (size > room)
            size = room;

        const TilePool poolBefore = landPool;
        world.islandWorkBoard.Clear();
        world.viewMode = IslandPreview;
        context.Step();
        GrowIsland(context, landPool, size);
        const bool dropped = DropIsland(world.islandWorkBoard, world.mainBoard);
        if (!dropped)
            landPool = poolBefore;

        world.viewMode = Board;
        context.Step();
        AddCoast(context, seaAllowance);
        // Every later island would be this same undroppable tile, drawn from
        // nothing, so the loop could never end.
        if (!dropped && singleTile)
            break;
    }
    AddFinalSea(context, seaAllowance);
}

bool DropIsland(const CWorldBoard& island, CWorldBoard& target) {
    if (IsMaskDroppable(island))
        return DropIslandByMasks(island, target);
    return DropIslandByBoardShifts(island, target);
}

bool DropIslandByBoardShifts(const CWorldBoard& island, CWorldBoard& target) {
    // Shifts only stop at tiles: a board without any would be pushed for ever.
    if (!HoldsTerrain(island))
        return false;
    BestPlacement best;
    for (const int turn : kIslandDropTurns) {
        CWorldBoard piece = island;
        if (turn != 0 && !piece.Rotate(turn))
            continue;
        for (int rows = 0;; ++rows) {
            PushToBottomLeft(piece);
            if (!RaiseByRows(piece, rows))
                break;
            SweepEast(piece, target, best);
        }
    }
    return best.found && target.Overlay(best.island);
}

}  // namespace hexwright
