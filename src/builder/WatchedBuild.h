#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/WorldState.h"
#include "builder/BuildCommand.h"
#include "generate/RandomGenerator.h"

namespace hexwright {

// One step of a watched build as the window shows it: the main board, whose
// code the world code box shows, and while Dice Islands grows an island, the
// island work board the view draws instead; the view mode, and the heights
// the height map and land mask views draw (zero in the other modes).
struct WatchedStep {
    CWorldBoard board;
    std::optional<CWorldBoard> island;
    BoardViewMode mode = BoardViewMode::Board;
    std::array<std::array<double, kMaxBoardWidth>, kMaxBoardHeight> heights{};
};

// The world the view draws at a step.
WorldState ViewOf(const WatchedStep& step);

// A watched build of `read` run to its end at once, every step kept: the
// cleared board first, as the window shows it before the worker starts, then
// the board after every step. The world is the one the same build makes at
// any speed. Empty steps and what the pools lack when the settings allow no
// build (see BuildPlan).
struct WatchedBuild {
    std::vector<WatchedStep> steps;
    std::optional<PoolShortage> shortage;
};
WatchedBuild WatchBuildNow(const BuildPlan& read, CRandomGenerator& interfaceRandom);

}  // namespace hexwright
