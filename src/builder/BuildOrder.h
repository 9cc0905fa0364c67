#pragma once

#include <cstdint>
#include <functional>

#include "board/WorldState.h"
#include "generate/BuildJob.h"
#include "generate/RandomGenerator.h"

namespace hexwright {

// The entries of the Speed list: how a build is shown.
namespace BuildSpeed {
enum : int32_t {
    Slow = 0,
    Medium = 1,
    Fast = 2,
    Instant = 3,
};
}  // namespace BuildSpeed

// A build the settings allow, ready to run.
struct BuildOrder {
    CBuildJob job;
    int32_t sizeType = 0;  // item data of the selected Size entry
    // Speed index 3 or more: the job runs at once on the interface thread,
    // with the interface generator (which the job reseeds). Otherwise it runs
    // on a worker with a generator of its own, and the interface generator
    // just continues.
    bool runsInstantly = true;
};

// Sizes and clears the main board for the order's size type, and sizes the
// island work board (the full grid for the sizes it could not hold otherwise).
void PrepareBoards(WorldState& world, int32_t sizeType);

// Runs an order to its end on the calling thread: sizes and clears the
// boards, runs the job with the generator its speed calls for (the interface
// generator for an instant order, which the job reseeds; a fresh one
// otherwise, so the interface generator just continues), reports every step
// to `steps`, then calls finishBuild.
void RunOrderNow(BuildOrder order, WorldState& world, CRandomGenerator& interfaceRandom,
                 CBuildStepListener& steps, const std::function<void()>& finishBuild = {});

}  // namespace hexwright
