#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builder/BuildCommand.h"
#include "generate/RandomGenerator.h"

namespace hexwright {

// One step of a watched build as the window shows it: the main board, whose
// code the world code box shows, and while Dice Islands grows an island, the
// island work board the view draws instead.
struct WatchedStep {
    CWorldBoard board;
    std::optional<CWorldBoard> island;
};

// A watched build of `read` run to its end at once, every step kept: the
// cleared board first, as the window shows it before the worker starts, then
// the board after every step. The world is the one the same build makes at
// any speed. Empty steps and the refusal when the settings allow no build.
struct WatchedBuild {
    std::vector<WatchedStep> steps;
    std::string refusal;
    std::optional<PoolShortage> shortage;
};
WatchedBuild WatchBuildNow(const BuildPlan& read, CRandomGenerator& interfaceRandom);

}  // namespace hexwright
