#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/WorldState.h"
#include "builder/BuildOrder.h"
#include "builder/PoolChecks.h"
#include "generate/BuildJob.h"
#include "generate/RandomGenerator.h"
#include "settings/BuildSettings.h"

namespace hexwright {

// Either an order or what refuses the build.
struct BuildPlan {
    std::optional<BuildOrder> order;
    // What the pools lack: set exactly when the build is refused, and the
    // refusal's only source (RefusalText in English).
    std::optional<PoolShortage> shortage;
    // When the board asks for more sea than the sets hold and every other
    // check would pass with less sea: the land count at which the sea fits.
    std::optional<int> landTilesThatFit;
    // The board asks for more sea than the sets hold, every other check
    // passes, and yet no land count the pools can give makes the sea fit.
    bool seaCannotFit = false;

    bool IsRefused() const { return !order.has_value(); }
};

// The build command up to the job: takes the pools and settings, checks them, and on success
// shuffles the pools and draws the seed from the interface generator. A refused build draws nothing
// and changes nothing.
BuildPlan PlanBuild(const BuildSettings& settings, CRandomGenerator& interfaceRandom);

// PlanBuild in its two halves, for callers that build many worlds from the
// same settings. ReadBuild reads and checks, and draws nothing: its order has
// the pools in list order and no seed yet. DrawBuild makes a copy of that
// order ready, with the draws of PlanBuild.
BuildPlan ReadBuild(const BuildSettings& settings);
BuildOrder DrawBuild(BuildOrder order, CRandomGenerator& interfaceRandom);

// The whole command at once, for callers without a window: plans, then runs
// the order on this thread with RunOrderNow. Returns the refusal, or the empty text
// after a build; a refused build leaves the world untouched.
std::string BuildWorldNow(const BuildSettings& settings, WorldState& world,
                          CRandomGenerator& interfaceRandom, CBuildStepListener& steps,
                          const std::function<void()>& finishBuild = {});
// The same from a plan ReadBuild has read.
std::string BuildWorldNow(const BuildPlan& read, WorldState& world,
                          CRandomGenerator& interfaceRandom, CBuildStepListener& steps,
                          const std::function<void()>& finishBuild = {});

}  // namespace hexwright
