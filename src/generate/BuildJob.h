#pragma once

#include <cstdint>

#include "board/WorldState.h"
#include "generate/RandomGenerator.h"
#include "generate/TilePool.h"

namespace hexwright {

namespace BuildMethod {
enum : int32_t {
    RandomTiles = 0,
    DiceIslands = 1,
    TerrainGenerator = 2,
    Rivers = 3,
};
}  // namespace BuildMethod

namespace NumberRule {
enum : int32_t {
    AnyCombination = 0,
    NoRedNearOtherRed = 1,
    NoSameOrRedAdjacent = 2,
};
}  // namespace NumberRule

// Whether a build takes its short cuts: ways to the very world the rules
// give with less work, such as jumping the generator past draws that cannot
// matter, testing candidates against bit masks of the board, or working out
// only the heights that reach the land mask. Literal follows the rules step by
// step in plain code kept beside each short cut. Both give the same world, the
// same steps and the same generator state, which the tests and the whole-build
// fuzzer hold them to.
enum class ShortCuts {
    Take,
    Literal,
};

// One build request: the pools and every setting a method reads.
struct CBuildJob {
    CTilePool landPool;
    CTilePool numberPool;
    CTilePool portPool;
    int32_t method = BuildMethod::RandomTiles;
    int32_t landTiles = 0;
    int32_t seaTiles = 0;
    int32_t portCount = 0;
    int32_t initialIslandCount = 1;
    int32_t initialIslandDie = 6;
    int32_t initialIslandExtraDie = 6;
    int32_t initialIslandBonus = 0;
    int32_t remainingIslandDie = 6;
    int32_t remainingIslandBonus = 0;
    double hillFactor = 0.5;
    int32_t islandCount = 2;
    int32_t minIslandArea = 5;
    int32_t numberRule = NumberRule::NoSameOrRedAdjacent;
    int32_t seed = 0;
};

// Told after every single change a build makes to a board, so a watcher can
// show the step and pace the build.
class CBuildStepListener {
public:
    virtual ~CBuildStepListener() = default;
    virtual void ShowBuildStep() = 0;
    // Whether anyone looks at the world between steps; when nobody does, a
    // build may skip work whose only trace is in the steps.
    virtual bool ShowsSteps() const { return true; }
};

class CSilentBuildSteps final : public CBuildStepListener {
public:
    void ShowBuildStep() override {}
    bool ShowsSteps() const override { return false; }
};

// What every build method works with: the world it fills, the generator it
// draws from and the listener it reports each step to.
struct BuildContext {
    WorldState& world;
    CRandomGenerator& random;
    CBuildStepListener& steps;
    // Asked once: an unwatched build takes thousands of steps a second.
    bool watched = steps.ShowsSteps();
    ShortCuts shortCuts = ShortCuts::Take;

    CWorldBoard& board() { return world.mainBoard; }
    void Step() {
        if (watched)
            steps.ShowBuildStep();
    }
};

}  // namespace hexwright
