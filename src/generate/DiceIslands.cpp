#include "generate/DiceIslands.h"

#include <cassert>

#include "generate/IslandDrop.h"
#include "generate/SeaPasses.h"

namespace hexwright {

namespace {

// Islands rolled with the remaining die once the initial islands are spent;
// every island after them has a single tile.
constexpr int kRolledIslands = 50;

bool HasEmptyHex(const CWorldBoard& board) {
    bool found = false;
    board.ForEachHex(
        [&](int x, int y) { found = found || board.cells[y][x].terrain == TerrainKind::Empty; });
    return found;
}

class CIslandRoller {
public:
    CIslandRoller(int initialCount, int initialDie, int initialExtraDie, int initialBonus,
                  int remainingDie, int remainingBonus)
        : initialLeft_(initialCount),
          initialDie_(initialDie),
          initialExtraDie_(initialExtraDie),
          initialBonus_(initialBonus),
          remainingDie_(remainingDie),
          remainingBonus_(remainingBonus) {}

    int RollSize(CRandomGenerator& random) {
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
HexPosition WalkToEmptyHex(CRandomGenerator& random, const CWorldBoard& island,
                           HexPosition centre) {
    HexPosition at = centre;
    while (island.Terrain(at.x, at.y) != TerrainKind::Empty) {
        StepInDirection(at.x, at.y, random.RandomBelow(6));
        if (!island.IsOnBoard(at.x, at.y))
            at = centre;
    }
    return at;
}

void GrowIsland(BuildContext& context, CTilePool& landPool, int size) {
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

}  // namespace

void BuildDiceIslands(BuildContext& context, CTilePool& landPool, int landTiles, int seaTiles,
                      int initialIslandCount, int initialIslandDie, int initialIslandExtraDie,
                      int initialIslandBonus, int remainingIslandDie, int remainingIslandBonus) {
    WorldState& world = context.world;
    landPool.Truncate(landTiles);
    CIslandRoller roller(initialIslandCount, initialIslandDie, initialIslandExtraDie,
                         initialIslandBonus, remainingIslandDie, remainingIslandBonus);
    int seaAllowance = seaTiles;
    while (!landPool.IsEmpty()) {
        const bool singleTile = roller.OnlySingleTilesLeft();
        int size = roller.RollSize(context.random);
        const int room = world.mainBoard.LargestEmptyRegion();
        if (size > room)
            size = room;

        const CTilePool poolBefore = landPool;
        world.islandWorkBoard.Clear();
        world.viewMode = BoardViewMode::IslandPreview;
        context.Step();
        GrowIsland(context, landPool, size);
        const bool dropped = DropIsland(world.islandWorkBoard, world.mainBoard, context.shortCuts);
        if (!dropped)
            landPool = poolBefore;

        world.viewMode = BoardViewMode::Board;
        context.Step();
        AddCoast(context, seaAllowance);
        // Every later island would be this same undroppable tile, drawn from
        // nothing, so the loop could never end.
        if (!dropped && singleTile)
            break;
    }
    AddFinalSea(context, seaAllowance);
}

bool DropIsland(const CWorldBoard& island, CWorldBoard& target, ShortCuts shortCuts) {
    if (shortCuts == ShortCuts::Literal)
        return DropIslandByBoardShifts(island, target);
    // The island work board is a rectangle of odd extents (19 x 7 or 19 x 9)
    // and takes only terrain, so the mask search always applies.
    assert(IsMaskDroppable(island));
    return DropIslandByMasks(island, target);
}

}  // namespace hexwright
